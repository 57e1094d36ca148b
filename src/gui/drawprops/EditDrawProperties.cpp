#include "gui/drawprops/EditDrawProperties.h"

#include "core/drawprops/PropertySetApply.h"
#include "gui/drawprops/DrawPropertyDialog.h"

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
  doc.RefreshViews(kChangePrintSettings);
}

}  // namespace tarvo
