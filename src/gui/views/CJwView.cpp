// The drawing view's input: gestures, crosshair, timer, menus and copy.
#include "gui/views/CJwView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "core/document/CJwDoc.h"
#include "core/model/CommandIds.h"
#include "core/views/GestureAction.h"
#include "core/views/ViewMenus.h"
#include "core/views/ViewTimer.h"
#include "gui/views/CJwSrvrItem.h"
#include "gui/views/ScreenTextCodec.h"

namespace tarvo {
namespace {

// The printing of a view made without one: no bar, no outline, no command.
class NoPrinting final : public ViewPrintCommands {
 public:
  PrintCommandBar* Bar() const override { return nullptr; }
  const std::optional<OutlineWindow>& OutlineShape() const override { return none_; }
  bool CanRun(int) const override { return false; }
  void Run(int) override {}

 private:
  std::optional<OutlineWindow> none_;
};

std::uint32_t HeldButtons(Qt::MouseButtons buttons) {
  std::uint32_t held = 0;
  if (buttons & Qt::LeftButton) held |= gesture::kLeftButton;
  if (buttons & Qt::RightButton) held |= gesture::kRightButton;
  return held;
}

DevicePoint PointOf(const QMouseEvent& event) {
  const QPoint p = event.position().toPoint();
  return {p.x(), p.y()};
}

// A popup that deletes itself when closed.
QMenu* PopupOf(const std::vector<ViewMenuItem>& items, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const ViewMenuItem& item : items) {
    if (item.id == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromStdString(item.text));
    action->setData(item.id);
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }
  return menu;
}

}  // namespace

CJwView::CJwView(CJwDoc& document, bool embedded, const ViewPrintingFactory& printing, QWidget* parent)
    : QWidget(parent),
      document_(document),
      embedded_(embedded),
      worker_([this](std::uint64_t generation, QImage picture) { emit PictureDrawn(generation, std::move(picture)); }) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  document_.AddObserver(this);
  if (printing) {
    printing_ = printing(*this, document_, [this] { return mapping_; });
  } else {
    printing_ = std::make_unique<NoPrinting>();
  }
  connect(this, &CJwView::PictureDrawn, this, &CJwView::ShowPicture, Qt::QueuedConnection);
}

// The pass is abandoned and left to end on its own thread, which reads only
// what the pass holds; from here on the view is sent no picture.
CJwView::~CJwView() {
  printing_->Run(commands::kReleaseCommandBar);  // the print bar goes first
  worker_.Close();
  document_.RemoveObserver(this);
}

void CJwView::DocumentChanged(std::uint32_t changes) {
  if (changes & kChangeRedraw) Invalidate();
  if (changes & kChangeTitle) emit TitleChanged();
  if (changes & kChangePages) emit PagesChanged();
}

void CJwView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Invalidate();
}

