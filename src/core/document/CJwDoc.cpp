#include "core/document/CJwDoc.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/document/DerivedValues.h"
#include "core/document/DisplayStateBytes.h"
#include "core/document/DocumentMessages.h"
#include "core/model/CommandIds.h"
#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

// The last part of a path, after its last separator.
std::string NameInPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CJwDoc::CJwDoc(const DocumentEnvironment& environment, bool browseDocument, bool shiftKeyDown)
    : env_(environment), browseDocument_(browseDocument), drawing_(std::make_shared<DrawingTables>()) {
  const PaperValues paper = DerivePaperValues(paperCode_, paperUnitsLong_);
  unitsPerMm_ = paper.unitsPerMm;
  tenthMmPerUnit_ = paper.tenthMmPerUnit;
  layers_ = {symbolGroupVisible_.data(), symbolLayerVisible_.data(), symbolGroupEditable_.data(),
             symbolLayerEditable_.data(), symbolGroupWriteLayer_.data()};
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
  readProblem_ = ReadProblem::None;
  readReason_.clear();
  readPath_.clear();
  isLoaded_ = false;
  sourcePath_.clear();
}

void CJwDoc::ReadFailed(ReadProblem problem, std::string reason, const std::string& message) {
  readProblem_ = problem;
  readReason_ = std::move(reason);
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
  RefreshGroupBar();
  RefreshLayerBar();
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates | kChangeTitle);
  return read && isLoaded_;
}

bool CJwDoc::OnOpenDocument(const std::string& path) {
  ClearDrawing();
  pathName_ = path;
  if (!ReadFile(path, false)) return false;
  RefreshGroupBar();
  RefreshLayerBar();
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates | kChangeTitle);
  return isLoaded_;
}

bool CJwDoc::ReadFile(const std::string& path, bool asSource) {
  readPath_ = path;
  if (!env_.compoundFiles->IsCompoundFile(path)) {
    // A plain file reads the same as the single stream it would be wrapped in.
    OpenedFile opened = env_.files->OpenForReading(path);
    if (!opened.source) {
      CannotOpen(path, opened.problem);
      return false;
    }
    if (asSource) sourcePath_ = path;
    isLoaded_ = ReadDrawing(*opened.source, path);
    return true;
  }
  const StreamRead contents = env_.compoundFiles->ReadStream(path, "Contents");
  if (contents.status == StreamRead::Status::CannotOpen) {
    CannotOpen(path, contents.problem);
    return false;
  }
  if (contents.status == StreamRead::Status::Damaged) {
    fileKind_ = jwc::kKindUnreadable;
    ReadFailed(ReadProblem::Damaged, messages::ReasonOf(messages::kDamagedContainer), messages::kDamagedContainer);
    return false;
  }
  if (asSource) sourcePath_ = path;
  // A compound file without the stream leaves nothing to recognise: unreadable.
  MemoryByteSource source(contents.bytes);
  isLoaded_ = ReadDrawing(source, path);
  return true;
}

bool CJwDoc::ReadDrawing(ByteSource& source, const std::string& pathBeingRead) {
  readProblem_ = ReadProblem::None;
  readReason_.clear();
  env_.commands->SendCommand(commands::kReleaseCommandBar);
  JwcReadResult read = ReadJwcStream(source);
  if (read.status == JwcReadStatus::Unreadable) {
    // The caller names the file in its own message.
    ReadFailed(ReadProblem::NotADrawing, messages::kNotADrawingReason, {});
    fileKind_ = jwc::kKindUnreadable;
    drawingTitle_.clear();
    return false;
  }
  fileKind_ = read.fileKind;
  isSymbol_ = read.isSymbol;
  isContainer_ = read.isContainer;
  header_ = read.header;
  jwcHeaderLength_ = read.jwcHeaderLength;
  const bool complete = read.status == JwcReadStatus::Ok;
  if (read.status == JwcReadStatus::OutOfMemory) {
    ReadFailed(ReadProblem::OutOfMemory, messages::ReasonOf(messages::kOutOfMemory), messages::kOutOfMemory);
  } else if (!complete) {
    ReadFailed(ReadProblem::Damaged, messages::ReasonOf(messages::kReadFailed), messages::kReadFailed);
  } else if (isSymbol_) {
    AdoptSymbol(read);
  } else {
    AdoptDrawing(read, pathBeingRead);
  }

  drawingTitle_ = TrimShiftJis(FieldText(JwcHeader() + jwc::kTitleOffset, jwc::kTitleLength));
  if (!complete) return false;

  if (isContainer_) {
    OverlayDisplayState(read.displayState, display_);
    display_.writeGroup = SanitizeWriteGroup(display_.writeGroup);
    // A stored view window with no area (never painted, or written by another
    // program) would show nothing: the paper is shown instead.
    if (!HasArea(display_.viewWindow)) display_.viewWindow = FrameRect();
    stateComplete_ = !read.stateTooLong;
    if (read.stateTooLong) env_.prompts->Show(messages::kNewerVersion, PromptButtons::Ok, PromptIcon::Warning);
  }

  // Without memory for the order the drawing stays loaded and shows no lines.
  hasLineOrder_ = lineSort_.Reset(drawing_->lines.size());
  if (hasLineOrder_) SortLineOrderStep(LineOrderSort::kArmed);
  firstPaintDone_ = false;
  ForEachExtension([this](DocumentExtensions& e) { e.RunTextCommands(*this); });
  return true;
}

