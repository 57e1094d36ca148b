#pragma once
// The application's printing: its printer, what the print loop of every
// drawing window prints with, printer setup and continuous printing of the
// open documents. The views' printing reaches it as their PrintingHost.
#include <memory>

#include "gui/printing/ApplicationPrinter.h"
#include "gui/printing/PrintingHost.h"

namespace tarvo {

class CTARVOApp;

class ApplicationPrinting final : public PrintingHost {
 public:
  explicit ApplicationPrinting(CTARVOApp& app);
  ~ApplicationPrinting() override;

  // The printer is made with the main frame, set to the paper the settings start with.
  void CreatePrinter();
  ApplicationPrinter& Printer() { return *printer_; }
  // kPrinterSetup: printer setup, then the printable size read again.
  void OnPrinterSetup();
  // kContinuousPrint: continuous printing of the open documents.
  void OnContinuousPrinting();

  PrintLoopServices PrintServices() override;
  void RunMainWindowCommand(int commandId) override;
  QWidget* MainWindow() override;

 private:
  CTARVOApp& app_;
  std::unique_ptr<ApplicationPrinter> printer_;
};

}  // namespace tarvo
