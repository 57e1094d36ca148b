#include "core/shell/COrderedFileFolder.h"

#include "core/model/ShiftJis.h"
#include "core/shell/FileNameCheck.h"

namespace tarvo {

COrderedFileFolder::~COrderedFileFolder() { order_.Write(files_); }

bool COrderedFileFolder::Open(const std::string& folder, const std::string& extension) {
  folder_ = folder;
  extension_ = UpperSingleByteLetters(extension);
  fileNames_.clear();
  const std::optional<std::vector<std::string>> listed = files_.ListFiles(folder_);
  if (!listed) return false;
  order_.Load(files_, folder_ + "/" + kOrderFileName);
  for (const std::string& file : *listed) {
    if (file.size() < extension_.size() ||
        UpperSingleByteLetters(file.substr(file.size() - extension_.size())) != extension_) {
      continue;
    }
    // A name without a Shift-JIS form that converts back, or one that could
    // not be a file name here, stays out of the list.
    const std::optional<std::string> name = ShiftJisNameOf(file.substr(0, file.size() - extension_.size()), codec_);
    if (!name || FileNameFor(folder_, *name, extension_, codec_).problem != FileNameProblem::None) continue;
    if (fileNames_.emplace(*name, file).second) order_.Add(*name);
  }
  order_.Prune();
  return true;
}

std::string COrderedFileFolder::NameAt(int i) const {
  return InRange(i) ? order_.Entries()[static_cast<std::size_t>(i)].name : std::string();
}

std::string COrderedFileFolder::FullPath(int i) const {
  if (!InRange(i)) return {};
  const auto file = fileNames_.find(order_.Entries()[static_cast<std::size_t>(i)].name);
  return file != fileNames_.end() ? folder_ + "/" + file->second : std::string();
}

int COrderedFileFolder::Delete(int i) {
  if (!InRange(i)) return 1;
  const std::string path = FullPath(i);
  if (path.empty() || !files_.DeleteFile(path)) return 1;
  fileNames_.erase(NameAt(i));
  order_.Remove(static_cast<std::size_t>(i));
  return 0;
}

int COrderedFileFolder::Rename(int i, const std::string& newName) {
  if (!InRange(i)) return 1;
  const FileNameInFolder target = FileNameFor(folder_, newName, extension_, codec_);
  const std::string path = FullPath(i);
  if (target.problem != FileNameProblem::None || path.empty() || !files_.RenameFile(path, target.path)) return 1;
  fileNames_.erase(NameAt(i));
  fileNames_[newName] = target.path.substr(folder_.size() + 1);
  order_.Set(static_cast<std::size_t>(i), newName);
  return 0;
}

void COrderedFileFolder::Swap(int i, int j) {
  if (InRange(i) && InRange(j)) order_.Swap(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
}

}  // namespace tarvo
