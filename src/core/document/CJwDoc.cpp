#include "core/document/CJwDoc.h"

#include <algorithm>
#include <cstring>

#include "core/document/DerivedValues.h"
#include "core/document/DocumentMessages.h"
#include "core/model/CommandIds.h"
#include "core/model/ShiftJis.h"
#include "core/render/DisplayState.h"

namespace tarvo {

CJwDoc::CJwDoc(const DocumentEnvironment& environment, bool browseDocument, bool shiftKeyDown)
    : env_(environment), browseDocument_(browseDocument) {
  const PaperValues paper = DerivePaperValues(paperCode_, paperUnitsLong_);
  unitsPerMm_ = paper.unitsPerMm;
  tenthMmPerUnit_ = paper.tenthMmPerUnit;
  PointLayerStatesInto({symbolGroupVisible_.data(), symbolLayerVisible_.data(), symbolGroupEditable_.data(),
                        symbolLayerEditable_.data(), symbolGroupWriteLayer_.data()});
  if (!shiftKeyDown) ForEachExtension([this](DocumentExtensions& e) { e.ApplyDefaultPropertySet(*this); });
}

CJwDoc::~CJwDoc() { ClearDrawing(false); }

void CJwDoc::AddObserver(DocumentObserver* observer) { observers_.push_back(observer); }

void CJwDoc::RemoveObserver(DocumentObserver* observer) { std::erase(observers_, observer); }

void CJwDoc::Notify(std::uint32_t changes) {
  for (DocumentObserver* observer : observers_) observer->DocumentChanged(changes);
}

void CJwDoc::ClearDrawing(bool /*keepArchive*/) {
  // Reading from a framework archive ends with the read itself here, and a
  // plain file is open only while it is read.
  if (projectItem_ != 0) env_.projectTree->RemoveDrawingFromProjectTree(projectItem_);
  projectItem_ = 0;
  readProblem_ = ReadProblem::None;
  isLoaded_ = false;
  sourcePath_.clear();
  title_.clear();
}

void CJwDoc::CannotOpen(const std::string& path, FileProblem problem) {
  readProblem_ = ReadProblem::CannotOpen;
  env_.prompts->Show(messages::CannotOpenMessage(path, problem), PromptButtons::Ok, PromptIcon::Warning);
}

bool CJwDoc::LoadFile(const std::string& path) {
  ClearDrawing(false);
  OpenedFile opened = env_.files->OpenForReading(path);
  if (!opened.source) {
    CannotOpen(path, opened.problem);
    return false;
  }
  sourcePath_ = path;
  isLoaded_ = ReadDrawing(*opened.source, path);
  RefreshGroupBar();
  RefreshLayerBar();
  opened.source.reset();
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates | kChangeTitle);
  return isLoaded_;
}

bool CJwDoc::OnOpenDocument(const std::string& path) {
  ClearDrawing(false);
  pathName_ = path;
  if (env_.compoundFiles->IsCompoundFile(path)) {
    const StreamRead contents = env_.compoundFiles->ReadStream(path, "Contents");
    if (contents.status == StreamRead::Status::CannotOpen) {
      CannotOpen(path, contents.problem);
      return false;
    }
    if (contents.status == StreamRead::Status::Damaged) {
      readProblem_ = ReadProblem::Damaged;
      fileKind_ = jwc::kKindUnreadable;
      env_.prompts->Show(messages::kDamagedContainer, PromptButtons::Ok, PromptIcon::Warning);
      return false;
    }
    // A compound file without the stream leaves nothing to recognise: unreadable.
    MemoryByteSource source(contents.bytes);
    isLoaded_ = ReadDrawing(source, path);
  } else {
    // A plain file reads the same as the single stream it would be wrapped in.
    OpenedFile opened = env_.files->OpenForReading(path);
    if (!opened.source) {
      CannotOpen(path, opened.problem);
      return false;
    }
    isLoaded_ = ReadDrawing(*opened.source, path);
  }
  RefreshGroupBar();
  RefreshLayerBar();
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates | kChangeTitle);
  return isLoaded_;
}

