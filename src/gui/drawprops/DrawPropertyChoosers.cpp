#include "gui/drawprops/DrawPropertyChoosers.h"

#include <QColorDialog>

#include "gui/drawprops/RegisterTitleDialog.h"

namespace tarvo {

std::optional<QColor> QtDrawPropertyChoosers::ChooseColour(QWidget* parent, const QColor& start) {
  // Qt's own dialog always shows the custom colour part.
  const QColor colour = QColorDialog::getColor(start, parent, {}, QColorDialog::DontUseNativeDialog);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

std::optional<QtFontChoice> QtDrawPropertyChoosers::ChooseFont(QWidget* parent, const QtFontChoice& start) {
  FontChoiceDialog dialog(start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

std::optional<QString> QtDrawPropertyChoosers::AskRegisterTitle(QWidget* parent, const PropertySetStore& store,
                                                                const QString& title) {
  RegisterTitleDialog dialog(store, title, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Title();
}

}  // namespace tarvo
