// Painting of the drawing view: the screen pass into the offscreen picture,
// the last picture moved to the window of a pass still drawing, and the
// banner, the crosshair and the feedback figures drawn over it.
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "core/document/CJwDoc.h"
#include "core/platform/MappingTransform.h"
#include "core/render/RenderPass.h"
#include "core/views/CaptionBanner.h"
#include "core/views/PictureMove.h"
#include "gui/views/CJwView.h"
#include "gui/views/PassInput.h"
#include "gui/views/ScreenTextCodec.h"
#include "platform/ParallelRasterSurface.h"
#include "platform/QtColour.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

// After the sort has finished the timer only watches the cursor; a Qt timer
// of 0 ms would spin the interface thread.
constexpr int kCursorWatchMs = 15;

// Draws the print outline with its sheet divisions over a picture painted
// with this mapping, in the painter's raster operation (not-xor for the view).
void PaintPrintOutline(QPainter& painter, const OutlineFigure& figure, const Mapping& mapping) {
  const AxisTransform t = ComputeMappingTransform(mapping, 96, 96);
  const auto device = [&t](std::int32_t x, std::int32_t y) { return QPointF(t.DeviceX(x), t.DeviceY(y)); };
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ToQColor(kOutlineColour), kOutlinePenWidth));
  painter.drawRect(QRectF(device(figure.left, figure.top), device(figure.right, figure.bottom)).normalized());
  painter.setPen(QPen(ToQColor(kDivisionColour), kDivisionPenWidth));
  for (const LogicalLine& line : figure.divisions) painter.drawLine(device(line.x1, line.y1), device(line.x2, line.y2));
}

}  // namespace

void CJwView::Invalidate() {
  passWanted_ = true;
  update();
}

void CJwView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(document_.Display().WColorBK));
  // A file that could not be read leaves its name and the reason.
  if (!document_.IsLoaded()) return PaintBanner(painter);
  // The pass of a new window is asked for first, so that the picture shown
  // already goes where that window puts it.
  if (passWanted_) StartPass();
  PaintPicture(painter);
  // The banner keeps its corner while a drag moves the picture.
  PaintBanner(painter);
  PaintOverlays(painter);
}

void CJwView::PaintPicture(QPainter& painter) const {
  if (picture_.isNull() || !pictureMapping_ || !mapping_) return;
  const PictureMove move = PictureMoveBetween(*pictureMapping_, *mapping_);
  if (move.IsIdentity()) return painter.drawImage(dragOffset_, picture_);
  // A pass of another window (or client size) draws: the last picture moved
  // and scaled to that window's mapping, pixel for pixel without smoothing;
  // what it leaves uncovered keeps the background.
  const QSize client = DeviceClientSize();
  const auto placed = move.Place(picture_.width(), picture_.height(), client.width(), client.height());
  if (!placed) return;
  const auto rect = [](const PixelRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); };
  painter.save();
  painter.translate(dragOffset_);
  painter.scale(1 / PixelRatio(), 1 / PixelRatio());
  painter.drawImage(rect(placed->target), picture_, rect(placed->source));
  painter.restore();
}

void CJwView::StartPass() {
  passWanted_ = false;
  // The pass draws in device pixels, at the screen's pixel ratio.
  const QSize size = DeviceClientSize();
  const double ratio = PixelRatio();
  mapping_ = ComputeScreenMapping(document_.ViewWindows().ViewWindow(), size.width(), size.height());
  if (!mapping_->drawable) {
    mapping_.reset();
    worker_.AbandonAll();
    shownGeneration_ = requestedGeneration_;
    passMappings_.clear();
    pictureMapping_.reset();
    picture_ = QImage();
    dragOffset_ = {};
    return;
  }
  auto request = std::make_shared<const RenderRequest>(MakeScreenRequest(document_.SnapshotForPass(), *mapping_));
  document_.ViewWindows().NoteScreenPass(request->clientRect, request->clipWindow);

  // The window shows the caption anew with every pass.
  emit TitleChanged();
  const Mapping surfaceMapping = mapping_->mapping;

  ScreenPassWorker::Pass pass;
  pass.generation = ++requestedGeneration_;
  passMappings_.emplace_back(pass.generation, *mapping_);
  pass.input = passInput_ = PassInput::Instance().NewRecord();
  pass.draw = [request, surfaceMapping, size, ratio](InterruptTest& input) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(request->source.display.WColorBK));
    {
      ParallelRasterSurface surface(image, ScreenTextCodec());
      surface.SetMapping(surfaceMapping);
      Render(*request, surface, &input, nullptr);
    }
    image.setDevicePixelRatio(ratio);  // shown at the widget's size
    return image;
  };
  worker_.Submit(std::move(pass));
}

