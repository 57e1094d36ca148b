#include "gui/shell/CTARVOApp.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QProcess>
#include <cstdio>

#include "core/document/DocumentMessages.h"
#include "core/install/Installer.h"
#include "core/install/Uninstaller.h"
#include "core/printing/PrinterSettingsAccess.h"
#include "core/shell/ProgramFolder.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/StartupMarkers.h"
#include "core/views/ExternalEdit.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/drawprops/EditDrawProperties.h"
#include "gui/install/DesktopInstallerServices.h"
#include "gui/printing/ViewPrinting.h"
#include "gui/shell/AboutBox.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/DefaultLocaleDates.h"
#include "gui/shell/SplashWindow.h"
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
      templates_{ParseDocumentTemplateString(kDrawingTemplateString)} {}

CTARVOApp::~CTARVOApp() {
  qApp->removeEventFilter(this);
  // Its document asks the main frame on its way out.
  delete inPlaceFrame_;
  frame_.reset();
}

StartupResult CTARVOApp::InitInstance(const QStringList& arguments, bool shiftDown) {
  std::vector<std::string> args;
  for (const QString& argument : arguments) args.push_back(argument.toStdString());
  return RunStartup(args, shiftDown, state_, {services_.markers, services_.settings, services_.prompts, this});
}

CJwInPlaceFrame* CTARVOApp::InPlaceFrame() const { return inPlaceFrame_; }

void CTARVOApp::SetCurrentLayerBars(CLayerToolBar* groupBar, CLayerToolBar* layerBar) {
  groupBar_ = groupBar;
  layerBar_ = layerBar;
}

void CTARVOApp::SetLayerGroupButtonState(int n, LayerButtonState state) {
  if (groupBar_) groupBar_->SetButtonState(n, state);
}

void CTARVOApp::SetLayerButtonState(int n, LayerButtonState state) {
  if (layerBar_) layerBar_->SetButtonState(n, state);
}

void CTARVOApp::UseLayerBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar) {
  SetCurrentLayerBars(&groupBar, &layerBar);
}

void CTARVOApp::ReleaseLayerBars() {
  if (frame_) {
    SetCurrentLayerBars(&frame_->LayerGroupBar(), &frame_->LayerBar());
  } else {
    SetCurrentLayerBars(nullptr, nullptr);
  }
}

// --- start-up steps ---

int CTARVOApp::RunInstaller() {
  DesktopInstallerServices installer;
  return tarvo::RunInstaller(installer, *services_.prompts);
}

int CTARVOApp::RunUninstaller() {
  DesktopInstallerServices installer;
  return UninstallExitCode(tarvo::RunUninstaller(installer, *services_.prompts));
}

bool CTARVOApp::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  return QProcess::startDetached(QString::fromStdString(program), list, QDir::currentPath());
}

bool CTARVOApp::IsUserInstallation() const {
  return QFileInfo(QString::fromStdString(ProgramFolderOf(ProgramPath()) + kInstallRecord)).isFile();
}

void CTARVOApp::OnUninstall() {
  DesktopInstallerServices installer;
  if (tarvo::RunUninstaller(installer, *services_.prompts) == UninstallOutcome::Uninstalled) frame_->close();
}

void CTARVOApp::ReportUsage(const std::string& message) {
  std::fputs((message + "\n").c_str(), stderr);
  services_.prompts->Show(message, PromptButtons::Ok, PromptIcon::Error);
}

