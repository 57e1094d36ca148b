#pragma once
// The render pass reaching into the document beside it: refused.
#include "core/document/CJwDoc.h"
#include "core/model/Colour.h"
