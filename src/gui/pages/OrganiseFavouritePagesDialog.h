#pragma once
// The organise-favourite-pages dialog (template 164): the sets in their order,
// moved up and down, deleted and renamed in place. Each step acts on the
// files at once; the order is written when the dialog goes, whichever way it
// is closed.
#include <QDialog>
#include <memory>

#include "core/pages/FavouritePageStore.h"
#include "core/platform/Prompts.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tarvo {

class OrganiseFavouritePagesDialog : public QDialog {
  Q_OBJECT
 public:
  OrganiseFavouritePagesDialog(FavouritePageStore& store, Prompts& prompts, QWidget* parent = nullptr);
  ~OrganiseFavouritePagesDialog() override;

 private:
  int SelectedRow() const;
  QString RowText(int row) const;
  void SelectRow(int row);
  void Move(int from, int to);
  void MoveUp();
  void MoveDown();
  void DeleteSelected();
  void Renamed(QTreeWidgetItem* item);

  FavouritePageStore& store_;
  Prompts& prompts_;
  std::unique_ptr<COrderedFileFolder> sets_;
  QTreeWidget* list_;
  bool filling_ = false;
};

}  // namespace tarvo
