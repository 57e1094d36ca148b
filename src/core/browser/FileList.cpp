#include "core/browser/FileList.h"

#include "core/browser/BrowserPaths.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/ExtensionFilter.h"
#include "core/shell/ApplicationState.h"
#include "core/views/ExternalEdit.h"

namespace tarvo {

using namespace browsertexts;

FileList::FileList(FolderNamespace& folders, BrowserHost& host, Prompts& prompts)
    : folders_(folders), host_(host), prompts_(prompts) {}

void FileList::Clear() {
  if (observer_ != nullptr) observer_->RowsAboutToBeReset();
  rows_.clear();
  folder_.clear();
  showsResults_ = false;
  if (observer_ != nullptr) observer_->RowsReset();
}

void FileList::BeginResults() {
  if (observer_ != nullptr) observer_->RowsAboutToBeReset();
  rows_.clear();
  showsResults_ = true;
  if (observer_ != nullptr) observer_->RowsReset();
}

void FileList::AddResults(std::vector<SearchHit> hits) {
  if (!showsResults_ || hits.empty()) return;
  const std::size_t first = rows_.size();
  if (observer_ != nullptr) observer_->RowsAboutToBeAppended(first, first + hits.size() - 1);
  for (SearchHit& hit : hits) {
    FileListRow row{hit.name, DisplayTextOf(hit.name), false, hit.subFolder, DisplayTextOf(hit.subFolder), {}};
    if (!hit.texts.empty()) row.foundText = std::move(hit.texts.front().text);
    rows_.push_back(std::move(row));
  }
  if (observer_ != nullptr) observer_->RowsAppended();
}

bool FileList::FillFromFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  const bool listed = folders_.List(folder, EntryKinds::Files, entries);
  const unsigned filter = host_.ExtensionFilter();
  const bool collectBrowseList = host_.BrowseMode() != kSingleBrowseMode;
  browse_.Clear();

  std::vector<FileListRow> passed;
  passed.reserve(entries.size());
  for (FolderEntry& entry : entries) {
    if (!PassesExtensionFilter(filter, entry.name)) continue;
    std::string text = DisplayTextOf(entry.name);
    passed.push_back({std::move(entry.name), std::move(text), entry.isLink});
  }
  std::vector<std::string_view> texts;
  texts.reserve(passed.size());
  for (const FileListRow& row : passed) texts.push_back(row.text);

  if (observer_ != nullptr) observer_->RowsAboutToBeReset();
  folder_ = folder;
  showsResults_ = false;
  rows_.clear();
  rows_.reserve(passed.size());
  for (std::size_t i : folders_.NameOrder(texts)) rows_.push_back(std::move(passed[i]));
  // The grid pages in the order the list shows: the order a folder lists its
  // entries in here is the file system's own (hash order), not the names'.
  if (collectBrowseList) {
    for (const FileListRow& row : rows_) browse_.Offer(JoinPath(folder, row.name));
  }
  if (observer_ != nullptr) observer_->RowsReset();
  if (collectBrowseList) host_.ShowBrowsePage(0);
  return listed;
}

std::string FileList::PathOf(std::size_t row) const {
  const FileListRow& item = rows_.at(row);
  return JoinPath(item.folder.empty() ? folder_ : JoinPath(folder_, item.folder), item.name);
}

void FileList::OnRowSelected(std::size_t row) {
  if (row >= rows_.size() || host_.BrowseMode() != kSingleBrowseMode) return;
  const std::string path = PathOf(row);
  const BrowseFileKind kind = BrowseFileKindOf(path);
  if (const auto& found = rows_[row].foundText; found && kind != BrowseFileKind::Other) {
    host_.ShowFoundText(path, *found);
    return;
  }
  switch (kind) {
    case BrowseFileKind::Container:
      host_.OpenContainer(path);
      break;
    case BrowseFileKind::Drawing:
      host_.LoadIntoBrowseWindow(path);
      break;
    case BrowseFileKind::Other:
      break;
  }
}

std::optional<std::size_t> FileList::DrawingRowNear(std::optional<std::size_t> current, int step) const {
  const long long count = static_cast<long long>(rows_.size());
  long long row = current ? static_cast<long long>(*current) : (step > 0 ? -1 : count);
  for (row += step; row >= 0 && row < count; row += step) {
    const std::size_t at = static_cast<std::size_t>(row);
    if (BrowseFileKindOf(PathOf(at)) == BrowseFileKind::Drawing) return at;
  }
  return std::nullopt;
}

void FileList::OnDoubleClick(std::size_t row) {
  if (row >= rows_.size()) return;
  const std::string path = PathOf(row);
  const AssociatedOpen open = folders_.OpenWithAssociatedProgram(path);
  switch (open.outcome) {
    case AssociatedOpen::Outcome::Started:
      break;
    case AssociatedOpen::Outcome::NotStarted:
      Show(CannotStartMessage(open), PromptIcon::Information);
      break;
    case AssociatedOpen::Outcome::NoOther:
      host_.OpenInEditMode(path);
      break;
  }
}

bool FileList::EndLabelEdit(std::size_t row, const std::string& text) {
  if (row >= rows_.size()) return false;
  FileListRow& item = rows_[row];
  // An edit that kept the text renames nothing (a name shown with
  // replacement characters keeps its real bytes).
  if (text == item.text) return false;
  if (!RenameItem(folders_, prompts_, PathOf(row), item.text, text)) return false;
  item.name = text;
  item.text = DisplayTextOf(text);
  if (observer_ != nullptr) observer_->RowChanged(row);
  return true;
}

ItemMenuOutcome FileList::RunItemCommand(std::size_t row, ItemCommand command) {
  if (row >= rows_.size()) return ItemMenuOutcome::None;
  switch (command) {
    case ItemCommand::Open:
      OnDoubleClick(row);
      return ItemMenuOutcome::None;
    case ItemCommand::Rename:
      return ItemMenuOutcome::StartLabelEdit;
    case ItemCommand::MoveToTrash:
      return MoveRowToTrash(row) ? ItemMenuOutcome::ItemRemoved : ItemMenuOutcome::None;
    case ItemCommand::CopyPath:
      folders_.CopyPathToClipboard(PathOf(row));
      return ItemMenuOutcome::None;
    case ItemCommand::ShowFolder:
      folders_.ShowFolder(rows_[row].folder.empty() ? folder_ : JoinPath(folder_, rows_[row].folder));
      return ItemMenuOutcome::None;
  }
  return ItemMenuOutcome::None;
}

bool FileList::MoveRowToTrash(std::size_t row) {
  const std::string text = rows_[row].text;
  if (prompts_.Show(QuotedMessage(text, kAskMoveToTrash), PromptButtons::YesNo, PromptIcon::Question) !=
      PromptAnswer::Yes) {
    return false;
  }
  if (!folders_.MoveToTrash(PathOf(row))) {
    Show(QuotedMessage(text, kCannotMoveToTrash), PromptIcon::Error);
    return false;
  }
  if (observer_ != nullptr) observer_->RowAboutToBeRemoved(row);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  if (observer_ != nullptr) observer_->RowRemoved();
  return true;
}

void FileList::Show(const std::string& text, PromptIcon icon) { prompts_.Show(text, PromptButtons::Ok, icon); }

}  // namespace tarvo
