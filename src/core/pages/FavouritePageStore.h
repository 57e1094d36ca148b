#pragma once
// The favourite page sets: each is a ".BPD" file in one folder (made on
// first use), listed through an ordered file folder. Saving (kAddFavouritePages) writes a
// document's pages after the base page; loading (kFavouritePageSetFirst + i) replaces its
// pages with a set's, Shift deletes the set instead. The name of the set
// loaded last is the name offered when saving, for the program's run.
#include <optional>
#include <string>
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/pages/PageSetFile.h"
#include "core/platform/FileFolder.h"
#include "core/platform/PageDialogs.h"
#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"
#include "core/shell/COrderedFileFolder.h"

namespace tarvo {

inline constexpr char kPageSetExtension[] = ".BPD";

// The common load steps: the base page's states come back, the list is
// emptied, the base page is taken from the states now in effect, the read
// pages follow it and the base page is applied.
void ReplacePages(CJwDoc& doc, std::vector<Page> pages, bool refresh);

// Organising: gives set i of list the new name (Shift-JIS); the message that
// says why not, or null when the set was renamed.
const char* RenameFavouriteSet(COrderedFileFolder& list, int i, const std::string& newName, const TextCodec& codec);

class FavouritePageStore {
 public:
  // folder: UTF-8 path of the sets' folder.
  FavouritePageStore(std::string folder, FileFolder& files, const TextCodec& codec)
      : folder_(std::move(folder)), files_(files), codec_(codec) {}

  const std::string& Folder() const { return folder_; }
  FileFolder& Files() { return files_; }
  const TextCodec& Codec() const { return codec_; }
  // Opens list on the sets' folder, making the folder first when it is missing.
  bool OpenSetList(COrderedFileFolder& list);
  // The names (Shift-JIS) of the first 20 sets, in the folder's order: the
  // favourites menu.
  std::vector<std::string> MenuNames();

  const std::string& CurrentFavouriteName() const { return currentFavouriteName_; }

  // kAddFavouritePages: enabled when the document has more than one page.
  static CommandState SaveState(const CJwDoc* doc);
  void SaveAsSet(CJwDoc& doc, Prompts& prompts, PageDialogs& dialogs);
  // kFavouritePageSetFirst + index.
  void LoadSet(CJwDoc& doc, int index, bool shiftHeld, Prompts& prompts);
  // The set named in a drawing's "$$BestPage" text: nothing, and no message,
  // when the name cannot be a file name here or its file does not open.
  void LoadNamedSet(CJwDoc& doc, const std::string& name, Prompts& prompts);
  // A set file named by the user (batch work); false when it cannot be read.
  bool LoadSetFile(CJwDoc& doc, const std::string& path, Prompts& prompts);

 private:
  // Reads the file into the document's pages; a damaged file keeps the pages
  // before the damage and says so. True when the file was read whole.
  bool LoadPages(CJwDoc& doc, const std::string& path, ByteSource& file, Prompts& prompts);
  std::optional<std::string> AskSetName(const COrderedFileFolder& list, Prompts& prompts, PageDialogs& dialogs);

  std::string folder_;
  FileFolder& files_;
  const TextCodec& codec_;
  std::string currentFavouriteName_;  // Shift-JIS
};

}  // namespace tarvo
