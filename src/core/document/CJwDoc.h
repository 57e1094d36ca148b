#pragma once
// The document of one opened drawing: it owns the drawing read from a JWC
// drawing, a JWC symbol or a container (its tables, shared with the passes
// drawing them), its display properties, view and print windows, and its
// layer states. Views observe it and take a snapshot of it for every pass;
// what it asks of the frames or shows the user goes through the platform
// interfaces.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/document/DocumentExtensions.h"
#include "core/document/JwcFormat.h"
#include "core/document/JwcReader.h"
#include "core/document/LayerStates.h"
#include "core/document/LineOrderSort.h"
#include "core/document/StatusPanes.h"
#include "core/model/ByteSource.h"
#include "core/model/DisplayState.h"
#include "core/model/DrawingSnapshot.h"
#include "core/model/DrawingTables.h"
#include "core/model/PageList.h"
#include "core/model/PrintSettings.h"
#include "core/platform/CompoundFile.h"
#include "core/platform/DocumentObserver.h"
#include "core/platform/FileAccess.h"
#include "core/platform/FrameServices.h"
#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// The services a document works through; all are required and must outlive
// the document. The extensions act in their order.
struct DocumentEnvironment {
  MainWindowCommands* commands = nullptr;
  ProjectTree* projectTree = nullptr;
  LayerBarDisplay* layerBars = nullptr;
  const EmbeddingState* embedding = nullptr;
  Prompts* prompts = nullptr;
  CompoundFile* compoundFiles = nullptr;
  const TextCodec* codec = nullptr;
  FileAccess* files = nullptr;
  std::vector<DocumentExtensions*> extensions;
};

// Why the last read left the document empty.
enum class ReadProblem {
  None,
  CannotOpen,   // the file could not be opened (the user was told why)
  NotADrawing,  // no drawing, symbol or container signature: nothing was said
  Damaged,      // damaged drawing or container (the user was told)
  OutOfMemory,  // the drawing did not fit in memory (the user was told)
};

struct CommandState {
  bool enabled = false;
  bool checked = false;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

class CJwDoc {
 public:
  // browseDocument: the document fills a browse window (fixed for its life).
  // shiftKeyDown: the Shift key was held, so no default property set is applied.
  CJwDoc(const DocumentEnvironment& environment, bool browseDocument, bool shiftKeyDown);
  ~CJwDoc();
  CJwDoc(const CJwDoc&) = delete;
  CJwDoc& operator=(const CJwDoc&) = delete;

  // --- loading and saving ---
  // Reads a drawing file for browsing: a plain one, or a container's drawing
  // as stored (its display state included).
  bool LoadFile(const std::string& path);
  // Opens a file as the document framework does: a container's "Contents"
  // stream, or the bytes of a plain file.
  bool OnOpenDocument(const std::string& path);
  // Writes a container file of the drawing through the safe write path.
  WriteResult OnSaveDocument(const std::string& path, const WriteRequest& request = {});
  // Reads the source into the model; the steps of a read, in order.
  bool ReadDrawing(ByteSource& source, const std::string& pathBeingRead);
  void ClearDrawing();

  // The container stream and the plain JWC bytes of the drawing as held.
  std::vector<std::uint8_t> ContainerStreamBytes() const;
  std::vector<std::uint8_t> PlainJwcBytes() const;

  // --- views ---
  void AddObserver(DocumentObserver* observer);
  void RemoveObserver(DocumentObserver* observer);
  // Redraws the views and the embedded presentations; alsoChanged adds the
  // flags of what else the caller changed.
  void RefreshViews(std::uint32_t alsoChanged = 0);
  // The document's title, which its window shows: "file (title)" or "file",
  // UTF-8; after a failed read, the name of the file that could not be read.
  std::string GetCaption() const;
  int SortLineOrderStep(int command);
  bool IsBrowseDocument() const { return browseDocument_; }

