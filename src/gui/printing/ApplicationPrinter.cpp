#include "gui/printing/ApplicationPrinter.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace tarvo {
namespace {

std::unique_ptr<QPrinter> DefaultPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    printer->setOutputFileName(QDir(documents).filePath(QStringLiteral("tarvo-print.pdf")));
    printer->setPageSize(QPageSize(QPageSize::A3));
    printer->setPageOrientation(QPageLayout::Landscape);
  }
  return printer;
}

}  // namespace

ApplicationPrinter::ApplicationPrinter() : printer_(DefaultPrinter()), device_(*printer_), printable_(device_) {}

void ApplicationPrinter::RunPrinterSetup(QWidget* parent) {
  // The print dialog of Qt chooses the printer and its paper; here it only
  // keeps the choice, so its button says OK rather than print.
  QPrintDialog dialog(printer_.get(), parent);
  dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  }
  dialog.exec();
  printable_.RefreshPrintableSize();
}

}  // namespace tarvo
