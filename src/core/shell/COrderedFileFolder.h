#pragma once
// The files of one folder that carry one extension, as names in the order the
// user chose, kept in the folder's order file. New files join at the end,
// files that went drop out. Deleting, renaming and swapping act on the files
// and the order; the order file is written when the object goes. Made for
// one use (a menu, a dialog, a load or save) and opened once.
#include <map>
#include <string>

#include "core/platform/FileFolder.h"
#include "core/platform/TextCodec.h"
#include "core/shell/CHintOrderList.h"

namespace tarvo {

class COrderedFileFolder {
 public:
  COrderedFileFolder(FileFolder& files, const TextCodec& codec) : files_(files), codec_(codec) {}
  ~COrderedFileFolder();
  COrderedFileFolder(const COrderedFileFolder&) = delete;
  COrderedFileFolder& operator=(const COrderedFileFolder&) = delete;

  // folder is a UTF-8 path; extension (".BPD") is compared without regard to
  // the case of its letters. Lists the folder's files with the extension in
  // the order file's order; false, an empty list and no order file written
  // when the folder cannot be listed.
  bool Open(const std::string& folder, const std::string& extension);

  int Count() const { return static_cast<int>(order_.Entries().size()); }
  // The entry's name (Shift-JIS); empty for an index outside the list.
  std::string NameAt(int i) const;
  // The UTF-8 path of the entry's file; empty for an index outside the list.
  std::string FullPath(int i) const;
  // 0 on success, non-zero otherwise; the list changes only on success.
  int Delete(int i);
  // Gives the entry's file the new name (Shift-JIS); non-zero, nothing
  // changed, when the name cannot be a file name here or the rename fails.
  int Rename(int i, const std::string& newName);
  void Swap(int i, int j);

  const std::string& Folder() const { return folder_; }
  const std::string& Extension() const { return extension_; }

 private:
  bool InRange(int i) const { return i >= 0 && i < Count(); }

  FileFolder& files_;
  const TextCodec& codec_;
  std::string folder_;
  std::string extension_;
  CHintOrderList order_;
  // The file each listed name came from: its extension may differ from the
  // upper-cased one in case, and file names here are case-sensitive.
  std::map<std::string, std::string> fileNames_;
};

}  // namespace tarvo
