#pragma once
// The application object: the state shared by the browser shell, the drawing
// document template and the operations that open documents, the recent-file
// list, and the parts that play its roles (start-up, splash, layer bars,
// embedding, in-place host, printing).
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
#include "core/shell/ApplicationEmbedding.h"
#include "core/shell/ApplicationState.h"
#include "core/shell/DocumentTemplate.h"
#include "core/shell/RecentFileList.h"
#include "core/shell/StartupSequence.h"
#include "gui/pages/QtPageDialogs.h"
#include "gui/shell/ApplicationPrinting.h"
#include "gui/shell/ApplicationStartup.h"
#include "gui/shell/CurrentLayerBars.h"
#include "gui/shell/InPlaceFrameHost.h"
#include "gui/shell/StartupSplash.h"
#include "gui/views/DrawingWindowFactory.h"

class QMdiSubWindow;

namespace tarvo {

class CMainFrame;
class CJwInPlaceFrame;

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

// The application composes its roles, one part each: the start-up steps,
// the current layer bars, whether it runs embedded, the host of an embedded
// start's in-place frame and the printing; it keeps the documents, their
// template and the recent-file list itself.
class CTARVOApp : public QObject {
  Q_OBJECT
 public:
  explicit CTARVOApp(const ApplicationServices& services);
  ~CTARVOApp() override;

  // arguments without the program name; shiftDown: Shift held at start.
  StartupResult InitInstance(const QStringList& arguments, bool shiftDown);

  ApplicationState& State() { return state_; }
  SettingsStore& Settings() { return *services_.settings; }
  Prompts& Messages() { return *services_.prompts; }
  const TextCodec& Codec() const { return *services_.codec; }
  const KeyboardLocks* Locks() const { return services_.keyboardLocks; }
  // The favourite page sets, and the dialogs of pages on the main window.
  FavouritePageStore& PageSets() { return pageSets_; }
  tarvo::PageDialogs& PageDialogBoxes() { return pageDialogs_; }
  FolderNamespace& Folders() { return *services_.folders; }
  ShellServices& Shell() { return *services_.shell; }
  CMainFrame* MainFrame() const { return frame_.get(); }
  // Makes the main frame, with the printer and the page dialogs that belong to it.
  CMainFrame& CreateMainFrame(bool restoreWindowState);
  // The window of an embedded start until it closes; null otherwise.
  CJwInPlaceFrame* InPlaceFrame() const;
  RecentFileList& RecentFiles() { return recentFiles_; }
  ApplicationPrinting& Printing() { return printing_; }
  const EmbeddingState& Embedding() const { return embedding_; }
  // The layer bars the layer commands show their states on.
  CurrentLayerBars& LayerBars() { return layerBars_; }
  SplashWindow* Splash() const { return splash_.Window(); }
  const DocumentTemplateStrings& DrawingTemplate() const { return templates_.front(); }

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
  // An embedded start: the container in an in-place frame; false when it
  // could not be read, and the user has been told why.
  bool OpenEmbeddedContainer(const std::string& path);
  // Closes every browse window without asking ("CloseAllWindow").
  void CloseBrowseWindows();
  void OpenRecentFile(int index);
  void OnFileOpen();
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
  std::string GetProgramFolder() const;

 signals:
  // A drawing document was put into a window of the main frame's area, which
  // owns it from now on.
  void DrawingWindowShown(CJwDoc* document, QMdiSubWindow* window);

 private:
  std::unique_ptr<CJwDoc> NewDocument();
  // Shows the document in a new MDI window, whose browse commands go to the frame.
  void ShowInWindow(std::unique_ptr<CJwDoc> document, const DrawingWindowOptions& options);
  // After a failed open: says that the file is no drawing when the document
  // did not already say what went wrong.
  void ReportUnrecognised(const CJwDoc& document, const std::string& path);
  // After a failed read of a browse document, which said nothing itself.
  void ReportQuietFailure(const CJwDoc& document, const std::string& path);
  void RememberRecentFile(const QString& path);

  ApplicationServices services_;
  PropertySetExtensions extensions_;
  FavouritePageStore pageSets_;
  QtPageDialogs pageDialogs_;
  PagesExtension pagesExtension_;
  ApplicationState state_;
  std::vector<DocumentTemplateStrings> templates_;
  RecentFileList recentFiles_;
  ApplicationEmbedding embedding_;
  CurrentLayerBars layerBars_;
  InPlaceFrameHost inPlaceHost_;
  ApplicationPrinting printing_;
  StartupSplash splash_;
  ApplicationStartup startup_;
  std::unique_ptr<CMainFrame> frame_;
  QPointer<CJwInPlaceFrame> inPlaceFrame_;
};

}  // namespace tarvo
