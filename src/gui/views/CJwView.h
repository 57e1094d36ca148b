#pragma once
// The drawing view: shows one document's view window in its client area,
// turns both-button gestures into zooms and pans, draws the crosshair, runs
// the line-order sort from its timer and offers the view's menus and copy.
// The picture is drawn by a screen pass into an offscreen image; the widget
// shows the last finished (or interrupted) picture with the crosshair and
// the gesture's feedback figure drawn over it with a not-xor pen.
#include <QBasicTimer>
#include <QImage>
#include <QWidget>
#include <optional>

#include "core/platform/DocumentObserver.h"
#include "core/views/Crosshair.h"
#include "core/views/DevicePoints.h"
#include "core/views/GestureFeedback.h"
#include "core/views/GestureTracker.h"

namespace tarvo {

class CJwDoc;

class CJwView final : public QWidget, private DocumentObserver {
  Q_OBJECT

 public:
  // embedded: the view of a container edited for another program.
  CJwView(CJwDoc& document, bool embedded, QWidget* parent = nullptr);
  ~CJwView() override;

  CJwDoc& Document() const { return document_; }

  // Sets a surface to the last screen mapping, from the stored values.
  void ReapplyScreenMapping(Surface& surface) const;
  // A device rectangle in drawing units under the last screen mapping.
  DrawingWindow DeviceRectToDrawing(const QRect& rect) const;

  // 57634: the document's embedded item to the clipboard.
  void CopyToClipboard();
  bool CanCopy() const;

  // Waits for a screen pass of this view that is drawing.
  void FinishPass();
  // The picture shown: the last finished or interrupted pass.
  const QImage& Picture() const { return picture_; }
  const std::optional<ScreenMapping>& LastMapping() const { return mapping_; }
  const MouseGestureTracker& Tracker() const { return tracker_; }
  const FeedbackFigure& Feedback() const { return feedback_; }
  std::optional<DevicePoint> CrosshairShown() const { return crosshair_.Shown(); }
  bool ViewTimerActive() const { return timer_.isActive(); }

 signals:
  // The document's title changed (the frame shows it).
  void TitleChanged();
  // The document's page list changed (the frame shows it).
  void PagesChanged();
  // "ドロープロパティ" was chosen in the zoom popup of an embedded view.
  void DrawPropertiesRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DocumentChanged(std::uint32_t changes) override;

  // Painting (CJwViewPaint.cpp).
  void Invalidate();
  void StartPass();
  void PassFinished(QImage picture);
  void PaintOverlays(QPainter& painter) const;
  void UpdateCrosshair(bool show, DevicePoint point);
  void UpdateFeedback(const FeedbackFigure& figure);
  void UpdateLines(DevicePoint point);
  void StartViewTimer();

  // Input (CJwView.cpp).
  bool GestureStep(const QMouseEvent& event);
  void ShowBrowseContextMenu(const QPoint& at);
  void ShowZoomPopup(const QPoint& at);
  DevicePoint CursorPoint() const;

  CJwDoc& document_;
  bool embedded_;
  QImage picture_;
  bool passWanted_ = true;
  std::optional<ScreenMapping> mapping_;
  MouseGestureTracker tracker_;
  FeedbackFigure feedback_;
  Crosshair crosshair_;
  QBasicTimer timer_;
  bool sortFinished_ = false;
};

}  // namespace tarvo
