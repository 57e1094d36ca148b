#pragma once
// A view reaching into the printing beside it: refused; the shared pieces
// below it are fine.
#include "gui/printing/ViewPrinting.h"
#include "gui/widgets/ViewPrintCommands.h"
