#pragma once
// What both views of the file list (the rows and the thumbnails) do with the
// keys, the item menu and its commands, so that they behave alike: Delete
// moves the current file to the trash, Enter opens it, the right button shows
// the menu of the file under it, Rename starts the edit in the view.
#include <QAbstractItemView>

#include "core/browser/FileList.h"

class QContextMenuEvent;
class QKeyEvent;

namespace tarvo {

// True when the key was the list's own (the view then ignores it); editing:
// a name is being edited in the view, which then keeps its keys.
bool HandleFileListKey(FileList& list, QAbstractItemView& view, QKeyEvent& event, bool editing);
void ShowFileItemMenu(FileList& list, QAbstractItemView& view, QContextMenuEvent& event);
void RunFileItemCommand(FileList& list, QAbstractItemView& view, int row, ItemCommand command);

}  // namespace tarvo
