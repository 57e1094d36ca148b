#pragma once
// What the members do in the application: the main window, its documents and
// windows, the draw property sets, the folder picker and the printer. The
// adaptors turn D-Bus arguments into these calls and their outcomes into
// answers.
#include <QString>
#include <optional>

#include "core/automation/AutomationErrors.h"
#include "core/platform/PrinterDevice.h"

class QMdiSubWindow;

namespace tarvo {

class CJwDoc;
class CTARVOApp;

class AutomationActions {
 public:
  explicit AutomationActions(CTARVOApp& app) : app_(app) {}

  // True unless the main window is hidden (a minimised one counts as shown).
  bool MainWindowShown() const;
  void ShowMainWindow(bool shown);
  // The exit command (kAppExit): the main window closes with every document,
  // and the application ends once the current answer has gone out (unless
  // the main window refused to close).
  void Quit();

  // Opens the file as one chosen in the file list is opened (a drawing into
  // a browse window); null when it could not be read, which the user was told.
  CJwDoc* ViewFile(const QString& path);
  // Closes every browse window without asking.
  void CloseAllWindow();
  // A new empty document of the type with this file-new name in a new window; null when no type has it.
  CJwDoc* AddWindow(const QString& type);
  // The folder picker at the start folder (at the top, with nothing chosen,
  // when it is empty); the chosen folder, or an empty text when the user cancels.
  QString FolderBrowse(const QString& title, const QString& startFolder);
  // Closes the window (a drawing window) with its document, asking nothing.
  void CloseWindow(QMdiSubWindow* window);
  // Applies the stored draw property set of that title, or says that there is none.
  void DrawProperty(CJwDoc& document, const QString& title);

  // Prints the active drawing window with its document's print settings,
  // without a dialog: on the PDF printer into a new file of the automation's
  // PDF folder, never over one. printed: the file written or the queue's name
  // of the job.
  std::optional<AutomationError> PrintActiveWindow(QString& printed);

  // The printer's settings record, brought up to date; without a printer the
  // user is told so and there is nothing.
  std::optional<PrinterSettingsRecord> PrinterSettings();
  // Writes the record back; false when the printer went meanwhile.
  bool WritePrinterSettings(const PrinterSettingsRecord& settings);
  // The printer setup dialog.
  void PrinterSetupDialog();

 private:
  CTARVOApp& app_;
};

}  // namespace tarvo
