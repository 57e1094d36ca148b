#include "gui/shell/MdiDocumentWindows.h"

#include <QMdiSubWindow>
#include <QTimer>

#include "core/browser/BrowseGrid.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/DrawingWindowFactory.h"
#include "gui/widgets/CLayerToolBar.h"

namespace tarvo {

MdiDocumentWindows::MdiDocumentWindows(CTARVOApp& app, QMdiArea& area, FolderTree& tree)
    : app_(app), area_(area), tree_(tree) {}

std::vector<CJwDoc*> MdiDocumentWindows::Documents() const {
  std::vector<CJwDoc*> documents;
  for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder)) {
    if (CJwDoc* document = DocumentOfWindow(window)) documents.push_back(document);
  }
  return documents;
}

QMdiSubWindow* MdiDocumentWindows::WindowOf(const CJwDoc& document) const {
  for (QMdiSubWindow* window : area_.subWindowList()) {
    if (DocumentOfWindow(window) == &document) return window;
  }
  return nullptr;
}

CJwDoc* MdiDocumentWindows::NewBrowseDocument() { return app_.OpenDocumentOfType("JWC", std::nullopt); }

CJwDoc* MdiDocumentWindows::OpenOrdinaryDocument(const std::string& path) {
  return app_.OpenOrdinaryDocument(QString::fromStdString(path));
}

void MdiDocumentWindows::CloseDocument(CJwDoc& document) { delete WindowOf(document); }

// The window that is active, or would be once the main window is: the
// automation may ask while another program has the focus.
CJwDoc* MdiDocumentWindows::ActiveDocument() const { return DocumentOfWindow(area_.currentSubWindow()); }

void MdiDocumentWindows::Activate(CJwDoc& document) {
  if (QMdiSubWindow* window = WindowOf(document)) area_.setActiveSubWindow(window);
}

void MdiDocumentWindows::ActivateNextWindow() { area_.activateNextSubWindow(); }

void MdiDocumentWindows::Maximise(CJwDoc& document) {
  if (QMdiSubWindow* window = WindowOf(document)) window->showMaximized();
}

void MdiDocumentWindows::TileVertically() {
  // Windows just opened take their first place a turn later: this comes after.
  QTimer::singleShot(0, &area_, [this] { TileNow(); });
}

void MdiDocumentWindows::TileNow() {
  QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
  windows.removeIf([](const QMdiSubWindow* window) { return window->isMinimized() || window->isHidden(); });
  const QSize size = area_.viewport()->size();
  const std::vector<ScreenRect> rects =
      VerticalTileRects(static_cast<std::size_t>(windows.size()), size.width(), size.height());
  for (qsizetype i = 0; i < windows.size(); ++i) {
    const ScreenRect& r = rects[static_cast<std::size_t>(i)];
    if (windows[i]->isMaximized()) windows[i]->showNormal();
    windows[i]->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

void MdiDocumentWindows::ReselectCurrentFolder() { tree_.ReselectCurrent(); }

}  // namespace tarvo
