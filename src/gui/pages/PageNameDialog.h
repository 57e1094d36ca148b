#pragma once
// The page rename dialog (template 162): one edit of at most 50 bytes of
// Shift-JIS, any text accepted, the empty one included.
#include <QDialog>

#include "core/platform/TextCodec.h"

class QLineEdit;

namespace tarvo {

class PageNameDialog : public QDialog {
  Q_OBJECT
 public:
  PageNameDialog(const QString& name, const TextCodec& codec, QWidget* parent = nullptr);
  QString Name() const;

 private:
  QLineEdit* edit_;
};

}  // namespace tarvo