void CJwView::ShowPicture(quint64 generation, QImage picture) {
  if (generation != requestedGeneration_) return;  // a newer pass was asked for since
  shownGeneration_ = generation;
  while (!passMappings_.empty() && passMappings_.front().first < generation) passMappings_.pop_front();
  if (!passMappings_.empty() && passMappings_.front().first == generation) {
    pictureMapping_ = passMappings_.front().second;
    passMappings_.pop_front();
  }
  picture_ = std::move(picture);
  update();
  UpdateCrosshair(true, CursorPoint());
  StartViewTimer();
  if (embedded_ && document_.Drawing().IsStateComplete()) document_.Shell().SetModified(true);
  emit PassEnded();
  if (picture_.isNull() && !reportingOutOfMemory_) {
    reportingOutOfMemory_ = true;
    const QPointer<CJwView> self(this);  // the window may close while the message is open
    document_.ReportPictureOutOfMemory();
    if (self) reportingOutOfMemory_ = false;
  }
}

void CJwView::PaintBanner(QPainter& painter) {
  const std::vector<std::string> lines = BannerLines(document_);
  const QSize size = DeviceClientSize();
  const double ratio = PixelRatio();
  if (lines != bannerLines_ || ratio != bannerRatio_ || banner_.width() != size.width()) {
    bannerLines_ = lines;
    bannerRatio_ = ratio;
    banner_ = QImage();
    const int height = std::min(size.height(), BannerLineHeight(ratio) * static_cast<int>(lines.size()));
    if (!lines.empty() && size.width() > 0 && height > 0) {
      // Drawn once for its text, on a transparent image: only the text's boxes are white.
      banner_ = QImage(size.width(), height, QImage::Format_ARGB32);
      banner_.fill(Qt::transparent);
      {
        RasterSurface surface(banner_, ScreenTextCodec());
        DrawBanner(surface, lines, ScreenTextCodec(), ratio);
      }
      banner_.setDevicePixelRatio(ratio);
    }
  }
  if (!banner_.isNull()) painter.drawImage(0, 0, banner_);
}

void CJwView::PaintOverlays(QPainter& painter) const {
  painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  if (const auto at = crosshair_.Shown()) {
    painter.setPen(QPen(ToQColor(kCrosshairColour), 1));
    painter.drawLine(QPoint(0, at->y), QPoint(width() - 1, at->y));
    painter.drawLine(QPoint(at->x, 0), QPoint(at->x, height() - 1));
  }
  if (const std::optional<OutlineWindow>& outline = printing_->OutlineShape(); outline && mapping_) {
    // The outline goes with the picture shown: at the latest mapping (in its
    // device pixels), to which the picture is moved while its pass draws,
    // and moved with it by a drag.
    painter.save();
    painter.translate(dragOffset_);
    painter.scale(1 / PixelRatio(), 1 / PixelRatio());
    PaintPrintOutline(painter, OutlineOf(*outline, mapping_->scale), mapping_->mapping);
    painter.restore();
  }
  if (const std::optional<TextMark>& mark = document_.FoundTextMark(); mark && pictureMapping_) {
    // The text a search found, outlined at the picture's mapping and moved with it.
    const AxisTransform t = ComputeMappingTransform(pictureMapping_->mapping, 96, 96);
    const double scale = pictureMapping_->scale;
    QPolygonF outline;
    for (std::size_t i = 0; i < mark->x.size(); ++i) {
      outline << QPointF(t.DeviceX(mark->x[i] * scale), t.DeviceY(mark->y[i] * scale));
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.translate(dragOffset_);
    painter.scale(1 / PixelRatio(), 1 / PixelRatio());
    painter.setPen(QPen(QColor(255, 64, 0), 2 * PixelRatio()));
    painter.setBrush(QColor(255, 200, 0, 70));
    painter.drawPolygon(outline);
    painter.restore();
  }
  if (feedback_.shape == FeedbackShape::None) return;
  painter.setPen(QPen(ToQColor(kFeedbackColour), kFeedbackPenWidth));
  painter.setBrush(Qt::NoBrush);
  const DeviceRect& r = feedback_.rect;
  painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized());
  if (feedback_.shape == FeedbackShape::CrossedBox) {
    painter.drawLine(r.left, r.top, r.right, r.bottom);
    painter.drawLine(r.left, r.bottom, r.right, r.top);
  }
}

void CJwView::UpdateLines(DevicePoint point) {
  update(QRect(0, point.y, width(), 1));
  update(QRect(point.x, 0, 1, height()));
}

void CJwView::UpdateCrosshair(bool show, DevicePoint point) {
  const CrosshairChange change = crosshair_.Update(show, point, width(), height());
  if (change.erased) UpdateLines(*change.erased);
  if (change.drawn) UpdateLines(*change.drawn);
  if (change.startTimer) StartViewTimer();
  if (PrintCommandBar* bar = printing_->Bar()) {
    if (show) {
      bar->OnViewMouseMove(ToDevice(point));  // the bar works in the mapping's pixels
    } else {
      bar->OnStopDrawing();
    }
  }
}

void CJwView::UpdateFeedback(const FeedbackFigure& figure) {
  if (figure == feedback_) return;
  const auto area = [](const FeedbackFigure& f) {
    const DeviceRect& r = f.rect;
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized().adjusted(-2, -2, 2, 2);
  };
  if (feedback_.shape != FeedbackShape::None) update(area(feedback_));
  feedback_ = figure;
  if (feedback_.shape != FeedbackShape::None) update(area(feedback_));
}

void CJwView::StartViewTimer() { timer_.start(sortFinished_ ? kCursorWatchMs : 0, this); }

}  // namespace tarvo
