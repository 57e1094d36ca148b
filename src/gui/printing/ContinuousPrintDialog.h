#pragma once
// Dialog 114, "ドキュメント連続印刷": the open documents with check boxes,
// sorted by name, whether all print with the active document's settings, and
// the number of copies. It stays open while the copies do not pass.
#include <QCheckBox>
#include <QDialog>
#include <QTreeWidget>
#include <optional>

#include "core/platform/Prompts.h"
#include "core/printing/ContinuousPrinting.h"
#include "gui/printing/BarSpinBox.h"

namespace tarvo {

class ContinuousPrintDialog final : public QDialog {
  Q_OBJECT

 public:
  ContinuousPrintDialog(const ContinuousPrintRows& rows, Prompts& prompts, QWidget* parent);

  // The choice once the dialog was accepted.
  const std::optional<ContinuousPrintChoice>& Choice() const { return choice_; }
  QTreeWidget& Rows() { return *list_; }
  BarSpinBox& Copies() { return *copies_; }

  void accept() override;

  // Runs the dialog; nothing on Cancel.
  static std::optional<ContinuousPrintChoice> Choose(const ContinuousPrintRows& rows, Prompts& prompts,
                                                     QWidget* parent);

 private:
  Prompts& prompts_;
  QTreeWidget* list_;
  QCheckBox* useActive_;
  BarSpinBox* copies_;
  std::optional<ContinuousPrintChoice> choice_;
};

}  // namespace tarvo