  // --- layer commands and their bars ---
  // pressed: the mouse button that pressed the bar button (right makes the
  // group or layer the write one).
  void OnLayerGroupCommand(int commandId, MouseButton pressed);
  void OnLayerCommand(int commandId, MouseButton pressed);
  void OnAllLayerGroupsCommand();
  void OnAllLayersCommand();
  CommandState UpdateLayerCommand(int commandId) const;
  void RefreshGroupBar();
  void RefreshLayerBar();
  PaneUpdate UpdateScalePane() const;
  PaneUpdate UpdateOutputZoomPane() const;

  // --- what the passes draw ---
  // The display properties (what property sets apply and containers store).
  DisplayState& Display() { return display_; }
  const DisplayState& Display() const { return display_; }
  // The drawing of the last read (empty tables before the first one).
  const DrawingTables& Drawing() const { return *drawing_; }
  // What a pass draws from, as it is now: the tables, and copies of the
  // display properties, the layer states and the line order. Taking it counts
  // as the pass that follows: from then on the first paint after the read is
  // done. The copies are made on the caller's thread; the snapshot may then
  // go to any other.
  DrawingSnapshot SnapshotForPass();
  // What a screen pass recorded: its client area in logical units (stored
  // with the display state) and its clip window, which the embedded item
  // draws with.
  void NoteScreenPass(const ClientRect& clientRect, const DrawingWindow& clipWindow);
  const DrawingWindow& LastScreenClip() const { return lastScreenClip_; }
  // A screen pass ran out of memory and left its view empty: the user is told.
  void ReportPictureOutOfMemory();
  bool FirstPaintDone() const { return firstPaintDone_; }

  // --- view and print windows ---
  const DrawingWindow& ViewWindow() const { return display_.viewWindow; }
  const DrawingWindow& PreviousWindow() const { return previousWindow_; }
  // previousWindow := viewWindow; viewWindow := w.
  void SetViewWindow(const DrawingWindow& w);
  // Returns the previous window and stores the current view window in it.
  DrawingWindow TakePreviousWindow();
  PrintSettings& Printing() { return printing_; }
  const PrintSettings& Printing() const { return printing_; }

  // --- the model ---
  const LayerStateArrays& LayerStates() const { return layers_; }
  std::int32_t WriteGroup() const { return display_.writeGroup; }
  bool IsLoaded() const { return isLoaded_; }
  ReadProblem LastReadProblem() const { return readProblem_; }
  // Why the last read failed, in a few words without the path (UTF-8), and
  // the file it was reading; both empty unless a read failed.
  const std::string& LastReadReason() const { return readReason_; }
  const std::string& LastReadPath() const { return readPath_; }
  // quiet: a failed read shows no message and only records why, for a caller
  // that tells the user its own way (a browse window flipping through a
  // folder, the files of the command line listed at once).
  void SetQuietReads(bool quiet) { quietReads_ = quiet; }
  std::int32_t FileKind() const { return fileKind_; }
  bool IsContainer() const { return isContainer_; }
  bool IsSymbol() const { return isSymbol_; }
  bool IsStateComplete() const { return stateComplete_; }
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified) { modified_ = modified; }
  const std::string& SourcePath() const { return sourcePath_; }
  const std::string& PathName() const { return pathName_; }
  const std::string& DrawingTitle() const { return drawingTitle_; }  // Shift-JIS
  std::size_t JwcHeaderLength() const { return jwcHeaderLength_; }
  const std::uint8_t* JwcHeader() const { return header_.data() + jwc::kContainerHeaderLength; }
  const ByteBuffer& EntityArea() const { return *drawing_->entityArea; }
  std::int32_t PaperCode() const { return paperCode_; }
  std::int32_t PaperUnitsLong() const { return paperUnitsLong_; }
  std::int32_t PaperUnitsShort() const { return paperUnitsShort_; }
  double UnitsPerMm() const { return unitsPerMm_; }
  double TenthMmPerUnit() const { return tenthMmPerUnit_; }
  const std::array<double, 16>& GroupScale() const { return groupScale_; }
  const DrawingWindow& FrameRect() const { return drawing_->frameRect; }
  // Names as Shift-JIS bytes without padding; empty for a symbol.
  std::string GroupName(int group) const;
  std::string LayerName(int layerAddress) const;
  // The Shift-JIS string of text record i; empty when its address lies outside the pool.
  std::string TextString(std::int32_t i) const;
  const UninitializedVector<std::int32_t>& LineOrder() const { return lineSort_.Order(); }
  ProjectTreeItem ProjectItem() const { return projectItem_; }
  const std::string& DefaultPropertySetName() const { return defaultPropertySetName_; }
  void SetDefaultPropertySetName(std::string name) { defaultPropertySetName_ = std::move(name); }

