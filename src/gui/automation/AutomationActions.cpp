#include "gui/automation/AutomationActions.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTimer>

#include "core/automation/AutomationPdfFolder.h"
#include "core/automation/AutomationTexts.h"
#include "core/drawprops/PropertySetApply.h"
#include "core/model/CommandIds.h"
#include "core/printing/PrinterSettingsAccess.h"
#include "gui/printing/PrintLoop.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

bool AutomationActions::MainWindowShown() const { return app_.MainFrame()->isVisible(); }

void AutomationActions::ShowMainWindow(bool shown) {
  CMainFrame& frame = *app_.MainFrame();
  if (!shown) {
    frame.hide();
    return;
  }
  frame.show();
  frame.raise();
  frame.activateWindow();
}

void AutomationActions::Quit() {
  // The exit command closes the main window; a hidden one that closes ends
  // nothing by itself, and one that refused to close keeps the program.
  if (app_.MainFrame()->close()) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

CJwDoc* AutomationActions::ViewFile(const QString& path) { return app_.OpenDrawingFile(path.toStdString()); }

void AutomationActions::CloseAllWindow() { app_.CloseBrowseWindows(); }

CJwDoc* AutomationActions::AddWindow(const QString& type) {
  return app_.OpenDocumentOfType(type.toStdString(), std::nullopt);
}

QString AutomationActions::FolderBrowse(const QString& title, const QString& startFolder) {
  QFileDialog picker(app_.MainFrame(),
                     title.isEmpty() ? QString::fromUtf8(automationtexts::kFolderPickerTitle) : title);
  picker.setFileMode(QFileDialog::Directory);
  picker.setOption(QFileDialog::ShowDirsOnly);
  // Without a start folder the picker opens on the computer's file systems
  // with no folder chosen, as an empty selection leaves it.
  picker.setDirectory(startFolder);
  if (picker.exec() != QDialog::Accepted) return {};
  return picker.selectedFiles().value(0);
}

void AutomationActions::CloseWindow(QMdiSubWindow* window) {
  if (window != nullptr) window->close();
}

void AutomationActions::DrawProperty(CJwDoc& document, const QString& title) {
  ApplyByTitle(document, PropertySetStore(app_.Settings(), app_.Codec()), app_.Messages(),
               app_.Codec().FromUtf8(title.toStdString()));
}

std::optional<AutomationError> AutomationActions::PrintActiveWindow(QString& printed) {
  // The window that was active when the main window was last active: a
  // hidden or unfocused main window has no active window of its own.
  CJwView* view = ViewOfWindow(app_.MainFrame()->MdiArea().currentSubWindow());
  if (view == nullptr) return NoActiveWindowError();
  // What the view's print-without-dialog command (kFilePrintDirect) does, with its outcome.
  if (!view->Printing().CanRun(commands::kFilePrintDirect)) return NothingToPrintError();
  const std::string documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  const QString folder = QString::fromStdString(AutomationPdfFolder(app_.Settings(), documents));
  const PrintLoopOutcome outcome =
      PrintDocumentInto(view->Document(), app_.Printing().PrintServices(), folder, app_.MainFrame());
  switch (outcome.result) {
    case PrintLoopResult::Printed:
      printed = outcome.delivered;
      return std::nullopt;
    case PrintLoopResult::Cancelled:
      return PrintCancelledError();
    case PrintLoopResult::Failed:
      break;
  }
  return PrintFailedError();
}

std::optional<PrinterSettingsRecord> AutomationActions::PrinterSettings() {
  return LockPrinterSettings(app_.Printing().Printer().Device(), app_.Messages());
}

bool AutomationActions::WritePrinterSettings(const PrinterSettingsRecord& settings) {
  return UnlockPrinterSettings(app_.Printing().Printer().Device(), settings);
}

void AutomationActions::PrinterSetupDialog() { app_.Printing().OnPrinterSetup(); }

}  // namespace tarvo
