#pragma once
// The page dialogs as the desktop shows them: the wizard (154), the rename
// dialog (162) and the add-favourite dialog (163), modal on the main window.
#include <QPointer>
#include <QWidget>

#include "core/platform/PageDialogs.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

class QtPageDialogs final : public PageDialogs {
 public:
  explicit QtPageDialogs(const TextCodec& codec) : codec_(codec) {}
  void SetParentWindow(QWidget* parent) { parent_ = parent; }

  std::optional<PageWizardChoice> AskPageWizard() override;
  std::optional<std::string> AskPageName(const std::string& current) override;
  std::optional<std::string> AskFavouriteName(const std::string& preset,
                                              const std::vector<std::string>& setNames) override;

 private:
  const TextCodec& codec_;
  QPointer<QWidget> parent_;
};

}  // namespace tarvo
