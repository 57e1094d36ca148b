#include "core/document/CJwDoc.h"

#include <algorithm>

#include "core/document/DerivedValues.h"
#include "core/document/DisplayStateBytes.h"
#include "core/document/DocumentMessages.h"
#include "core/model/CommandIds.h"

namespace tarvo {
namespace {

// The last part of a path, after its last separator.
std::string NameInPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CJwDoc::CJwDoc(const DocumentEnvironment& environment, bool browseDocument, bool shiftKeyDown)
    : env_(environment), layerCommands_(*this, *env_.layerBars, env_.extensions), shell_(browseDocument) {
  if (!shiftKeyDown) ForEachExtension([this](DocumentExtensions& e) { e.ApplyDefaultPropertySet(*this); });
}

CJwDoc::~CJwDoc() { ClearDrawing(); }

void CJwDoc::AddObserver(DocumentObserver* observer) { observers_.push_back(observer); }

void CJwDoc::RemoveObserver(DocumentObserver* observer) { std::erase(observers_, observer); }

void CJwDoc::Notify(std::uint32_t changes) {
  for (DocumentObserver* observer : observers_) observer->DocumentChanged(changes);
}

// Nothing is left open to close: a container or a plain file is open only
// while it is read.
void CJwDoc::ClearDrawing() {
  if (projectItem_ != 0) env_.projectTree->RemoveDrawingFromProjectTree(projectItem_);
  projectItem_ = 0;
  lastRead_ = {};
  isLoaded_ = false;
  foundTextMark_.reset();
  shell_.Cleared();
}

void CJwDoc::MarkFoundText(std::optional<TextMark> mark) {
  foundTextMark_ = mark;
  Notify(kChangeRedraw);
}

void CJwDoc::ReadFailed(ReadProblem problem, std::string reason, const std::string& message) {
  lastRead_.problem = problem;
  lastRead_.reason = std::move(reason);
  if (!quietReads_ && !message.empty()) env_.prompts->Show(message, PromptButtons::Ok, PromptIcon::Warning);
}

void CJwDoc::CannotOpen(const std::string& path, FileProblem problem) {
  ReadFailed(ReadProblem::CannotOpen, messages::FileProblemText(problem), messages::CannotOpenMessage(path, problem));
}

bool CJwDoc::LoadFile(const std::string& path) {
  ClearDrawing();
  // A container paged into a browse window shows its drawing as stored. A
  // file that fails leaves the window empty, saying so.
  const bool read = ReadFile(path, true);
  layerCommands_.RefreshGroupBar();
  layerCommands_.RefreshLayerBar();
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates | kChangeTitle);
  return read && isLoaded_;
}

bool CJwDoc::OnOpenDocument(const std::string& path) {
  ClearDrawing();
  shell_.SetPathName(path);
  if (!ReadFile(path, false)) return false;
  layerCommands_.RefreshGroupBar();
  layerCommands_.RefreshLayerBar();
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates | kChangeTitle);
  return isLoaded_;
}

bool CJwDoc::ReadFile(const std::string& path, bool asSource) {
  lastRead_.path = path;
  if (!env_.compoundFiles->IsCompoundFile(path)) {
    // A plain file reads the same as the single stream it would be wrapped in.
    OpenedFile opened = env_.files->OpenForReading(path);
    if (!opened.source) {
      CannotOpen(path, opened.problem);
      return false;
    }
    if (asSource) shell_.SetSourcePath(path);
    isLoaded_ = ReadDrawing(*opened.source, path);
    return true;
  }
  const StreamRead contents = env_.compoundFiles->ReadStream(path, "Contents");
  if (contents.status == StreamRead::Status::CannotOpen) {
    CannotOpen(path, contents.problem);
    return false;
  }
  if (contents.status == StreamRead::Status::Damaged) {
    drawing_.MarkUnreadable();
    ReadFailed(ReadProblem::Damaged, messages::ReasonOf(messages::kDamagedContainer), messages::kDamagedContainer);
    return false;
  }
  if (asSource) shell_.SetSourcePath(path);
  // A compound file without the stream leaves nothing to recognise: unreadable.
  MemoryByteSource source(contents.bytes);
  isLoaded_ = ReadDrawing(source, path);
  return true;
}