DrawingWindow CJwView::DeviceRectToDrawing(const QRect& rect) const {
  if (!mapping_) return {};
  const DevicePoint topLeft = ToDevice({rect.left(), rect.top()});
  const DevicePoint bottomRight = ToDevice({rect.right() + 1, rect.bottom() + 1});
  return tarvo::DeviceRectToDrawing(*mapping_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

bool CJwView::GestureStep(const QMouseEvent& event) {
  if (!document_.IsLoaded()) return false;
  const GestureStepResult step = tracker_.Step(HeldButtons(event.buttons()), PointOf(event));
  if (tracker_.Mode() == gesture::kHeldBoth) {
    UpdateFeedback(FeedbackFor(tracker_.Direction(), tracker_.Start(), tracker_.Current()));
  } else if (tracker_.Mode() == gesture::kReleasedBoth && step.consumed) {
    UpdateFeedback({});
    // Without a mapping (a window the view cannot show) the gestures that
    // need none still act.
    ApplyGesture(document_.ViewWindows(), document_.Drawing().FrameRect(), mapping_ ? &*mapping_ : nullptr,
                 tracker_.Direction(), ToDevice(tracker_.Start()), ToDevice(tracker_.Current()));
    document_.RefreshViews();
  }
  return step.consumed;
}

void CJwView::mousePressEvent(QMouseEvent* event) {
  if (!DragStep(*event)) GestureStep(*event);
  QWidget::mousePressEvent(event);
}

void CJwView::mouseMoveEvent(QMouseEvent* event) {
  if (DragStep(*event)) {
    UpdateCrosshair(false, {});
  } else {
    UpdateCrosshair(!GestureStep(*event), PointOf(*event));
  }
  QWidget::mouseMoveEvent(event);
}

void CJwView::mouseReleaseEvent(QMouseEvent* event) {
  if (DragStep(*event)) return QWidget::mouseReleaseEvent(event);
  const bool consumed = GestureStep(*event);
  PrintCommandBar* bar = printing_->Bar();
  if (!consumed && bar != nullptr) {
    // While the print bar is open the buttons are the bar's: the left one
    // ends placing the print window; the right one opens no menu.
    if (event->button() == Qt::LeftButton) bar->OnViewLeftButtonUp();
  } else if (!consumed && event->button() == Qt::RightButton) {
    if (embedded_) {
      ShowZoomPopup(event->globalPosition().toPoint());
    } else if (document_.IsLoaded() && document_.Shell().IsBrowseDocument()) {
      ShowBrowseContextMenu(event->globalPosition().toPoint());
    }
  }
  QWidget::mouseReleaseEvent(event);
}

// A double click takes the place of the second press and is no gesture
// step (the widget's default would make it a press). In an embedded view it
// starts the edit hand-off, once the click has been delivered; elsewhere it
// does nothing.
void CJwView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (embedded_ && event->button() == Qt::LeftButton) {
    QMetaObject::invokeMethod(this, &CJwView::ExternalEditRequested, Qt::QueuedConnection);
  }
}

void CJwView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
  const int sortState = document_.SortLineOrderStep(-1);
  const bool finished = sortState == 0;
  if (finished != sortFinished_) {
    sortFinished_ = finished;
    StartViewTimer();
  }
  const ViewTimerTick tick = DecideViewTimerTick(InsideClient(CursorPoint(), width(), height()), sortState);
  if (tick.hideCrosshair) UpdateCrosshair(false, {});
  if (tick.stopTimer) timer_.stop();
  if (PrintCommandBar* bar = printing_->Bar()) bar->OnViewTimer();
}

void CJwView::keyPressEvent(QKeyEvent* event) {
  if (PrintCommandBar* bar = printing_->Bar()) {
    if (event->key() == Qt::Key_Escape) return bar->OnCancelMode();
    const bool digit = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    if (digit && !event->modifiers().testFlag(Qt::KeypadModifier) &&
        bar->OnKey(static_cast<char>('0' + event->key() - Qt::Key_0))) {
      return;
    }
  }
  if (ZoomKey(*event)) return;
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    emit PageKeyPressed(event->key() == Qt::Key_PageUp ? -1 : +1);
    return;
  }
  QWidget::keyPressEvent(event);
}

// Another window took the focus, perhaps over this one while the cursor
// still lies inside the client rectangle, where the timer would keep the
// crosshair: take it away.
void CJwView::focusOutEvent(QFocusEvent* event) {
  UpdateCrosshair(false, {});
  QWidget::focusOutEvent(event);
}

DevicePoint CJwView::CursorPoint() const {
  const QPoint p = mapFromGlobal(QCursor::pos());
  return {p.x(), p.y()};
}

void CJwView::ShowBrowseContextMenu(const QPoint& at) {
  QMenu* menu = PopupOf(BrowseContextMenu(), this);
  connect(menu, &QMenu::triggered, this, [this](QAction* action) {
    QMetaObject::invokeMethod(
        this, [this, id = action->data().toInt()] { emit BrowseCommandChosen(id); }, Qt::QueuedConnection);
  });
  menu->popup(at);
}

void CJwView::ShowZoomPopup(const QPoint& at) {
  QMenu* menu = PopupOf(ZoomPopupMenu(document_.Display().OutZoom), this);
  connect(menu, &QMenu::triggered, this, [this](QAction* action) {
    const int id = action->data().toInt();
    if (id == commands::kDrawProperties) {
      // The dialog runs after the popup has closed.
      QMetaObject::invokeMethod(this, &CJwView::DrawPropertiesRequested, Qt::QueuedConnection);
    } else if (const auto factor = ZoomChoiceFactor(id)) {
      document_.Display().OutZoom = *factor;
      document_.RefreshViews(kChangePrintSettings);
    }
  });
  menu->popup(at);
}

bool CJwView::CanCopy() const { return document_.IsLoaded(); }

void CJwView::CopyToClipboard() {
  if (!CanCopy()) return;
  // The item is drawn here, on the interface thread, from a request of its own.
  CJwSrvrItem item(document_);
  QGuiApplication::clipboard()->setMimeData(item.ClipboardData().release());
}

}  // namespace tarvo
