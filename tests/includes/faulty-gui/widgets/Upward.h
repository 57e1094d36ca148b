#pragma once
// A shared widget piece that needs a feature's window: refused.
#include <QWidget>

#include "core/model/Colour.h"
#include "gui/views/CJwView.h"
