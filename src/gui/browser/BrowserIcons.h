#pragma once
// The browser's pictures: the workspace bar's three tab images and the
// project tree's images, drawn by the program; the folder tree's and the file
// list's icons from the icon theme, with the program's own where the theme
// has none.
#include <QIcon>
#include <string>

#include "core/browser/FolderTree.h"

namespace tarvo {

// Tab 0 the folder, 1 the project, 2 the page tab.
QIcon WorkspaceTabImage(int tab);
// 0 a drawing, 1 a layer group, 2 a layer, 3 the spare image of the set.
QIcon ProjectTreeImage(int image);
// The picture of the add-favourite dialog.
QIcon FavouriteFolderImage();

QIcon FolderItemIcon(FolderItemKind kind);
// The icon of a themed name ("text-x-generic", from the file's type); a
// drawing, symbol or container the theme does not know gets the program's
// drawing picture; a link carries a small arrow in its corner. Made once per name.
QIcon FileIcon(const std::string& iconName, bool drawing, bool isLink);

}  // namespace tarvo
