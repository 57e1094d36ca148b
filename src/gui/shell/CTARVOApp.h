#pragma once
// The application object: the start-up sequence, the state shared by the
// browser shell, the drawing document template and the operations that open
// documents, the recent-file list, the printer and the splash window.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/drawprops/PropertySetExtensions.h"
#include "core/pages/FavouritePageStore.h"
#include "core/pages/PagesExtension.h"
#include "core/platform/FileFolder.h"
#include "core/platform/FolderNamespace.h"
#include "core/platform/FrameServices.h"
#include "core/platform/KeyboardLocks.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/ShellServices.h"
#include "core/shell/ApplicationState.h"
#include "core/shell/DocumentTemplate.h"
#include "core/shell/RecentFileList.h"
#include "core/shell/StartupSequence.h"
#include "gui/pages/QtPageDialogs.h"
#include "gui/printing/ApplicationPrinter.h"
#include "gui/printing/PrintLoop.h"
#include "gui/printing/PrintingHost.h"
#include "gui/shell/SplashWindow.h"
#include "gui/views/DrawingWindowFactory.h"
#include "gui/views/InPlaceHost.h"

class QMdiSubWindow;

namespace tarvo {

class CMainFrame;
class CJwInPlaceFrame;
class CLayerToolBar;

struct ApplicationServices {
  SettingsStore* settings = nullptr;
  Prompts* prompts = nullptr;
  MarkerFiles* markers = nullptr;
  CompoundFile* compoundFiles = nullptr;
  const TextCodec* codec = nullptr;
  FileFolder* files = nullptr;
  std::string favouritePageFolder;   // UTF-8 path of the favourite page sets
  FileAccess* fileAccess = nullptr;  // what documents read and write through
  FolderNamespace* folders = nullptr;
  const KeyboardLocks* keyboardLocks = nullptr;  // the lock keys; null when unknown
  ShellServices* shell = nullptr;                // the edit hand-off's temporary files and programs
};

// Besides the start-up steps, the application plays two roles for its
// documents (the current layer bars, whether it runs embedded) and hosts the
// in-place frame of an embedded start.
class CTARVOApp : public QObject,
                  private StartupHost,
                  public LayerBarDisplay,
                  public EmbeddingState,
                  public InPlaceHost,
                  public PrintingHost {
  Q_OBJECT
 public:
  explicit CTARVOApp(const ApplicationServices& services);
  ~CTARVOApp() override;

  // arguments without the program name; shiftDown: Shift held at start.
  StartupResult InitInstance(const QStringList& arguments, bool shiftDown);

  ApplicationState& State() { return state_; }
  SettingsStore& Settings() { return *services_.settings; }
  Prompts& Messages() override { return *services_.prompts; }
  const TextCodec& Codec() const { return *services_.codec; }
  const KeyboardLocks* Locks() const { return services_.keyboardLocks; }
  // The favourite page sets, and the dialogs of pages on the main window.
  FavouritePageStore& PageSets() { return pageSets_; }
  tarvo::PageDialogs& PageDialogBoxes() { return pageDialogs_; }
  FolderNamespace& Folders() { return *services_.folders; }
  ShellServices& Shell() { return *services_.shell; }
  CMainFrame* MainFrame() const { return frame_.get(); }
  // The window of an embedded start until it closes; null otherwise.
  CJwInPlaceFrame* InPlaceFrame() const;
  RecentFileList& RecentFiles() { return recentFiles_; }
  ApplicationPrinter& Printer() { return *printer_; }
  // PrintingHost: what the print loop of a document prints with.
  PrintLoopServices PrintServices() override;
  void RunMainWindowCommand(int commandId) override;
  QWidget* MainWindow() override;
  SplashWindow* Splash() const { return splash_; }
  const DocumentTemplateStrings& DrawingTemplate() const { return templates_.front(); }

  // The layer bars the layer commands show their states on: the main frame's,
  // or an in-place frame's while a drawing is edited in place.
  void SetCurrentLayerBars(CLayerToolBar* groupBar, CLayerToolBar* layerBar);
  CLayerToolBar* CurrentLayerGroupBar() const { return groupBar_; }
  CLayerToolBar* CurrentLayerBar() const { return layerBar_; }

  // A browse document of the template with this file-new name, empty or
  // opened from path; null when there is no such template or the file fails.
  CJwDoc* OpenDocumentOfType(const std::string& fileNewName, const std::optional<std::string>& path);
  void NewBrowseDocument();
  // An ordinary document; an already open one is brought forward. Null when
  // it fails: the user has been told why, or, with quietReason, nothing was
  // said and the reason is written there.
  CJwDoc* OpenOrdinaryDocument(const QString& path, std::string* quietReason = nullptr);
  // Opens a file as the automation's "ViewFile" asks: a drawing in a browse
  // window, a container or other file as an ordinary document. Null when the
  // file could not be read; the user has been told why.
  CJwDoc* OpenDrawingFile(const std::string& path);
  // Closes every browse window without asking ("CloseAllWindow").
  void CloseBrowseWindows();
  void OpenRecentFile(int index);
  void OnFileOpen();
  // kPrinterSetup: printer setup, then the printable size read again.
  void OnPrinterSetup();
  // kContinuousPrint: continuous printing of the open documents.
  void OnContinuousPrinting();
  // The open drawing documents, in the order of their windows.
  std::vector<CJwDoc*> OpenDocuments() const;
  // Where File Open starts.
  QString FileOpenFolder() const;
  void CloseAllDocuments();
  // True when this program was installed for the user from a distribution
  // folder, whose installation it can remove.
  bool IsUserInstallation() const;
  // The Help menu's uninstall: after it, the program ends.
  void OnUninstall();
  void ShowAboutBox();
  void ShowAboutBox(QWidget* parent) override;
  void EditDrawProperties(CJwDoc& document, QWidget* parent) override;
  void StartExternalEdit(CJwDoc& document) override;

  // LayerBarDisplay: the current bars.
  void SetLayerGroupButtonState(int n, LayerButtonState state) override;
  void SetLayerButtonState(int n, LayerButtonState state) override;
  // EmbeddingState
  bool IsRunningEmbedded() const override { return state_.runEmbedded; }
  // InPlaceHost
  void UseLayerBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar) override;
  void ReleaseLayerBars() override;
  std::string GetProgramFolder() const;

