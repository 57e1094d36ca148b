#pragma once
// A feature reaching up into the shell, which closes the circle: refused.
#include "gui/printing/PrintLoop.h"
#include "gui/shell/CTARVOApp.h"
