#pragma once
// The platform layer reaching up into the GUI: refused.
#include "gui/views/CJwView.h"
