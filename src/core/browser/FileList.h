#pragma once
// The file list: the files of the folder chosen in the folder tree (never its
// sub-folders) that pass the extension filter, sorted by name; and what
// selecting, double-clicking, renaming and the item menu do with a row.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/BrowseList.h"
#include "core/browser/BrowserHost.h"
#include "core/browser/FolderSearch.h"
#include "core/browser/ItemCommands.h"
#include "core/platform/FolderNamespace.h"
#include "core/platform/Prompts.h"

namespace tarvo {

struct FileListRow {
  std::string name;  // the stored bytes
  std::string text;  // UTF-8, shown
  bool isLink = false;
  // A search result: the folder below the listed one that the file is in
  // ("" for the listed folder itself), shown as text, and the first text
  // found in it, which selecting the row zooms to.
  std::string folder;
  std::string folderText;
  std::optional<DrawingText> foundText;
};

// Told before and after the rows change, so that a view can follow.
class FileListObserver {
 public:
  virtual ~FileListObserver() = default;
  virtual void RowsAboutToBeReset() = 0;
  virtual void RowsReset() = 0;
  virtual void RowAboutToBeRemoved(std::size_t row) = 0;
  virtual void RowRemoved() = 0;
  virtual void RowChanged(std::size_t row) = 0;
  virtual void RowsAboutToBeAppended(std::size_t first, std::size_t last) = 0;
  virtual void RowsAppended() = 0;
};

class FileList {
 public:
  FileList(FolderNamespace& folders, BrowserHost& host, Prompts& prompts);

  void SetObserver(FileListObserver* observer) { observer_ = observer; }

  // Lists folder anew. False when it cannot be read (the list is then empty,
  // or holds what was read).
  bool FillFromFolder(const std::string& folder);
  void Clear();
  // Search results take the rows' place: BeginResults empties the list and
  // AddResults appends drawings as they are found, until the next fill.
  void BeginResults();
  void AddResults(std::vector<SearchHit> hits);
  bool ShowsResults() const { return showsResults_; }
  // The extension filter the rows are listed by.
  unsigned ExtensionFilter() const { return host_.ExtensionFilter(); }

  const std::string& Folder() const { return folder_; }
  const std::vector<FileListRow>& Rows() const { return rows_; }
  std::string PathOf(std::size_t row) const;
  BrowseList& Browse() { return browse_; }

  // A row became selected: in single browse a drawing shows in the browse
  // window and a container opens as an ordinary document.
  void OnRowSelected(std::size_t row);
  // The row of the next (step +1) or previous (-1) drawing after current
  // (before the first row when current is none): what single browse shows
  // next. Nothing at either end.
  std::optional<std::size_t> DrawingRowNear(std::optional<std::size_t> current, int step) const;
  // Opens the file with its associated program; in an ordinary window here
  // when that is this program, or none.
  void OnDoubleClick(std::size_t row);
  // The label edit ended with text (UTF-8). True when the file now has that name.
  bool EndLabelEdit(std::size_t row, const std::string& text);
  ItemMenuOutcome RunItemCommand(std::size_t row, ItemCommand command);

 private:
  bool MoveRowToTrash(std::size_t row);
  void Show(const std::string& text, PromptIcon icon);

  FolderNamespace& folders_;
  BrowserHost& host_;
  Prompts& prompts_;
  FileListObserver* observer_ = nullptr;
  std::string folder_;
  std::vector<FileListRow> rows_;
  bool showsResults_ = false;
  BrowseList browse_;
};

}  // namespace tarvo