std::shared_ptr<DrawingTables> CJwDoc::TablesOver(JwcReadResult& read) {
  auto tables = std::make_shared<DrawingTables>(*drawing_);
  auto area = std::make_shared<const ByteBuffer>(std::move(read.entityArea));
  const EntityLayout& layout = read.layout;
  const std::uint8_t* bytes = area->data();
  tables->lines = LineTable(bytes + layout.lines, layout.lineCount);
  tables->arcs = ArcTable(bytes + layout.arcs, layout.arcCount);
  tables->texts = TextTable(bytes + layout.texts, layout.textCount);
  tables->points = PointTable(bytes + layout.points, layout.pointCount);
  tables->stringPool = bytes + layout.pool;
  tables->stringPoolLength = static_cast<std::int64_t>(layout.poolLength);
  tables->stringPoolBase = layout.poolBase;
  tables->entityArea = std::move(area);
  layout_ = layout;
  return tables;
}

void CJwDoc::AdoptSymbol(JwcReadResult& read) {
  std::shared_ptr<DrawingTables> tables = TablesOver(read);
  groupScale_.fill(read.symbol.scale);
  const PaperValues paper = SymbolPaperValues(read.symbol.scale);
  unitsPerMm_ = paper.unitsPerMm;
  tenthMmPerUnit_ = paper.tenthMmPerUnit;
  tables->unitsPerMm = unitsPerMm_;
  const TextKindTables kinds = SymbolTextKinds(read.symbol.scale);
  tables->textKindHalfWidth = kinds.halfWidth;
  tables->textKindHeight = kinds.height;
  tables->textKindColor = kinds.color;
  tables->isSymbol = true;
  tables->frameRect = SymbolFrame(read.symbol);
  symbolGroupVisible_.fill(1);
  symbolGroupEditable_.fill(1);
  symbolLayerVisible_.fill(1);
  symbolLayerEditable_.fill(1);
  symbolGroupWriteLayer_.fill(0);
  layers_ = {symbolGroupVisible_.data(), symbolLayerVisible_.data(), symbolGroupEditable_.data(),
             symbolLayerEditable_.data(), symbolGroupWriteLayer_.data()};
  display_.writeGroup = 0;
  drawing_ = std::move(tables);
  StartAtFrame();
}

void CJwDoc::AdoptDrawing(JwcReadResult& read, const std::string& pathBeingRead) {
  const DrawingHeaderFields& f = read.drawing;
  const PaperValues paper = DerivePaperValues(f.paperCode, f.paperUnitsLong);
  paperCode_ = paper.paperCode;
  paperUnitsLong_ = paper.paperUnitsLong;
  paperUnitsShort_ = paper.paperUnitsShort;
  unitsPerMm_ = paper.unitsPerMm;
  tenthMmPerUnit_ = paper.tenthMmPerUnit;
  groupScale_ = f.groupScale;
  display_.writeGroup = WriteGroupFromCode(f.writeLayerCode);

  std::shared_ptr<DrawingTables> tables = TablesOver(read);
  const TextKindTables kinds = DrawingTextKinds(f, unitsPerMm_);
  tables->textKindHalfWidth = kinds.halfWidth;
  tables->textKindHeight = kinds.height;
  tables->textKindColor = kinds.color;
  tables->unitsPerMm = unitsPerMm_;
  tables->isSymbol = false;
  tables->frameRect = PaperFrame(paperUnitsLong_, paperUnitsShort_);
  tables->paperUnitsLong = paperUnitsLong_;
  tables->paperUnitsShort = paperUnitsShort_;
  std::uint8_t* jwcHeader = header_.data() + jwc::kContainerHeaderLength;
  const auto offsets = jwc::LayerOffsets(read.fileKind == jwc::kKindExtendedDrawing);
  layers_ = {jwcHeader + offsets.groupVisible, jwcHeader + offsets.layerVisible, jwcHeader + offsets.groupEditable,
             jwcHeader + offsets.layerEditable, jwcHeader + offsets.groupWriteLayer};
  drawing_ = std::move(tables);
  StartAtFrame();

  if (!browseDocument_) {
    const std::uint8_t* area = EntityArea().data();
    projectItem_ =
        env_.projectTree->AddDrawingToProjectTree(pathBeingRead, {area + layout_.groupNames, jwc::kGroupNamesLength},
                                                  {area + layout_.layerNames, jwc::kLayerNamesLength});
  }
}

