#pragma once
// What pages add to every drawing document: the text commands after a read
// and the current page following the layer commands.
#include "core/document/DocumentExtensions.h"
#include "core/drawprops/PropertySetStore.h"
#include "core/pages/FavouritePageStore.h"

namespace tarvo {

class PagesExtension : public DocumentExtensions {
 public:
  PagesExtension(FavouritePageStore& pages, SettingsStore& settings, const TextCodec& codec, Prompts& prompts)
      : pages_(pages), propertySets_(settings, codec), prompts_(prompts) {}
  void RunTextCommands(CJwDoc& document) override;
  void StoreIntoCurrentPage(CJwDoc& document) override;

 private:
  FavouritePageStore& pages_;
  PropertySetStore propertySets_;
  Prompts& prompts_;
};

}  // namespace tarvo
