#include "drawprops/EditDrawProperties.h"

#include "drawprops/DrawPropertyDialog.h"
#include "drawprops/PropertySetApply.h"

namespace tarvo {

bool EditDrawProperties(CJwDoc& doc, SettingsStore& settings, const TextCodec& codec, Prompts& prompts, QWidget* parent,
                        DrawPropertyChoosers* choosers) {
  DrawPropertySet set;
  ReadPropertySet(doc, set);
  DrawPropertyDialog dialog(settings, codec, prompts, std::move(set), choosers, parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  FinishDrawPropertyDialog(doc, dialog, accepted);
  return accepted;
}

void FinishDrawPropertyDialog(CJwDoc& doc, const DrawPropertyDialog& dialog, bool accepted) {
  if (!accepted) return;
  ApplyPropertySet(doc, dialog.Result());
  doc.RefreshViews();
}

}  // namespace tarvo