// The previous window is the frame too: going back after a read never shows
// a window of the drawing read before it.
void CJwDoc::StartAtFrame() {
  printing_.printWindow = FrameRect();
  display_.viewWindow = FrameRect();
  previousWindow_ = FrameRect();
}

void CJwDoc::SetViewWindow(const DrawingWindow& w) {
  previousWindow_ = display_.viewWindow;
  display_.viewWindow = w;
}

DrawingWindow CJwDoc::TakePreviousWindow() {
  const DrawingWindow previous = previousWindow_;
  previousWindow_ = display_.viewWindow;
  return previous;
}

DrawingSnapshot CJwDoc::SnapshotForPass() {
  DrawingSnapshot snapshot;
  snapshot.drawing = drawing_;
  snapshot.display = display_;
  std::copy_n(layers_.groupVisible, 16, snapshot.layers.groupVisible.begin());
  std::copy_n(layers_.layerVisible, 256, snapshot.layers.layerVisible.begin());
  std::copy_n(layers_.groupEditable, 16, snapshot.layers.groupEditable.begin());
  std::copy_n(layers_.layerEditable, 256, snapshot.layers.layerEditable.begin());
  if (hasLineOrder_) {
    // Without memory for the copy this pass draws no lines, as without an order.
    try {
      snapshot.lineOrder = lineSort_.Order();
      snapshot.hasLineOrder = true;
    } catch (const std::bad_alloc&) {
      snapshot.lineOrder.clear();
    }
  }
  snapshot.firstPaintDone = firstPaintDone_;
  firstPaintDone_ = true;
  return snapshot;
}

void CJwDoc::NoteScreenPass(const ClientRect& clientRect, const DrawingWindow& clipWindow) {
  display_.clientRect = clientRect;
  lastScreenClip_ = clipWindow;
}

void CJwDoc::ReportPictureOutOfMemory() {
  env_.prompts->Show(messages::kPictureOutOfMemory, PromptButtons::Ok, PromptIcon::Warning);
}

void CJwDoc::RefreshViews(std::uint32_t alsoChanged) {
  if (env_.embedding->IsRunningEmbedded()) modified_ = true;
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | alsoChanged);
}

std::string CJwDoc::GetCaption() const {
  if (!isLoaded_) return readProblem_ == ReadProblem::None ? std::string() : NameInPath(readPath_);
  // An ordinary document shows the path it was opened under, or the path it
  // was last loaded from when the framework never opened it.
  const std::string name = NameInPath(browseDocument_ || pathName_.empty() ? sourcePath_ : pathName_);
  const std::string title = env_.codec->ToUtf8(drawingTitle_);
  return title.empty() ? name : name + " (" + title + ")";
}

int CJwDoc::SortLineOrderStep(int command) { return lineSort_.Step(command, isLoaded_, drawing_->lines); }

std::string CJwDoc::GroupName(int group) const {
  if (!layout_.hasNames || EntityArea().empty() || group < 0 || group > 15) return {};
  const std::uint8_t* field = EntityArea().data() + layout_.groupNames + jwc::kGroupNameSize * group;
  return std::string(FieldText(field, jwc::kGroupNameSize));
}

std::string CJwDoc::LayerName(int layerAddress) const {
  if (!layout_.hasNames || EntityArea().empty() || layerAddress < 0 || layerAddress > 255) return {};
  const std::uint8_t* field = EntityArea().data() + layout_.layerNames + jwc::kLayerNameSize * layerAddress;
  return std::string(FieldText(field, jwc::kLayerNameSize));
}

std::string CJwDoc::TextString(std::int32_t i) const {
  if (i < 0 || i >= drawing_->texts.size()) return {};
  return std::string(drawing_->StringOf(drawing_->texts[i]).value_or(std::string_view()));
}

}  // namespace tarvo
