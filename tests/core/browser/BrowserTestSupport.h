#pragma once
// A folder tree and file list over the in-memory file system, with a host
// that records which windows the list asked for.
#include <string>
#include <vector>

#include "core/browser/FileList.h"
#include "core/browser/FolderTree.h"
#include "fixtures/FakeFolderNamespace.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo::testing {

class RecordingHost : public BrowserHost {
 public:
  int BrowseMode() const override { return browseMode; }
  unsigned ExtensionFilter() const override { return filter; }
  void LoadIntoBrowseWindow(const std::string& path) override { loaded.push_back(path); }
  void ShowFoundText(const std::string& path, const DrawingText& text) override {
    loaded.push_back(path);
    foundTexts.push_back(text.string);
  }
  void OpenContainer(const std::string& path) override { containers.push_back(path); }
  void ShowBrowsePage(int step) override { pagesShown.push_back(step); }
  void OpenInEditMode(const std::string& path) override { editMode.push_back(path); }

  int browseMode = 0;
  unsigned filter = 1;
  std::vector<std::string> loaded, containers, editMode;
  std::vector<std::string> foundTexts;  // the strings of the texts shown found, in order
  std::vector<int> pagesShown;
};

struct Browser {
  fixtures::FakeFolderNamespace folders;
  RecordingHost host;
  fixtures::ScriptedPrompts prompts;
  FileList list{folders, host, prompts};
  FolderTree tree{folders, list, prompts};

  std::vector<std::string> RowTexts() const {
    std::vector<std::string> texts;
    for (const FileListRow& row : list.Rows()) texts.push_back(row.text);
    return texts;
  }
  std::vector<std::string> ChildTexts(const FolderTreeItem& item) const {
    std::vector<std::string> texts;
    for (const auto& child : item.Children()) texts.push_back(child->Text());
    return texts;
  }
  std::string CurrentPath() const { return tree.Current() != nullptr ? tree.Current()->Path() : "(none)"; }
};

}  // namespace tarvo::testing
