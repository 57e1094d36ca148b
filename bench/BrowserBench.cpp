// The browser's listing speed, in one run against a plain walk of the same
// folder:
//   - filling the file list from a folder of 20,000 files, half of them
//     drawings, with the JWC filter (goal: at most 3 x the walk of the folder
//     with std::filesystem::directory_iterator, and under 300 ms), in the core
//     and in the list widget until its rows are painted;
//   - expanding a folder tree item with 2,000 sub-folders (goal: under 150 ms),
//     in the core and in the tree widget.
//
//   tarvo-bench-browser [--keep FOLDER]
#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/browser/FileList.h"
#include "core/browser/FolderTree.h"
#include "fixtures/ScriptedPrompts.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CShellFolderTree.h"
#include "gui/browser/FolderTreeModel.h"
#include "platform/FileSystemNamespace.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 20'000;
constexpr int kSubFolders = 2'000;
constexpr int kRuns = 7;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

template <typename Prepare, typename Measure>
double Best(Prepare prepare, Measure measure) {
  double best = 1e12;
  for (int i = 0; i < kRuns; ++i) {
    prepare();
    const auto start = Clock::now();
    measure();
    best = std::min(best, Milliseconds(start));
  }
  return best;
}

class JwcSingleBrowse : public tarvo::BrowserHost {
 public:
  int BrowseMode() const override { return 0; }
  unsigned ExtensionFilter() const override { return tarvo::kFilterJwc; }
  void LoadIntoBrowseWindow(const std::string&) override {}
  void ShowFoundText(const std::string&, const tarvo::DrawingText&) override {}
  void OpenContainer(const std::string&) override {}
  void ShowBrowsePage(int) override {}
  void OpenInEditMode(const std::string&) override {}
};

// Names as a drawing folder holds them: drawings and the files beside them.
void MakeFolders(const fs::path& root) {
  fs::create_directories(root / "files");
  for (int i = 0; i < kFiles; ++i) {
    const std::string number = std::to_string(100000 + i).substr(1);
    const std::string name = i % 2 == 0 ? "図面-" + number + ".jwc" : "memo " + number + (i % 4 == 1 ? ".txt" : ".pdf");
    std::ofstream(root / "files" / name) << 'x';
  }
  fs::create_directories(root / "folders");
  for (int i = 0; i < kSubFolders; ++i) fs::create_directory(root / "folders" / ("現場 " + std::to_string(i)));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const bool keep = argc == 3 && std::string(argv[1]) == "--keep";
  const fs::path root = keep ? fs::path(argv[2]) : fs::temp_directory_path() / "tarvo-bench-browser";
  fs::remove_all(root);
  MakeFolders(root);
  const std::string files = (root / "files").string(), folders = (root / "folders").string();

  tarvo::FileSystemNamespace space(root.string() + "/Desktop", root.string());
  JwcSingleBrowse host;
  tarvo::fixtures::ScriptedPrompts prompts;
  tarvo::FileList list(space, host, prompts);

  std::size_t walked = 0;
  const double walk = Best([] {},
                           [&] {
                             std::vector<std::string> names;
                             for (const fs::directory_entry& entry : fs::directory_iterator(files)) {
                               if (!entry.is_directory()) names.push_back(entry.path().filename().string());
                             }
                             walked = names.size();
                           });
  const double fill = Best([] {}, [&] { list.FillFromFolder(files); });
  std::printf("folder of %d files, %zu rows with the JWC filter\n", kFiles, list.Rows().size());
  std::printf("directory_iterator walk (baseline):   %7.2f ms  (%zu files)\n", walk, walked);
  std::printf("file list fill (core):                %7.2f ms  (%.2f x the walk; goal <= 3 and < 300 ms)\n", fill,
              fill / walk);

  // The same fill through the list widget, until the rows on screen are painted with their icons.
  QMainWindow window;
  window.resize(320, 700);
  auto* view = new tarvo::CShellFileList(list, space, &window);
  window.setCentralWidget(view);
  window.show();
  QApplication::processEvents();
  const double shown = Best([] {},
                            [&] {
                              list.FillFromFolder(files);
                              view->repaint();
                            });
  std::printf("file list fill, painted in the widget: %7.2f ms  (%.2f x the walk)\n", shown, shown / walk);

  // Expanding an item with 2,000 sub-folders, each time in a tree built afresh.
  tarvo::FolderTree tree(space, list, prompts);
  tarvo::FolderTreeItem* item = nullptr;
  const auto walkToFolders = [&] {
    tree.RebuildTree();
    tree.SelectPath(folders);
    item = tree.Current();
  };
  tree.RebuildTree();
  const double expand = Best(walkToFolders, [&] { tree.ExpandItem(*item); });
  std::printf("tree item with %d sub-folders expanded (core):   %7.2f ms  (goal < 150 ms)\n",
              static_cast<int>(item->Children().size()), expand);

  auto* treeView = new tarvo::CShellFolderTree(tree, &window);
  window.setCentralWidget(treeView);
  QApplication::processEvents();
  const double expandShown = Best(walkToFolders, [&] {
    treeView->expand(treeView->Model().IndexOf(item));
    treeView->repaint();
  });
  std::printf("tree item expanded, painted in the widget:       %7.2f ms  (goal < 150 ms)\n", expandShown);

  if (!keep) fs::remove_all(root);
  return 0;
}
