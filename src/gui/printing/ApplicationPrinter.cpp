#include "gui/printing/ApplicationPrinter.h"

#include "gui/printing/PrinterChoiceDialog.h"

namespace tarvo {

ApplicationPrinter::ApplicationPrinter() : selection_(queues_), printable_(selection_) {}

void ApplicationPrinter::RunPrinterSetup(QWidget* parent) {
  PrinterChoiceDialog dialog(selection_, PrinterChoiceDialog::Purpose::Setup, parent);
  if (dialog.exec() == QDialog::Accepted) selection_ = dialog.Chosen();
  printable_.RefreshPrintableSize();
}

}  // namespace tarvo
