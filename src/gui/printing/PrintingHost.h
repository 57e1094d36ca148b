#pragma once
// What the drawing windows print with, offered by the application: the
// application's printer and its printable size, the commands of the main
// window, and the print loop's services. The application hands itself to the
// printing of each view it makes (ViewPrinting::FactoryFor).
#include "gui/printing/PrintLoop.h"

namespace tarvo {

class PrintingHost {
 public:
  virtual ~PrintingHost() = default;
  virtual PrintLoopServices PrintServices() = 0;
  // A command of the main window (printer setup, continuous printing), now.
  virtual void RunMainWindowCommand(int commandId) = 0;
  // The window dialogs and floating bars belong to.
  virtual QWidget* MainWindow() = 0;
};

}  // namespace tarvo
