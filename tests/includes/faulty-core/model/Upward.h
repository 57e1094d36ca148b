#pragma once
// A model header that reaches up into the views: refused.
#include <cstdint>

#include "core/views/GestureTracker.h"
