#pragma once
// The shell's logic reaching for the Qt layer instead of an interface: refused;
// including the views and the document below it is fine.
#include "core/document/CJwDoc.h"
#include "core/views/ViewMenus.h"
#include "platform/RasterSurface.h"
