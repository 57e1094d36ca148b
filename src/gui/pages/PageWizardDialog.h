#pragma once
// The page wizard's dialog (template 154): one page per layer group or one
// per layer, and whether display-only groups stay so on every page.
#include <QDialog>

#include "core/platform/PageDialogs.h"

class QCheckBox;
class QRadioButton;

namespace tarvo {

class PageWizardDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PageWizardDialog(QWidget* parent = nullptr);
  PageWizardChoice Choice() const;

 private:
  QRadioButton* groups_;
  QRadioButton* layers_;
  QCheckBox* displayOnly_;
};

}  // namespace tarvo
