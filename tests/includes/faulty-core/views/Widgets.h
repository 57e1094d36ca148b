#pragma once
// A view header that needs Qt: refused; its include of the model is fine.
#include <QWidget>

#include "core/model/Colour.h"
