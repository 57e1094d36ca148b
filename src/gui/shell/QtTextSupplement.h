#pragma once
// Japanese for the texts of Qt's own dialogs that Qt's Japanese catalogue
// lacks (the file dialog's kinds of a folder, a drive and an unknown file):
// installed after that catalogue, it is asked first and answers only these.
#include <QTranslator>

namespace tarvo {

class QtTextSupplement final : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace tarvo
