#include "gui/shell/CTARVOApp.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>

#include "core/document/DocumentMessages.h"
#include "core/install/Uninstaller.h"
#include "core/shell/ProgramFolder.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/StartupMarkers.h"
#include "gui/install/DesktopInstallerServices.h"
#include "gui/printing/ViewPrinting.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/DefaultLocaleDates.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwInPlaceFrame.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

CTARVOApp::CTARVOApp(const ApplicationServices& services)
    : services_(services),
      extensions_(*services.settings, *services.codec),
      pageSets_(services.favouritePageFolder, *services.files, *services.codec),
      pageDialogs_(*services.codec),
      pagesExtension_(pageSets_, *services.settings, *services.codec, *services.prompts),
      templates_{ParseDocumentTemplateString(kDrawingTemplateString)},
      embedding_(state_),
      inPlaceHost_(layerBars_, {*services.settings, *services.prompts, *services.codec, *services.shell}),
      printing_(*this),
      startup_(*this, splash_) {}

CTARVOApp::~CTARVOApp() {
  // Its document asks the main frame on its way out.
  delete inPlaceFrame_;
  frame_.reset();
}

StartupResult CTARVOApp::InitInstance(const QStringList& arguments, bool shiftDown) {
  std::vector<std::string> args;
  for (const QString& argument : arguments) args.push_back(argument.toStdString());
  return RunStartup(args, shiftDown, state_, {services_.markers, services_.settings, services_.prompts, &startup_});
}

CJwInPlaceFrame* CTARVOApp::InPlaceFrame() const { return inPlaceFrame_; }

bool CTARVOApp::IsUserInstallation() const {
  return QFileInfo(QString::fromStdString(ProgramFolderOf(startup_.ProgramPath()) + kInstallRecord)).isFile();
}

void CTARVOApp::OnUninstall() {
  DesktopInstallerServices installer;
  if (tarvo::RunUninstaller(installer, *services_.prompts) == UninstallOutcome::Uninstalled) frame_->close();
}

CMainFrame& CTARVOApp::CreateMainFrame(bool restoreWindowState) {
  frame_ = std::make_unique<CMainFrame>(*this, restoreWindowState);
  pageDialogs_.SetParentWindow(frame_.get());
  printing_.CreatePrinter();
  return *frame_;
}

bool CTARVOApp::OpenEmbeddedContainer(const std::string& path) {
  std::unique_ptr<CJwDoc> document = NewDocument();
  const std::string absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
  if (!document->OnOpenDocument(absolute)) {
    ReportUnrecognised(*document, absolute);
    return false;
  }
  inPlaceFrame_ = CreateInPlaceFrame(inPlaceHost_, std::move(document), ViewPrinting::FactoryFor(printing_));
  return true;
}

void CTARVOApp::ReportUnrecognised(const CJwDoc& document, const std::string& path) {
  // The document has told the user about every other failure itself.
  if (document.LastRead().problem == ReadProblem::NotADrawing) {
    services_.prompts->Show(shelltexts::kNotADrawing + path, PromptButtons::Ok, PromptIcon::Warning);
  }
}

void CTARVOApp::ReportQuietFailure(const CJwDoc& document, const std::string& path) {
  services_.prompts->Show(messages::ReadFailureMessage(path, document.LastRead().reason), PromptButtons::Ok,
                          PromptIcon::Warning);
}

// --- documents ---

std::unique_ptr<CJwDoc> CTARVOApp::NewDocument() {
  DocumentEnvironment environment;
  environment.commands = frame_.get();
  environment.projectTree = frame_ ? &frame_->Projects() : nullptr;
  environment.layerBars = &layerBars_;
  environment.embedding = &embedding_;
  environment.prompts = services_.prompts;
  environment.compoundFiles = services_.compoundFiles;
  environment.codec = services_.codec;
  environment.files = services_.fileAccess;
  environment.extensions = {&extensions_, &pagesExtension_};
  const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
  return std::make_unique<CJwDoc>(environment, state_.creatingBrowseWindow, shift);
}

CJwDoc* CTARVOApp::OpenDocumentOfType(const std::string& fileNewName, const std::optional<std::string>& path) {
  if (!FindTemplateByFileNewName(templates_, fileNewName)) return nullptr;
  state_.creatingBrowseWindow = true;
  std::unique_ptr<CJwDoc> document = NewDocument();
  state_.creatingBrowseWindow = false;
  // Flipping through a folder stops at no message box: a browse window that
  // cannot show its file says why in its banner and the status bar.
  document->SetQuietReads(true);
  if (path && !document->OnOpenDocument(*path)) return nullptr;
  CJwDoc* opened = document.get();
  DrawingWindowOptions options;
  options.browseWindow = true;
  options.maximised = state_.browseMode == kSingleBrowseMode;
  if (state_.browseMode >= 1) {
    options.gridCell = state_.browseWindowCounter;
    options.cellGeometry = frame_->Browser().CellGeometry(options.gridCell);
  }
  frame_->Browser().FollowBrowseModeInArea();
  ShowInWindow(std::move(document), options);
  return opened;
}

