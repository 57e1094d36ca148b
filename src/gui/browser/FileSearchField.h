#pragma once
// The search field above the file list ("検索", Ctrl+F) with its check box
// for the sub-folders: what is typed replaces the list's rows with the
// drawings of the folder that hold every word, found off the interface
// thread and shown as they come; a new query, a new folder or Esc stops the
// search under way, and Esc (or emptying the field) brings the folder's rows back.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/browser/FileList.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

class FileSearchField final : public QWidget {
  Q_OBJECT

 public:
  FileSearchField(FileList& list, const FolderNamespace& folders, const TextCodec& codec, QWidget* parent);
  ~FileSearchField() override;

  QLineEdit& Field() { return *field_; }
  QCheckBox& SubFolders() { return *subFolders_; }
  // How many drawings were found, and whether the search goes on.
  QLabel& Status() { return *status_; }
  // Whether a search is still reading files, or has found drawings the list does not show yet.
  bool Searching() const;

  // Called when the list was filled anew from a folder.
  void ListFilled();

 signals:
  // The down arrow in the field: the keys go on to the list below.
  void DownFromField();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Run;
  void Start();
  void StopRun();
  void ClearSearch();
  void TakeHits();

  FileList& list_;
  const FolderNamespace& folders_;
  const TextCodec& codec_;
  QLineEdit* field_;
  QCheckBox* subFolders_;
  QLabel* status_;
  QTimer typingPause_;  // a search starts once typing pauses
  QTimer collect_;      // takes the hits the workers found into the list
  std::shared_ptr<Run> run_;
  std::vector<std::shared_ptr<Run>> stopping_;  // stopped runs whose threads have not ended yet
  std::string searchedFolder_;
};

}  // namespace tarvo
