#pragma once
// The command-line tool reaching for the GUI's widgets: refused; the core and
// the platform layer are fine.
#include "cli/Commands.h"
#include "core/document/CJwDoc.h"
#include "gui/widgets/CommandActions.h"
#include "platform/RasterSurface.h"