void CTARVOApp::ShowInWindow(std::unique_ptr<CJwDoc> document, const DrawingWindowOptions& options) {
  CJwDoc* shown = document.get();
  auto* window = static_cast<CJwChildFrame*>(
      CreateDrawingWindow(frame_->MdiArea(), std::move(document), options, ViewPrinting::FactoryFor(printing_)));
  connect(&window->View(), &CJwView::BrowseCommandChosen, frame_.get(),
          [this, shown](int id) { frame_->Browser().RunBrowseContextCommand(*shown, id); });
  connect(&window->View(), &CJwView::PageKeyPressed, &frame_->Browser(), &FrameBrowsing::OnPageKey);
  emit DrawingWindowShown(shown, window);
}

void CTARVOApp::NewBrowseDocument() { OpenDocumentOfType("JWC", std::nullopt); }

CJwDoc* CTARVOApp::OpenOrdinaryDocument(const QString& path, std::string* quietReason) {
  const std::string absolute = QFileInfo(path).absoluteFilePath().toStdString();
  for (QMdiSubWindow* window : frame_->MdiArea().subWindowList()) {
    CJwDoc* open = DocumentOfWindow(window);
    if (open != nullptr && !open->Shell().IsBrowseDocument() && open->Shell().PathName() == absolute) {
      frame_->MdiArea().setActiveSubWindow(window);
      return open;
    }
  }
  std::unique_ptr<CJwDoc> document = NewDocument();
  document->SetQuietReads(quietReason != nullptr);
  if (!document->OnOpenDocument(absolute)) {
    if (quietReason != nullptr) {
      *quietReason = document->LastRead().reason;
    } else {
      ReportUnrecognised(*document, absolute);
    }
    return nullptr;
  }
  document->SetQuietReads(false);
  CJwDoc* opened = document.get();
  ShowInWindow(std::move(document), DrawingWindowOptions{});
  RememberRecentFile(QString::fromStdString(absolute));
  return opened;
}

void CTARVOApp::RememberRecentFile(const QString& path) {
  recentFiles_.Add(path.toStdString());
  recentFiles_.Save(*services_.settings);
  frame_->Menus().RefreshRecentFiles();
}

void CTARVOApp::OpenRecentFile(int index) {
  const std::vector<std::string>& files = recentFiles_.Files();
  if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return;
  const std::string path = files[static_cast<std::size_t>(index)];
  if (OpenOrdinaryDocument(QString::fromStdString(path)) != nullptr) return;
  // A file that no longer opens leaves the list.
  recentFiles_.Remove(path);
  recentFiles_.Save(*services_.settings);
  frame_->Menus().RefreshRecentFiles();
}

void CTARVOApp::OnFileOpen() {
  QStringList filters;
  for (const std::string& filter : FileOpenFilters(DrawingTemplate())) filters << QString::fromStdString(filter);
  QFileDialog dialog(frame_.get(), QString::fromUtf8(shelltexts::kOpenDialogTitle), FileOpenFolder(),
                     filters.join(QStringLiteral(";;")));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setProxyModel(new DefaultLocaleDates(&dialog));
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    OpenOrdinaryDocument(dialog.selectedFiles().front());
}

// The folder of the drawing opened last, the newest of the recent files (so
// that it holds across starts); none before the first.
QString CTARVOApp::FileOpenFolder() const {
  const std::vector<std::string>& files = recentFiles_.Files();
  return files.empty() ? QString() : QFileInfo(QString::fromStdString(files.front())).absolutePath();
}

CJwDoc* CTARVOApp::OpenDrawingFile(const std::string& path) {
  CJwDoc* document = frame_->Browser().Windows().OpenDrawingFile(path);
  if (document == nullptr || document->IsLoaded()) return document;
  // The browse window stays for the next drawing, saying why it shows none;
  // the caller is told in a box too.
  ReportQuietFailure(*document, path);
  return nullptr;
}

void CTARVOApp::CloseBrowseWindows() { frame_->Browser().Windows().CloseBrowseWindows(); }

void CTARVOApp::CloseAllDocuments() { frame_->MdiArea().closeAllSubWindows(); }

void CTARVOApp::ShowAboutBox() { inPlaceHost_.ShowAboutBox(frame_.get()); }

std::vector<CJwDoc*> CTARVOApp::OpenDocuments() const {
  std::vector<CJwDoc*> documents;
  for (QMdiSubWindow* window : frame_->MdiArea().subWindowList(QMdiArea::CreationOrder)) {
    if (CJwDoc* doc = DocumentOfWindow(window)) documents.push_back(doc);
  }
  return documents;
}

std::string CTARVOApp::GetProgramFolder() const { return tarvo::GetProgramFolder(*services_.settings); }

}  // namespace tarvo
