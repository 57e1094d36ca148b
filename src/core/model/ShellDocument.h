#pragma once
// A document as the shell's windows and commands see it: whether it fills a
// browse window (fixed for its life), the path the framework opened it under,
// the file it was last loaded from and whether it changed since it was last
// written. Paths are UTF-8.
#include <string>

namespace tarvo {

class ShellDocument {
 public:
  explicit ShellDocument(bool browseDocument) : browseDocument_(browseDocument) {}

  bool IsBrowseDocument() const { return browseDocument_; }
  const std::string& PathName() const { return pathName_; }
  void SetPathName(std::string path) { pathName_ = std::move(path); }
  const std::string& SourcePath() const { return sourcePath_; }
  void SetSourcePath(std::string path) { sourcePath_ = std::move(path); }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // The path a caption names: a browse document shows the file it was loaded
  // from; an ordinary one the path it was opened under, or the file it was
  // loaded from when the framework never opened it.
  const std::string& CaptionPath() const;
  // The drawing was cleared: no source path.
  void Cleared();

 private:
  bool browseDocument_;
  std::string pathName_;
  std::string sourcePath_;
  bool modified_ = false;
};

}  // namespace tarvo
