#pragma once
// The two dialogs of the favourite folders: adding the current folder under a
// name, and organising the list (order, names, removal).
#include <QDialog>

#include "core/browser/FavouriteOrganiser.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tarvo {

// "お気に入りフォルダに追加...": the name and the path; OK only with a path.
class AddFavouriteFolderDialog final : public QDialog {
  Q_OBJECT

 public:
  AddFavouriteFolderDialog(const std::string& path, QWidget* parent);
  NewFavourite Result() const;
  QLineEdit& NameField() { return *name_; }
  QLineEdit& PathField() { return *path_; }
  QPushButton& OkButton() { return *ok_; }

 private:
  QLineEdit* name_;
  QLineEdit* path_;
  QPushButton* ok_;
};

// "お気に入りフォルダの整理...": rows of name and path moved, renamed and deleted
// here; OK hands back the rows in their new order.
class OrganiseFavouriteFoldersDialog final : public QDialog {
  Q_OBJECT

 public:
  OrganiseFavouriteFoldersDialog(std::vector<FavouriteFolder> favourites, QWidget* parent);
  const std::vector<FavouriteFolder>& Rows() const { return organiser_.Rows(); }
  QTreeWidget& List() { return *list_; }

 private:
  std::optional<std::size_t> Selected() const;
  void Show(std::optional<std::size_t> selected);

  FavouriteOrganiser organiser_;
  QTreeWidget* list_;
  bool filling_ = false;
};

}  // namespace tarvo