bool CJwDoc::ReadDrawing(ByteSource& source, const std::string& pathBeingRead) {
  readProblem_ = ReadProblem::None;
  env_.commands->SendCommand(commands::kReleaseCommandBar);
  JwcReadResult read = ReadJwcStream(source);
  if (read.status == JwcReadStatus::Unreadable) {
    readProblem_ = ReadProblem::NotADrawing;
    fileKind_ = jwc::kKindUnreadable;
    drawingTitle_.clear();
    title_.clear();
    return false;
  }
  fileKind_ = read.fileKind;
  isSymbol_ = read.isSymbol;
  isContainer_ = read.isContainer;
  header_ = read.header;
  jwcHeaderLength_ = read.jwcHeaderLength;
  const bool complete = read.status == JwcReadStatus::Ok;
  if (read.status == JwcReadStatus::OutOfMemory) {
    readProblem_ = ReadProblem::OutOfMemory;
    env_.prompts->Show(messages::kOutOfMemory, PromptButtons::Ok, PromptIcon::Warning);
  } else if (!complete) {
    readProblem_ = ReadProblem::Damaged;
    env_.prompts->Show(messages::kReadFailed, PromptButtons::Ok, PromptIcon::Warning);
  } else if (isSymbol_) {
    AdoptSymbol(read);
  } else {
    AdoptDrawing(read, pathBeingRead);
  }

  drawingTitle_ = TrimShiftJis(FieldText(JwcHeader() + jwc::kTitleOffset, jwc::kTitleLength));
  if (!complete) return false;

  if (isContainer_) {
    OverlayDisplayState(read.displayState, context_);
    context_.writeGroup = SanitizeWriteGroup(context_.writeGroup);
    // A stored view window with no area (never painted, or written by another
    // program) would show nothing: the paper is shown instead.
    if (!HasArea(context_.viewWindow)) context_.viewWindow = context_.frameRect;
    stateComplete_ = !read.stateTooLong;
    if (read.stateTooLong) env_.prompts->Show(messages::kNewerVersion, PromptButtons::Ok, PromptIcon::Warning);
  }

  // Without memory for the order the drawing stays loaded and shows no lines.
  const bool ordered = lineSort_.Reset(context_.lineCount);
  context_.lineOrder = ordered ? lineSort_.Order().data() : nullptr;
  if (ordered) SortLineOrderStep(LineOrderSort::kArmed);
  context_.firstPaintDone = 0;
  ForEachExtension([this](DocumentExtensions& e) { e.RunTextCommands(*this); });
  return true;
}

void CJwDoc::PointTablesInto(const EntityLayout& layout) {
  layout_ = layout;
  const std::uint8_t* area = entityArea_.data();
  context_.lines = LineTable(area + layout.lines, layout.lineCount);
  context_.arcs = ArcTable(area + layout.arcs, layout.arcCount);
  context_.texts = TextTable(area + layout.texts, layout.textCount);
  context_.points = PointTable(area + layout.points, layout.pointCount);
  context_.stringPool = area + layout.pool;
  context_.stringPoolLength = static_cast<std::int64_t>(layout.poolLength);
  context_.stringPoolBase = layout.poolBase;
  context_.lineCount = layout.lineCount;
  context_.arcCount = layout.arcCount;
  context_.textCount = layout.textCount;
  context_.pointCount = layout.pointCount;
}

void CJwDoc::PointLayerStatesInto(LayerStateArrays arrays) {
  layers_ = arrays;
  context_.groupVisible = arrays.groupVisible;
  context_.layerVisible = arrays.layerVisible;
  context_.groupEditable = arrays.groupEditable;
  context_.layerEditable = arrays.layerEditable;
}

