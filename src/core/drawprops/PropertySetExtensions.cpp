#include "core/drawprops/PropertySetExtensions.h"

#include "core/drawprops/PropertySetApply.h"

namespace tarvo {

void PropertySetExtensions::ApplyDefaultPropertySet(CJwDoc& document) { SelectDefaultPropertySet(document, store_); }

}  // namespace tarvo