void CTARVOApp::PrintToStandardOutput(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

void CTARVOApp::LoadRecentFiles() { recentFiles_.Load(*services_.settings); }

bool CTARVOApp::CreateMainFrame(bool allowSplash, bool restoreWindowState) {
  frame_ = std::make_unique<CMainFrame>(*this, restoreWindowState);
  if (allowSplash && !splash_) {
    splash_ = new SplashWindow(frame_.get());
    connect(splash_, &QObject::destroyed, this, [this] { qApp->removeEventFilter(this); });
    qApp->installEventFilter(this);
  }
  pageDialogs_.SetParentWindow(frame_.get());
  printer_ = std::make_unique<ApplicationPrinter>();
  SetStartupPaper(printer_->Device(), *services_.prompts);
  return true;
}

bool CTARVOApp::OpenNewBrowseWindow() { return OpenDocumentOfType("JWC", std::nullopt) != nullptr; }

std::optional<std::string> CTARVOApp::OpenDocumentFile(const std::string& path) {
  std::string reason;
  if (OpenOrdinaryDocument(QString::fromStdString(path), &reason) != nullptr) return std::nullopt;
  return reason;
}

bool CTARVOApp::IsFolder(const std::string& path) const { return QFileInfo(QString::fromStdString(path)).isDir(); }

void CTARVOApp::SelectFolder(const std::string& path) {
  frame_->Workspace().Tree().SelectPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
}

bool CTARVOApp::OpenEmbeddedContainer(const std::string& path) {
  std::unique_ptr<CJwDoc> document = NewDocument();
  const std::string absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
  if (!document->OnOpenDocument(absolute)) {
    ReportUnrecognised(*document, absolute);
    return false;
  }
  inPlaceFrame_ = CreateInPlaceFrame(*this, std::move(document), ViewPrinting::FactoryFor(*this));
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

// The splash comes after the main window, whose window it belongs to, so that
// it stands above it; the keyboard stays with the main window.
void CTARVOApp::ShowMainFrame() {
  frame_->ShowAsStarted();
  if (splash_) {
    splash_->show();
    splash_->raise();
    frame_->activateWindow();
  }
}

std::string CTARVOApp::ProgramPath() const { return QCoreApplication::applicationFilePath().toStdString(); }

// --- documents ---

std::unique_ptr<CJwDoc> CTARVOApp::NewDocument() {
  const DocumentEnvironment environment{frame_.get(),
                                        frame_.get(),
                                        this,
                                        this,
                                        services_.prompts,
                                        services_.compoundFiles,
                                        services_.codec,
                                        services_.fileAccess,
                                        {&extensions_, &pagesExtension_}};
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
    options.cellGeometry = frame_->CellGeometry(options.gridCell);
  }
  frame_->FollowBrowseModeInArea();
  ShowInWindow(std::move(document), options);
  return opened;
}

void CTARVOApp::ShowInWindow(std::unique_ptr<CJwDoc> document, const DrawingWindowOptions& options) {
  CJwDoc* shown = document.get();
  auto* window = static_cast<CJwChildFrame*>(
      CreateDrawingWindow(frame_->MdiArea(), std::move(document), options, ViewPrinting::FactoryFor(*this)));
  connect(&window->View(), &CJwView::BrowseCommandChosen, frame_.get(),
          [this, shown](int id) { frame_->RunBrowseContextCommand(*shown, id); });
  connect(&window->View(), &CJwView::PageKeyPressed, frame_.get(), &CMainFrame::OnPageKey);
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
  frame_->RefreshRecentFiles();
}

void CTARVOApp::OpenRecentFile(int index) {
  const std::vector<std::string>& files = recentFiles_.Files();
  if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return;
  const std::string path = files[static_cast<std::size_t>(index)];
  if (OpenOrdinaryDocument(QString::fromStdString(path)) != nullptr) return;
  // A file that no longer opens leaves the list.
  recentFiles_.Remove(path);
  recentFiles_.Save(*services_.settings);
  frame_->RefreshRecentFiles();
}

void CTARVOApp::OnFileOpen() {
  QStringList filters;
  for (const std::string& filter : FileOpenFilters(DrawingTemplate())) filters << QString::fromStdString(filter);
  QFileDialog dialog(frame_.get(), QStringLiteral("開く"), FileOpenFolder(), filters.join(QStringLiteral(";;")));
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
  CJwDoc* document = frame_->Browsing().OpenDrawingFile(path);
  if (document == nullptr || document->IsLoaded()) return document;
  // The browse window stays for the next drawing, saying why it shows none;
  // the caller is told in a box too.
  ReportQuietFailure(*document, path);
  return nullptr;
}

void CTARVOApp::CloseBrowseWindows() { frame_->Browsing().CloseBrowseWindows(); }

void CTARVOApp::CloseAllDocuments() { frame_->MdiArea().closeAllSubWindows(); }

void CTARVOApp::ShowAboutBox() { ShowAboutBox(frame_.get()); }

void CTARVOApp::ShowAboutBox(QWidget* parent) {
  AboutBox box(parent);
  box.exec();
}

void CTARVOApp::EditDrawProperties(CJwDoc& document, QWidget* parent) {
  tarvo::EditDrawProperties(document, Settings(), Codec(), Messages(), parent);
}

void CTARVOApp::StartExternalEdit(CJwDoc& document) {
  tarvo::StartExternalEdit(document, *services_.shell, *services_.prompts);
}

std::string CTARVOApp::GetProgramFolder() const { return tarvo::GetProgramFolder(*services_.settings); }

// --- splash ---

bool CTARVOApp::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      CloseSplash();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CTARVOApp::CloseSplash() {
  qApp->removeEventFilter(this);
  if (splash_) splash_->close();
  if (frame_) frame_->update();
}

}  // namespace tarvo
