#pragma once
// The GUI reaching into the command-line tool: refused; the platform layer is fine.
#include "cli/Commands.h"
#include "platform/RasterSurface.h"