bool CJwDoc::ReadDrawing(ByteSource& source, const std::string& pathBeingRead) {
  foundTextMark_.reset();
  lastRead_.problem = ReadProblem::None;
  lastRead_.reason.clear();
  env_.commands->SendCommand(commands::kReleaseCommandBar);
  JwcReadResult read = ReadJwcStream(source);
  drawing_.Adopt(read);
  if (read.status == JwcReadStatus::Unreadable) {
    // The caller names the file in its own message.
    ReadFailed(ReadProblem::NotADrawing, messages::kNotADrawingReason, {});
    return false;
  }
  if (read.status == JwcReadStatus::OutOfMemory) {
    ReadFailed(ReadProblem::OutOfMemory, messages::ReasonOf(messages::kOutOfMemory), messages::kOutOfMemory);
    return false;
  }
  if (read.status != JwcReadStatus::Ok) {
    ReadFailed(ReadProblem::Damaged, messages::ReasonOf(messages::kReadFailed), messages::kReadFailed);
    return false;
  }

  // The paper (or the symbol's frame) is the first view and print window.
  display_.writeGroup = drawing_.IsSymbol() ? 0 : WriteGroupFromCode(read.drawing.writeLayerCode);
  printing_.printWindow = drawing_.FrameRect();
  viewWindows_.StartAt(drawing_.FrameRect());
  if (!drawing_.IsSymbol() && !shell_.IsBrowseDocument()) {
    projectItem_ = env_.projectTree->AddDrawingToProjectTree(pathBeingRead, drawing_.GroupNameFields(),
                                                             drawing_.LayerNameFields());
  }

  if (drawing_.IsContainer()) {
    OverlayDisplayState(read.displayState, display_);
    display_.writeGroup = SanitizeWriteGroup(display_.writeGroup);
    // A stored view window with no area (never painted, or written by another
    // program) would show nothing: the paper is shown instead.
    if (!HasArea(display_.viewWindow)) display_.viewWindow = drawing_.FrameRect();
    if (read.stateTooLong) env_.prompts->Show(messages::kNewerVersion, PromptButtons::Ok, PromptIcon::Warning);
  }

  // Without memory for the order the drawing stays loaded and shows no lines.
  hasLineOrder_ = lineSort_.Reset(drawing_.Tables().lines.size());
  if (hasLineOrder_) SortLineOrderStep(LineOrderSort::kArmed);
  firstPaintDone_ = false;
  ForEachExtension([this](DocumentExtensions& e) { e.RunTextCommands(*this); });
  return true;
}

DrawingSnapshot CJwDoc::SnapshotForPass() {
  DrawingSnapshot snapshot;
  snapshot.drawing = drawing_.SharedTables();
  snapshot.display = display_;
  const LayerStateArrays& layers = drawing_.LayerStates();
  std::copy_n(layers.groupVisible, kGroupCount, snapshot.layers.groupVisible.begin());
  std::copy_n(layers.layerVisible, kLayerCount, snapshot.layers.layerVisible.begin());
  std::copy_n(layers.groupEditable, kGroupCount, snapshot.layers.groupEditable.begin());
  std::copy_n(layers.layerEditable, kLayerCount, snapshot.layers.layerEditable.begin());
  if (hasLineOrder_ && lineSort_.IsFileOrder()) {
    snapshot.hasLineOrder = snapshot.lineOrderIsFileOrder = true;
  } else if (hasLineOrder_) {
    snapshot.lineOrder = lineSort_.SharedOrder();
    snapshot.hasLineOrder = true;
  }
  snapshot.firstPaintDone = firstPaintDone_;
  firstPaintDone_ = true;
  return snapshot;
}

void CJwDoc::ReportPictureOutOfMemory() {
  env_.prompts->Show(messages::kPictureOutOfMemory, PromptButtons::Ok, PromptIcon::Warning);
}

void CJwDoc::RefreshViews(std::uint32_t alsoChanged) {
  if (env_.embedding->IsRunningEmbedded()) shell_.SetModified(true);
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | alsoChanged);
}

std::string CJwDoc::GetCaption() const {
  if (!isLoaded_) return lastRead_.problem == ReadProblem::None ? std::string() : NameInPath(lastRead_.path);
  const std::string name = NameInPath(shell_.CaptionPath());
  const std::string title = env_.codec->ToUtf8(drawing_.DrawingTitle());
  return title.empty() ? name : name + " (" + title + ")";
}

int CJwDoc::SortLineOrderStep(int command) { return lineSort_.Step(command, isLoaded_, drawing_.Tables().lines); }

}  // namespace tarvo
