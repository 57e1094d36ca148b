#include "core/pages/FavouritePageStore.h"

#include "core/model/ShiftJis.h"
#include "core/pages/DocumentPages.h"
#include "core/pages/PageTexts.h"
#include "core/pages/SetNameMessages.h"
#include "core/shell/FileNameCheck.h"

namespace tarvo {
namespace {

// The set whose name equals name when single-byte letters are compared
// without case, or -1.
int MatchingSet(const COrderedFileFolder& list, const std::string& name) {
  const std::string upper = UpperSingleByteLetters(name);
  for (int i = 0; i < list.Count(); ++i) {
    if (UpperSingleByteLetters(list.NameAt(i)) == upper) return i;
  }
  return -1;
}

}  // namespace

void ReplacePages(CJwDoc& doc, std::vector<Page> pages, bool refresh) {
  ApplyPage(doc, 0, refresh);
  doc.Pages().Clear();
  // Forced: a drawing's own text names a set while it is still being read.
  EnsureBasePage(doc, true);
  for (Page& page : pages) doc.Pages().Append(std::move(page));
  ApplyPage(doc, 0, refresh);
}

const char* RenameFavouriteSet(COrderedFileFolder& list, int i, const std::string& newName, const TextCodec& codec) {
  const FileNameProblem problem = FileNameFor(list.Folder(), newName, list.Extension(), codec).problem;
  if (problem != FileNameProblem::None) return SetNameMessage(problem);
  return list.Rename(i, newName) == 0 ? nullptr : pagetexts::kCannotRename;
}

bool FavouritePageStore::OpenSetList(COrderedFileFolder& list) {
  files_.MakeFolder(folder_);
  return list.Open(folder_, kPageSetExtension);
}

std::vector<std::string> FavouritePageStore::MenuNames() {
  COrderedFileFolder list(files_, codec_);
  OpenSetList(list);
  std::vector<std::string> names;
  for (int i = 0; i < list.Count() && i < pagetexts::kMaximumSets; ++i) names.push_back(list.NameAt(i));
  return names;
}

CommandState FavouritePageStore::SaveState(const CJwDoc* doc) {
  return {doc != nullptr && doc->Pages().Count() > 1, false};
}

std::optional<std::string> FavouritePageStore::AskSetName(const COrderedFileFolder& list, Prompts& prompts,
                                                          PageDialogs& dialogs) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(codec_.ToUtf8(list.NameAt(i)));
  std::string entered = codec_.ToUtf8(currentFavouriteName_);
  for (;;) {
    const std::optional<std::string> answer = dialogs.AskFavouriteName(entered, names);
    if (!answer) return std::nullopt;
    entered = *answer;
    if (entered.empty()) continue;
    const std::string name = codec_.FromUtf8(entered);
    const FileNameProblem problem = FileNameFor(folder_, name, kPageSetExtension, codec_).problem;
    if (problem != FileNameProblem::None) {
      prompts.Show(SetNameMessage(problem), PromptButtons::Ok, PromptIcon::Warning);
      continue;
    }
    if (MatchingSet(list, name) >= 0 && prompts.Show(entered + pagetexts::kOverwriteSuffix, PromptButtons::YesNo,
                                                     PromptIcon::Question) != PromptAnswer::Yes) {
      continue;
    }
    return name;
  }
}

void FavouritePageStore::SaveAsSet(CJwDoc& doc, Prompts& prompts, PageDialogs& dialogs) {
  if (!SaveState(&doc).enabled) return;
  COrderedFileFolder list(files_, codec_);
  OpenSetList(list);
  if (list.Count() >= pagetexts::kMaximumSets) {
    prompts.Show(pagetexts::kTooManySets, PromptButtons::Ok, PromptIcon::Error);
    return;
  }
  // A set that could not be read back whole is not written.
  if (!PageSetFits(doc.Pages().Pages())) {
    prompts.Show(pagetexts::kSetTooLarge, PromptButtons::Ok, PromptIcon::Error);
    return;
  }
  const std::optional<std::string> name = AskSetName(list, prompts, dialogs);
  if (!name) return;
  // A set whose name differs only in the case of its letters is replaced in
  // its own file, as on a file system that ignores case: the set keeps its
  // name and its place in the order.
  const int matching = MatchingSet(list, *name);
  const std::string path =
      matching >= 0 ? list.FullPath(matching) : FileNameFor(folder_, *name, kPageSetExtension, codec_).path;
  if (!files_.WriteFile(path, WritePageSet(doc.Pages().Pages()))) {
    prompts.Show(pagetexts::kCannotSave, PromptButtons::Ok, PromptIcon::Error);
  }
}

void FavouritePageStore::LoadSet(CJwDoc& doc, int index, bool shiftHeld, Prompts& prompts) {
  if (!doc.IsLoaded()) {
    prompts.Show(pagetexts::kCannotLoadText, PromptButtons::Ok, PromptIcon::Warning, pagetexts::kCannotLoadCaption);
    return;
  }
  COrderedFileFolder list(files_, codec_);
  OpenSetList(list);
  if (index < 0 || index >= list.Count() || index >= pagetexts::kMaximumSets) return;
  const std::string name = list.NameAt(index);
  if (shiftHeld) {
    if (prompts.Show(codec_.ToUtf8(name) + pagetexts::kDeleteSetSuffix, PromptButtons::OkCancel, PromptIcon::Warning,
                     pagetexts::kDeleteSetCaption) == PromptAnswer::Ok &&
        list.Delete(index) != 0) {
      prompts.Show(pagetexts::kCannotDeleteSet, PromptButtons::Ok, PromptIcon::Error);
    }
    return;
  }
  const std::string path = list.FullPath(index);
  const std::unique_ptr<ByteSource> file = files_.OpenFile(path);
  if (!file) {
    prompts.Show(pagetexts::kCannotRead, PromptButtons::Ok, PromptIcon::Error);
    return;
  }
  if (LoadPages(doc, path, *file, prompts)) currentFavouriteName_ = name;
}

void FavouritePageStore::LoadNamedSet(CJwDoc& doc, const std::string& name, Prompts& prompts) {
  const FileNameInFolder file = FileNameFor(folder_, name, kPageSetExtension, codec_);
  if (file.problem != FileNameProblem::None) return;
  const std::unique_ptr<ByteSource> opened = files_.OpenFile(file.path);
  if (!opened) return;
  if (LoadPages(doc, file.path, *opened, prompts)) currentFavouriteName_ = name;
}

bool FavouritePageStore::LoadSetFile(CJwDoc& doc, const std::string& path, Prompts& prompts) {
  const std::unique_ptr<ByteSource> file = files_.OpenFile(path);
  if (!file) return false;
  LoadPages(doc, path, *file, prompts);
  return true;
}

bool FavouritePageStore::LoadPages(CJwDoc& doc, const std::string& path, ByteSource& file, Prompts& prompts) {
  PageSetRead read = ReadPageSet(file);
  ReplacePages(doc, std::move(read.pages), true);
  doc.PagesChanged();
  if (!read.complete) prompts.Show(pagetexts::kDamagedSet + path, PromptButtons::Ok, PromptIcon::Warning);
  return read.complete;
}

}  // namespace tarvo
