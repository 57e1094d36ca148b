#include "drawprops/PropertySetExtensions.h"

#include "drawprops/PropertySetApply.h"

namespace tarvo {

void PropertySetExtensions::ApplyDefaultPropertySet(CJwDoc& document) { SelectDefaultPropertySet(document, store_); }

}  // namespace tarvo