  // --- pages (they belong to the document, not to the drawing file) ---
  PageList& Pages() { return pages_; }
  const PageList& Pages() const { return pages_; }
  // Tells the observers that the page list changed, so that it is shown again.
  void PagesChanged() { Notify(kChangePages); }

 private:
  // Reads a container's "Contents" stream or a plain file's bytes into the
  // model; false when the file could not be read at all (the user was told).
  // asSource: the path becomes the source path.
  bool ReadFile(const std::string& path, bool asSource);
  void AdoptDrawing(JwcReadResult& read, const std::string& pathBeingRead);
  void AdoptSymbol(JwcReadResult& read);
  // New tables over the read's entity area, carrying over what a symbol
  // does not set.
  std::shared_ptr<DrawingTables> TablesOver(JwcReadResult& read);
  // A drawing just read shows and prints its whole frame.
  void StartAtFrame();
  void Notify(std::uint32_t changes);
  void FinishLayerCommand();
  template <typename Hook>
  void ForEachExtension(Hook hook) {
    for (DocumentExtensions* extension : env_.extensions) hook(*extension);
  }
  std::string StoredContainerPath() const;
  // Remembers why the read failed and, unless reads are quiet, shows message.
  void ReadFailed(ReadProblem problem, std::string reason, const std::string& message);
  void CannotOpen(const std::string& path, FileProblem problem);

  DocumentEnvironment env_;
  bool browseDocument_;
  DisplayState display_;
  std::shared_ptr<const DrawingTables> drawing_;
  DrawingWindow previousWindow_;
  DrawingWindow lastScreenClip_;
  PrintSettings printing_;
  bool firstPaintDone_ = false;
  std::array<std::uint8_t, jwc::kHeaderBufferLength> header_{};
  std::size_t jwcHeaderLength_ = 0;
  EntityLayout layout_;
  LineOrderSort lineSort_;
  bool hasLineOrder_ = false;
  std::array<double, 16> groupScale_{};
  std::int32_t paperCode_ = 3;
  std::int32_t paperUnitsLong_ = 518;
  std::int32_t paperUnitsShort_ = 368;
  double unitsPerMm_ = 518.0 / 420.0;
  double tenthMmPerUnit_ = 420.0 / 518.0 * 10.0;
  LayerStateArrays layers_;
  // A symbol's own layer states (a drawing keeps them in its header).
  std::array<std::uint8_t, 16> symbolGroupVisible_{}, symbolGroupEditable_{}, symbolGroupWriteLayer_{};
  std::array<std::uint8_t, 256> symbolLayerVisible_{}, symbolLayerEditable_{};
  std::int32_t fileKind_ = 0;
  bool isContainer_ = false;
  bool isSymbol_ = false;
  bool isLoaded_ = false;
  bool stateComplete_ = true;
  bool modified_ = false;
  std::string sourcePath_;
  std::string pathName_;
  std::string drawingTitle_;
  ReadProblem readProblem_ = ReadProblem::None;
  std::string readReason_, readPath_;
  bool quietReads_ = false;
  ProjectTreeItem projectItem_ = 0;
  std::string defaultPropertySetName_;
  PageList pages_;
  std::vector<DocumentObserver*> observers_;
};

}  // namespace tarvo
