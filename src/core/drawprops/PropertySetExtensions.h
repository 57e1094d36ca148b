#pragma once
// What the property sets add to every new drawing document: the start-up
// default set, read from the settings at the moment the document is made.
#include "core/document/DocumentExtensions.h"
#include "core/drawprops/PropertySetStore.h"

namespace tarvo {

class PropertySetExtensions : public DocumentExtensions {
 public:
  PropertySetExtensions(SettingsStore& settings, const TextCodec& codec) : store_(settings, codec) {}
  void ApplyDefaultPropertySet(CJwDoc& document) override;

 private:
  PropertySetStore store_;
};

}  // namespace tarvo
