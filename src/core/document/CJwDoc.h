#pragma once
// The document of one opened drawing. It reads a JWC drawing, a JWC symbol
// or a container and owns what that gives, each part under a name of its own:
// the loaded drawing (its tables shared with the passes drawing them), the
// display properties, the view windows, the print settings, the layer
// commands, the pages and what the shell knows of it. Views observe it and
// take a snapshot of it for every pass; what it asks of the frames or shows
// the user goes through the platform interfaces.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/document/DocumentExtensions.h"
#include "core/document/LayerCommands.h"
#include "core/document/LineOrderSort.h"
#include "core/document/LoadedDrawing.h"
#include "core/model/ByteSource.h"
#include "core/model/DisplayState.h"
#include "core/model/DrawingSnapshot.h"
#include "core/model/PageList.h"
#include "core/model/PrintSettings.h"
#include "core/model/ReadOutcome.h"
#include "core/model/ShellDocument.h"
#include "core/model/TextMark.h"
#include "core/model/ViewWindows.h"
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
  // The container stream of the drawing as held: its JWC data byte for byte
  // and the display state.
  std::vector<std::uint8_t> ContainerStreamBytes() const;
  // Whether the last read loaded a drawing: every command and paint asks.
  bool IsLoaded() const { return isLoaded_; }
  const ReadOutcome& LastRead() const { return lastRead_; }
  // quiet: a failed read shows no message and only records why, for a caller
  // that tells the user its own way (a browse window flipping through a
  // folder, the files of the command line listed at once).
  void SetQuietReads(bool quiet) { quietReads_ = quiet; }

  // --- its parts ---
  // What the reads loaded: kind, headers, tables, paper, names, layer states.
  const LoadedDrawing& Drawing() const { return drawing_; }
  // The display properties (what property sets apply and containers store).
  DisplayState& Display() { return display_; }
  const DisplayState& Display() const { return display_; }
  // The view window and its history, and what the last screen pass recorded.
  tarvo::ViewWindows& ViewWindows() { return viewWindows_; }
  const tarvo::ViewWindows& ViewWindows() const { return viewWindows_; }
  PrintSettings& Printing() { return printing_; }
  const PrintSettings& Printing() const { return printing_; }
  // The layer commands and the layer bars' buttons.
  LayerCommands& Layers() { return layerCommands_; }
  const LayerCommands& Layers() const { return layerCommands_; }
  // The pages (they belong to the document, not to the drawing file).
  PageList& Pages() { return pages_; }
  const PageList& Pages() const { return pages_; }
  // Paths, title, modified flag and browse role, as the shell sees them.
  ShellDocument& Shell() { return shell_; }
  const ShellDocument& Shell() const { return shell_; }

  // --- views ---
  void AddObserver(DocumentObserver* observer);
  void RemoveObserver(DocumentObserver* observer);
  // Redraws the views and the embedded presentations; alsoChanged adds the
  // flags of what else the caller changed.
  void RefreshViews(std::uint32_t alsoChanged = 0);
  // Tells the observers that the page list changed, so that it is shown again.
  void PagesChanged() { Notify(kChangePages); }
  // The document's title, which its windows show: "file (title)" or "file",
  // UTF-8; after a failed read, the name of the file that could not be read.
  std::string GetCaption() const;

  // --- what the passes draw ---
  // What a pass draws from, as it is now: the tables, and copies of the
  // display properties, the layer states and the line order. Taking it counts
  // as the pass that follows: from then on the first paint after the read is
  // done. The copies are made on the caller's thread; the snapshot may then
  // go to any other.
  DrawingSnapshot SnapshotForPass();
  bool FirstPaintDone() const { return firstPaintDone_; }
  // A screen pass ran out of memory and left its view empty: the user is told.
  void ReportPictureOutOfMemory();
  // One bounded step of sorting the lines longest first (LineOrderSort's commands).
  int SortLineOrderStep(int command);
  const UninitializedVector<std::int32_t>& LineOrder() const { return lineSort_.Order(); }

  // The text a search found, which the views outline; none again after the
  // next read. Setting it redraws the views.
  void MarkFoundText(std::optional<TextMark> mark);
  const std::optional<TextMark>& FoundTextMark() const { return foundTextMark_; }

  // The property set the document was given at creation, which the draw
  // property dialog starts from.
  const std::string& DefaultPropertySetName() const { return defaultPropertySetName_; }
  void SetDefaultPropertySetName(std::string name) { defaultPropertySetName_ = std::move(name); }

 private:
  // Reads a container's "Contents" stream or a plain file's bytes into the
  // model; false when the file could not be read at all (the user was told).
  // asSource: the path becomes the source path.
  bool ReadFile(const std::string& path, bool asSource);
  void Notify(std::uint32_t changes);
  template <typename Hook>
  void ForEachExtension(Hook hook) {
    for (DocumentExtensions* extension : env_.extensions) hook(*extension);
  }
  std::string StoredContainerPath() const;
  // Remembers why the read failed and, unless reads are quiet, shows message.
  void ReadFailed(ReadProblem problem, std::string reason, const std::string& message);
  void CannotOpen(const std::string& path, FileProblem problem);

  DocumentEnvironment env_;
  DisplayState display_;
  LoadedDrawing drawing_;
  tarvo::ViewWindows viewWindows_{display_};
  PrintSettings printing_;
  LayerCommands layerCommands_;
  PageList pages_;
  ShellDocument shell_;
  ReadOutcome lastRead_;
  bool quietReads_ = false;
  bool isLoaded_ = false;
  std::optional<TextMark> foundTextMark_;
  bool firstPaintDone_ = false;
  LineOrderSort lineSort_;
  bool hasLineOrder_ = false;
  ProjectTreeItem projectItem_ = 0;
  std::string defaultPropertySetName_;
  std::vector<DocumentObserver*> observers_;
};

}  // namespace tarvo
