#include "gui/pages/QtPageDialogs.h"

#include "gui/pages/FavouritePageNameDialog.h"
#include "gui/pages/PageNameDialog.h"
#include "gui/pages/PageWizardDialog.h"

namespace tarvo {

std::optional<PageWizardChoice> QtPageDialogs::AskPageWizard() {
  PageWizardDialog dialog(parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

std::optional<std::string> QtPageDialogs::AskPageName(const std::string& current) {
  PageNameDialog dialog(QString::fromStdString(current), codec_, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Name().toStdString();
}

std::optional<std::string> QtPageDialogs::AskFavouriteName(const std::string& preset,
                                                           const std::vector<std::string>& setNames) {
  QStringList names;
  for (const std::string& name : setNames) names << QString::fromStdString(name);
  FavouritePageNameDialog dialog(QString::fromStdString(preset), names, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Name().toStdString();
}

}  // namespace tarvo
