#pragma once
// The drawing view: shows one document's view window in its client area,
// turns both-button gestures into zooms and pans, draws the crosshair, runs
// the line-order sort from its timer and offers the view's menus and copy.
// The picture is drawn by a screen pass on the view's own worker thread into
// an offscreen image, from a request made fresh for the pass; the widget
// shows the last finished (or interrupted) picture with the crosshair and the
// gesture's feedback figure drawn over it with a not-xor pen. A finished
// picture comes back by a queued signal with its request's generation, and
// the picture of an outdated request is dropped.
#include <QBasicTimer>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/DocumentObserver.h"
#include "core/views/Crosshair.h"
#include "core/views/DevicePoints.h"
#include "core/views/GestureFeedback.h"
#include "core/views/GestureTracker.h"
#include "gui/views/ScreenPassWorker.h"
#include "gui/widgets/ViewPrintCommands.h"

namespace tarvo {

class CJwDoc;

class CJwView final : public QWidget, private DocumentObserver {
  Q_OBJECT

 public:
  // embedded: the view of a container edited for another program; printing
  // makes the view's print bar and commands (without it, none can run).
  CJwView(CJwDoc& document, bool embedded, const ViewPrintingFactory& printing = {}, QWidget* parent = nullptr);
  ~CJwView() override;

  CJwDoc& Document() const { return document_; }

  // A rectangle of the widget in drawing units under the last screen mapping.
  DrawingWindow DeviceRectToDrawing(const QRect& rect) const;

  // The zooms besides the gestures (CJwViewZoom.cpp): the wheel about the
  // cursor, the keys and the View menu about the centre, and the whole
  // paper. A zoom the view could not show does nothing.
  bool CanZoom() const;
  void ZoomAbout(QPoint at, double factor);
  void ZoomAboutCentre(double factor);
  void ShowWholePaper();

  // kEditCopy: the document's embedded item to the clipboard.
  void CopyToClipboard();
  bool CanCopy() const;

  // A pass of this view is drawing or waiting, or its picture is on its way.
  bool PassPending() const { return shownGeneration_ != requestedGeneration_; }
  // The input of the latest pass while it is pending, as the pass sees it:
  // what interrupts it, how often it has looked, whether it was abandoned.
  std::shared_ptr<const InputRecord> PendingPassInput() const { return PassPending() ? passInput_ : nullptr; }
  // The print command bar and the print commands of this view.
  ViewPrintCommands& Printing() const { return *printing_; }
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
  // The picture of the latest pass is on the screen now (finished or interrupted).
  void PassEnded();
  // From the worker thread, queued: a pass's picture.
  void PictureDrawn(quint64 generation, QImage picture);
  // A command of the browse context menu (menu 172) was chosen; sent once
  // the menu has gone, so that the command may close this view's window.
  void BrowseCommandChosen(int commandId);
  // A double click in an embedded view: the drawing goes to its editor.
  void ExternalEditRequested();
  // PageUp (-1) or PageDown (+1): the browser's page keys, which the main
  // window carries out (its menus only show them).
  void PageKeyPressed(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void DocumentChanged(std::uint32_t changes) override;

  // Painting (CJwViewPaint.cpp).
  void Invalidate();
  void StartPass();
  void ShowPicture(quint64 generation, QImage picture);
  // The last picture, moved to the latest mapping while its pass draws.
  void PaintPicture(QPainter& painter) const;
  // The banner of a browse window, or of a file that could not be read.
  void PaintBanner(QPainter& painter);
  void PaintOverlays(QPainter& painter) const;
  void UpdateCrosshair(bool show, DevicePoint point);
  void UpdateFeedback(const FeedbackFigure& figure);
  void UpdateLines(DevicePoint point);
  void StartViewTimer();

  // Input (CJwView.cpp).
  bool GestureStep(const QMouseEvent& event);
  // A middle-button drag moves the picture with the cursor and, when the
  // button is released, the view window (CJwViewZoom.cpp).
  bool DragStep(const QMouseEvent& event);
  // +, -, Home and their Ctrl forms; false for other keys.
  bool ZoomKey(const QKeyEvent& event);
  // The pass draws at the screen's pixel ratio: the mapping is in device
  // pixels, the widget's events in logical ones.
  double PixelRatio() const { return devicePixelRatioF(); }
  DevicePoint ToDevice(DevicePoint logical) const;
  QSize DeviceClientSize() const;
  void ShowBrowseContextMenu(const QPoint& at);
  void ShowZoomPopup(const QPoint& at);
  DevicePoint CursorPoint() const;

  CJwDoc& document_;
  bool embedded_;
  std::unique_ptr<ViewPrintCommands> printing_;
  QImage picture_;
  QImage banner_;  // drawn again when its lines, the pixel ratio or the width change
  std::vector<std::string> bannerLines_;
  double bannerRatio_ = 0;
  bool passWanted_ = true;
  bool reportingOutOfMemory_ = false;       // its message is open: another pass failing says nothing more
  std::uint64_t requestedGeneration_ = 0;   // of the latest pass asked for
  std::uint64_t shownGeneration_ = 0;       // of the latest pass whose picture came
  std::shared_ptr<InputRecord> passInput_;  // of the latest pass asked for
  std::optional<ScreenMapping> mapping_;
  // The mapping the picture shown was drawn at, from which it is moved to the
  // latest one while a newer pass runs; and those of the passes asked for
  // since, by generation.
  std::optional<ScreenMapping> pictureMapping_;
  std::deque<std::pair<std::uint64_t, ScreenMapping>> passMappings_;
  MouseGestureTracker tracker_;
  FeedbackFigure feedback_;
  Crosshair crosshair_;
  QBasicTimer timer_;
  bool sortFinished_ = false;
  ScreenPassWorker worker_;
  std::optional<DevicePoint> dragFrom_;  // where a middle-button drag began
  QPoint dragOffset_;                    // how far the shown picture has moved with it
};

}  // namespace tarvo
