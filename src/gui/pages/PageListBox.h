#pragma once
// The page list of the workspace bar's Page tab (control 1034): one entry
// per page of the shown document, in order, entry 0 the base page; extended
// selection. Choosing an entry asks for its page to be put into effect; the
// other selected entries only mark what the copy and delete commands take.
#include <QListWidget>
#include <vector>

#include "core/model/PageList.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

class PageListBox : public QListWidget {
  Q_OBJECT
 public:
  PageListBox(const TextCodec& codec, QWidget* parent = nullptr);

  // Shows the names of pages in order; an empty list without pages.
  void Refill(const PageList* pages);
  // The selected entries, lowest first.
  std::vector<int> SelectedIndices() const;

 signals:
  // The current (caret) entry after the user changed the selection.
  void PageChosen(int index);
  // The right button asks for the context menu at a global position.
  void ContextMenuWanted(const QPoint& globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  const TextCodec& codec_;
};

}  // namespace tarvo