void CJwDoc::AdoptSymbol(JwcReadResult& read) {
  entityArea_ = std::move(read.entityArea);
  PointTablesInto(read.layout);
  groupScale_.fill(read.symbol.scale);
  const TextKindTables kinds = SymbolTextKinds(read.symbol.scale);
  context_.textKindHalfWidth = kinds.halfWidth;
  context_.textKindHeight = kinds.height;
  context_.textKindColor = kinds.color;
  symbolGroupVisible_.fill(1);
  symbolGroupEditable_.fill(1);
  symbolLayerVisible_.fill(1);
  symbolLayerEditable_.fill(1);
  symbolGroupWriteLayer_.fill(0);
  PointLayerStatesInto({symbolGroupVisible_.data(), symbolLayerVisible_.data(), symbolGroupEditable_.data(),
                        symbolLayerEditable_.data(), symbolGroupWriteLayer_.data()});
  context_.writeGroup = 0;
  context_.isSymbol = 1;
  context_.frameRect = SymbolFrame(read.symbol);
  context_.printWindow = context_.frameRect;
  context_.SetViewWindow(context_.frameRect);
  context_.SetViewWindow(context_.frameRect);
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
  const TextKindTables kinds = DrawingTextKinds(f, unitsPerMm_);
  context_.textKindHalfWidth = kinds.halfWidth;
  context_.textKindHeight = kinds.height;
  context_.textKindColor = kinds.color;
  context_.writeGroup = WriteGroupFromCode(f.writeLayerCode);
  context_.unitsPerMm = unitsPerMm_;
  context_.isSymbol = 0;

  entityArea_ = std::move(read.entityArea);
  PointTablesInto(read.layout);
  std::uint8_t* jwcHeader = header_.data() + jwc::kContainerHeaderLength;
  const auto offsets = jwc::LayerOffsets(read.fileKind == jwc::kKindExtendedDrawing);
  PointLayerStatesInto({jwcHeader + offsets.groupVisible, jwcHeader + offsets.layerVisible,
                        jwcHeader + offsets.groupEditable, jwcHeader + offsets.layerEditable,
                        jwcHeader + offsets.groupWriteLayer});

  context_.frameRect = PaperFrame(paperUnitsLong_, paperUnitsShort_);
  context_.printWindow = context_.frameRect;
  context_.SetViewWindow(context_.frameRect);
  context_.SetViewWindow(context_.frameRect);
  context_.paperUnitsLong = paperUnitsLong_;
  context_.paperUnitsShort = paperUnitsShort_;

  if (!browseDocument_) {
    const std::uint8_t* area = entityArea_.data();
    projectItem_ =
        env_.projectTree->AddDrawingToProjectTree(pathBeingRead, {area + layout_.groupNames, jwc::kGroupNamesLength},
                                                  {area + layout_.layerNames, jwc::kLayerNamesLength});
  }
}

void CJwDoc::RefreshViews(std::uint32_t alsoChanged) {
  if (env_.embedding->IsRunningEmbedded()) modified_ = true;
  Notify(kChangeRedraw | kChangeEmbeddedPresentation | alsoChanged);
}

std::string CJwDoc::GetCaption() {
  if (!isLoaded_) return {};
  // An ordinary document shows the path it was opened under, or the path it
  // was last loaded from when the framework never opened it.
  const std::string& path = browseDocument_ || pathName_.empty() ? sourcePath_ : pathName_;
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string title = env_.codec->ToUtf8(drawingTitle_);
  title_ = title.empty() ? name : name + " (" + title + ")";
  return title_;
}

int CJwDoc::SortLineOrderStep(int command) { return lineSort_.Step(command, isLoaded_, context_.lines); }

std::string CJwDoc::GroupName(int group) const {
  if (!layout_.hasNames || entityArea_.empty() || group < 0 || group > 15) return {};
  const std::uint8_t* field = entityArea_.data() + layout_.groupNames + jwc::kGroupNameSize * group;
  return std::string(FieldText(field, jwc::kGroupNameSize));
}

std::string CJwDoc::LayerName(int layerAddress) const {
  if (!layout_.hasNames || entityArea_.empty() || layerAddress < 0 || layerAddress > 255) return {};
  const std::uint8_t* field = entityArea_.data() + layout_.layerNames + jwc::kLayerNameSize * layerAddress;
  return std::string(FieldText(field, jwc::kLayerNameSize));
}

std::string CJwDoc::TextString(std::int32_t i) const {
  if (i < 0 || i >= context_.textCount) return {};
  const JwTextRecord text = context_.texts[i];
  const std::int64_t position = std::int64_t{text.stringParagraph} * 16 + text.stringOffset - context_.stringPoolBase;
  if (position < 0 || position >= context_.stringPoolLength) return {};
  return std::string(
      FieldText(context_.stringPool + position, static_cast<std::size_t>(context_.stringPoolLength - position)));
}

}  // namespace tarvo