 signals:
  // A drawing document was put into a window of the main frame's area, which
  // owns it from now on.
  void DrawingWindowShown(CJwDoc* document, QMdiSubWindow* window);

 protected:
  // Any key or button pressed anywhere closes the splash window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // StartupHost
  int RunInstaller() override;
  int RunUninstaller() override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  void ReportUsage(const std::string& message) override;
  void PrintToStandardOutput(const std::string& text) override;
  void LoadRecentFiles() override;
  bool CreateMainFrame(bool allowSplash, bool restoreWindowState) override;
  bool OpenNewBrowseWindow() override;
  std::optional<std::string> OpenDocumentFile(const std::string& path) override;
  bool IsFolder(const std::string& path) const override;
  void SelectFolder(const std::string& path) override;
  bool OpenEmbeddedContainer(const std::string& path) override;
  void ShowMainFrame() override;
  std::string ProgramPath() const override;

  std::unique_ptr<CJwDoc> NewDocument();
  // Shows the document in a new MDI window, whose browse commands go to the frame.
  void ShowInWindow(std::unique_ptr<CJwDoc> document, const DrawingWindowOptions& options);
  // After a failed open: says that the file is no drawing when the document
  // did not already say what went wrong.
  void ReportUnrecognised(const CJwDoc& document, const std::string& path);
  // After a failed read of a browse document, which said nothing itself.
  void ReportQuietFailure(const CJwDoc& document, const std::string& path);
  void RememberRecentFile(const QString& path);
  void CloseSplash();

  ApplicationServices services_;
  PropertySetExtensions extensions_;
  FavouritePageStore pageSets_;
  QtPageDialogs pageDialogs_;
  PagesExtension pagesExtension_;
  ApplicationState state_;
  std::vector<DocumentTemplateStrings> templates_;
  RecentFileList recentFiles_;
  std::unique_ptr<ApplicationPrinter> printer_;
  std::unique_ptr<CMainFrame> frame_;
  QPointer<SplashWindow> splash_;
  QPointer<CJwInPlaceFrame> inPlaceFrame_;
  QPointer<CLayerToolBar> groupBar_, layerBar_;
};

}  // namespace tarvo
