#pragma once
// The platform layer reaching up into the command-line tool, and a core
// header in angle brackets: both refused.
#include <core/model/Colour.h>

#include "cli/Commands.h"
