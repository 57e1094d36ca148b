#pragma once
// The printer, its paper, orientation and quality, chosen over a copy of the
// application's printer selection: printer setup (kPrinterSetup), and the print
// dialog (kFilePrint), which also asks for the copies and the pages of the job.
// The choice takes effect only when the dialog is accepted.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "core/printing/PrinterSelection.h"

namespace tarvo {

class PrinterChoiceDialog final : public QDialog {
  Q_OBJECT

 public:
  enum class Purpose { Setup, Print };

  // pages: the page total of the job (Print only).
  PrinterChoiceDialog(const PrinterSelection& selection, Purpose purpose, QWidget* parent, int pages = 1);

  const PrinterSelection& Chosen() const { return chosen_; }
  int Copies() const;
  bool Collate() const;
  int FirstPage() const;
  int LastPage() const;

 private:
  void Build(Purpose purpose, int pages);
  void FillPrinters();
  void FillPapers();
  void FillQualities();
  void ShowPrintable();
  void OnPrinterChosen(int index);

  PrinterSelection chosen_;
  QComboBox* printer_ = nullptr;
  QComboBox* paper_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QComboBox* quality_ = nullptr;
  QLabel* printable_ = nullptr;
  QSpinBox* copies_ = nullptr;
  QCheckBox* collate_ = nullptr;
  QRadioButton* allPages_ = nullptr;
  QRadioButton* somePages_ = nullptr;
  QSpinBox* from_ = nullptr;
  QSpinBox* to_ = nullptr;
};

}  // namespace tarvo
