#pragma once
// The core's interfaces made real with the libraries: fine.
#include <gsf/gsf.h>

#include <QImage>

#include "core/platform/Surface.h"
#include "platform/QtColour.h"
