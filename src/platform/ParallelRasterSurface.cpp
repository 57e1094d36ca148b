#include "platform/ParallelRasterSurface.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "platform/PainterSurface.h"
#include "platform/QtColour.h"
#include "platform/RasterSurface.h"
#include "platform/SurfaceText.h"

namespace tarvo {
namespace {

// Half the cores draw, at most four: beyond that the bands mostly wait for
// the pass's thread and for memory.
constexpr int kMostBands = 4;
constexpr int kFewestRowsPerBand = 64;
// A piece holds some thousand calls; a few of them wait for the slowest
// band, so that the pass never runs far ahead of the drawing: an interrupted
// pass ends once the bands have drawn what it sent before it stopped.
constexpr std::size_t kCallsPerPiece = std::size_t{1} << 13;
constexpr std::size_t kMostWaitingPieces = 8;

int BandCount(int asked, int height) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int wanted = asked > 0 ? asked : std::clamp(cores / 2, 1, kMostBands);
  return std::clamp(std::min(wanted, height / kFewestRowsPerBand), 1, std::max(1, height));
}

// Another image over the same pixels, so that each surface has a painter of its own.
QImage SamePixels(QImage& image, uchar* bits) {
  QImage view(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
  view.setDotsPerMeterX(image.dotsPerMeterX());
  view.setDotsPerMeterY(image.dotsPerMeterY());
  return view;
}

}  // namespace

ParallelRasterSurface::ParallelRasterSurface(QImage& image, const TextCodec& codec, int bands)
    : image_(RasterSurface::PreparedImage(image)),
      codec_(codec),
      dpiX_(RasterSurface::DpiXOf(image_)),
      dpiY_(RasterSurface::DpiYOf(image_)),
      recording_(nullptr) {
  transform_ = ComputeMappingTransform(State().mapping, dpiX_, dpiY_);
  uchar* const bits = image_.bits();  // detached now, once for all bands
  const int count = BandCount(bands, image_.height());
  bands_.resize(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    bands_[k].top = static_cast<int>(static_cast<long long>(image_.height()) * k / count);
    bands_[k].bottom = static_cast<int>(static_cast<long long>(image_.height()) * (k + 1) / count);
  }
  recording_ = NewPiece();
  try {
    for (std::size_t k = 0; k < bands_.size(); ++k) {
      bands_[k].thread = std::thread([this, k, bits] {
        QImage view = SamePixels(image_, bits);
        Play(k, view);
      });
    }
  } catch (const std::system_error&) {
    // No thread to be had (a limit on processes or memory): one band on the
    // calling thread draws it all.
    EndBands();
    finishing_ = false;
    bands_.clear();
    bands_.resize(1);
    bands_[0].bottom = image_.height();
    recording_ = NewPiece();
    onCallingThread_ = std::make_unique<RasterSurface>(image_, codec_);
    bands_[0].surface = onCallingThread_.get();
  }
}

ParallelRasterSurface::~ParallelRasterSurface() {
  try {
    Finish();
  } catch (...) {  // nothing can be told from here; the picture is as far as it got
  }
}

// A band's thread: its surface is made, draws and ends here, on the thread
// whose fonts it uses.
void ParallelRasterSurface::Play(std::size_t index, QImage& view) {
  Band& band = bands_[index];
  try {
    RasterSurface surface(view, codec_);
    surface.DrawOnlyRows(band.top, band.bottom);
    std::unique_lock lock(mutex_);
    band.surface = &surface;
    for (;;) {
      sent_.wait(lock, [&] { return band.played < firstPiece_ + pieces_.size() || finishing_; });
      if (band.played == firstPiece_ + pieces_.size()) {  // finishing, all played
        band.surface = nullptr;
        break;
      }
      const std::shared_ptr<const Piece> piece = pieces_[band.played - firstPiece_];
      lock.unlock();
      if (!band.failure) {
        try {
          PlayPiece(*piece, index, surface);
        } catch (...) {
          band.failure = std::current_exception();  // the band goes on taking pieces without drawing them
        }
      }
      lock.lock();
      ++band.played;
      DropPlayedPieces();
      played_.notify_all();
    }
  } catch (...) {
    std::lock_guard lock(mutex_);
    band.surface = nullptr;
    if (!band.failure) band.failure = std::current_exception();
    band.played = static_cast<std::size_t>(-1);  // asks for nothing more
    DropPlayedPieces();
    played_.notify_all();
  }
}

void ParallelRasterSurface::PlayPiece(const Piece& piece, std::size_t index, RasterSurface& surface) {
  if (piece.fillBudget) surface.SetFillBudgetLeft(*piece.fillBudget);
  piece.calls[index].PlayOnto(surface);
  if (piece.drawHeldBack) surface.DrawHeldBack();
}

void ParallelRasterSurface::DropPlayedPieces() {
  while (!pieces_.empty() && Slowest() > firstPiece_) {
    pieces_.pop_front();
    ++firstPiece_;
  }
}

std::size_t ParallelRasterSurface::Slowest() const {
  std::size_t slowest = static_cast<std::size_t>(-1);
  for (const Band& band : bands_) slowest = std::min(slowest, band.played);
  return slowest;
}

void ParallelRasterSurface::Send(bool drawHeldBack) {
  if (finished_ || (callsInPiece_ == 0 && !drawHeldBack)) return;
  callsInPiece_ = 0;
  recording_->drawHeldBack = drawHeldBack;
  if (onCallingThread_) {
    const std::unique_ptr<Piece> piece = std::exchange(recording_, NewPiece());
    PlayPiece(*piece, 0, *onCallingThread_);
    return;
  }
  std::unique_lock lock(mutex_);
  played_.wait(lock, [&] { return pieces_.size() < kMostWaitingPieces; });
  pieces_.push_back(std::shared_ptr<const Piece>(std::move(recording_)));
  lock.unlock();
  sent_.notify_all();
  recording_ = NewPiece();
}

void ParallelRasterSurface::WaitUntilDrawn() {
  Send(true);
  std::unique_lock lock(mutex_);
  played_.wait(lock, [&] { return Slowest() >= firstPiece_ + pieces_.size(); });
}

void ParallelRasterSurface::AfterCall() {
  if (callsInPiece_ >= kCallsPerPiece) Send(false);
}

void ParallelRasterSurface::EndBands() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  sent_.notify_all();
  for (Band& band : bands_) {
    if (band.thread.joinable()) band.thread.join();
  }
}

void ParallelRasterSurface::Finish() {
  if (finished_) return;
  Send(false);
  finished_ = true;
  EndBands();
  bands_.front().surface = nullptr;
  onCallingThread_.reset();
  filler_.reset();
  fillImage_.reset();
  for (const Band& band : bands_) {
    if (band.failure) std::rethrow_exception(band.failure);
  }
}

std::unique_ptr<ParallelRasterSurface::Piece> ParallelRasterSurface::NewPiece() const {
  auto piece = std::make_unique<Piece>();
  piece->calls.resize(bands_.size());
  return piece;
}

// Before a band draws: the pen and brush in force, and the pen's place when
// the call draws from it.
CallBuffer& ParallelRasterSurface::ReadyToDraw(std::size_t k, PenUse use) {
  Band& band = bands_[k];
  CallBuffer& calls = recording_->calls[k];
  const SurfaceState& state = State();
  if (band.pen != state.pen) {
    calls.SelectPen(state.pen);
    band.pen = state.pen;
  }
  if (band.brush != state.brush) {
    calls.SelectBrush(state.brush);
    band.brush = state.brush;
  }
  if (use != PenUse::None && band.penMove != penMoves_) {
    calls.MoveTo(state.position.x, state.position.y);
    band.penMove = penMoves_;
  }
  // A line leaves the band's pen where the calls' pen goes next.
  if (use == PenUse::MovesIt) band.penMove = penMoves_ + 1;
  return calls;
}

template <typename Call>
void ParallelRasterSurface::ToEveryBand(Call&& call, PenUse use) {
  for (std::size_t k = 0; k < bands_.size(); ++k) call(ReadyToDraw(k, use));
  ++callsInPiece_;
  AfterCall();
}

template <typename Call>
void ParallelRasterSurface::ToBandsOfRows(double low, double high, PenUse use, Call&& call) {
  // The rows of the ends' pixels, and one more each side for the rounding.
  const double first = std::floor(std::min(low, high)) - 1, last = std::ceil(std::max(low, high)) + 1;
  for (std::size_t k = 0; k < bands_.size(); ++k) {
    Band& band = bands_[k];
    if (band.bottom > first && band.top <= last) call(ReadyToDraw(k, use));  // a NaN row reaches every band
  }
  ++callsInPiece_;
  AfterCall();
}

template <typename Call>
void ParallelRasterSurface::ToBandsOfShape(std::int32_t top, std::int32_t bottom, bool filled, PenUse use,
                                           Call&& call) {
  if (filled || WidePen()) {
    ToEveryBand(call, use);
    return;
  }
  const double reach = PenReach();
  const double a = DeviceRow(top), b = DeviceRow(bottom);
  ToBandsOfRows(std::min(a, b) - reach, std::max(a, b) + reach, use, call);
}

bool ParallelRasterSurface::WidePen() const {
  const PenSpec& pen = State().pen;
  return pen.style != PenStyle::Null && !PainterSurface::IsPixelPen(pen, transform_);
}

double ParallelRasterSurface::BandsFillBudget() {
  std::lock_guard lock(mutex_);
  for (const Band& band : bands_) {
    if (band.surface != nullptr && !band.failure) return band.surface->FillBudgetLeft();
  }
  return 0;  // no band draws
}

double ParallelRasterSurface::PenReach() const {
  const PenSpec& pen = State().pen;
  if (pen.style == PenStyle::Null || pen.width == 0) return 0;
  return std::abs(pen.width * transform_.scaleX) / 2 + 1;
}

void ParallelRasterSurface::SetMapping(const Mapping& mapping) {
  Surface::SetMapping(mapping);
  transform_ = ComputeMappingTransform(mapping, dpiX_, dpiY_);
  ToEveryBand([&](CallBuffer& calls) { calls.SetMapping(mapping); }, PenUse::None);
}

void ParallelRasterSurface::SetBkMode(BackgroundMode mode) {
  Surface::SetBkMode(mode);
  ToEveryBand([&](CallBuffer& calls) { calls.SetBkMode(mode); }, PenUse::None);
}

void ParallelRasterSurface::SetBkColor(Colour colour) {
  Surface::SetBkColor(colour);
  ToEveryBand([&](CallBuffer& calls) { calls.SetBkColor(colour); }, PenUse::None);
}

void ParallelRasterSurface::SetROP2(RasterOp op) {
  Surface::SetROP2(op);
  ToEveryBand([&](CallBuffer& calls) { calls.SetROP2(op); }, PenUse::None);
}

// A move is told to a band when it next draws from the pen's place.
void ParallelRasterSurface::MoveTo(std::int32_t x, std::int32_t y) {
  Surface::MoveTo(x, y);
  dottedFigure_ = false;
  ++penMoves_;
}

void ParallelRasterSurface::DrawLineTo(std::int32_t x, std::int32_t y) {
  const auto line = [&](CallBuffer& calls) { calls.LineTo(x, y); };
  const PenStyle style = State().pen.style;
  if (style == PenStyle::Dot) dottedFigure_ = true;
  if (style == PenStyle::Null) {
    // The pen moves; nothing is drawn.
  } else if (dottedFigure_) {
    ToEveryBand(line, PenUse::MovesIt);  // the pattern goes on from line to line in every band
  } else {
    ToBandsOfShape(State().position.y, y, false, PenUse::MovesIt, line);
  }
  ++penMoves_;
}

void ParallelRasterSurface::FillPolygon(std::span<const LogicalPoint> points) {
  if (points.empty()) return;
  const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                               [](const LogicalPoint& a, const LogicalPoint& b) { return a.y < b.y; });
  ToBandsOfShape(low->y, high->y, Filled(), PenUse::None, [&](CallBuffer& calls) { calls.FillPolygon(points); });
}

void ParallelRasterSurface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  ToBandsOfShape(top, bottom, Filled(), PenUse::None,
                 [&](CallBuffer& calls) { calls.Rectangle(left, top, right, bottom); });
}

void ParallelRasterSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  ToBandsOfShape(top, bottom, Filled(), PenUse::None,
                 [&](CallBuffer& calls) { calls.Ellipse(left, top, right, bottom); });
}

void ParallelRasterSurface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  ToBandsOfShape(top, bottom, false, PenUse::None,
                 [&](CallBuffer& calls) { calls.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd); });
}

void ParallelRasterSurface::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  const double row = DeviceRow(y);
  ToBandsOfRows(row, row, PenUse::None, [&](CallBuffer& calls) { calls.SetPixelV(x, y, colour); });
}

std::optional<Colour> ParallelRasterSurface::GetPixel(std::int32_t x, std::int32_t y) {
  WaitUntilDrawn();
  const QPoint p = PainterSurface::PixelOf({transform_.DeviceX(x), transform_.DeviceY(y)});
  if (!image_.rect().contains(p)) return std::nullopt;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(p.y()))[p.x()]);
}

// The bands wait while the fill floods the whole image with the state the
// calls have set.
bool ParallelRasterSurface::ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) {
  WaitUntilDrawn();
  if (!filler_) {
    fillImage_ = std::make_unique<QImage>(SamePixels(image_, image_.bits()));
    filler_ = std::make_unique<RasterSurface>(*fillImage_, codec_);
  }
  const SurfaceState& state = State();
  filler_->SetMapping(state.mapping);
  filler_->SetBkMode(state.bkMode);
  filler_->SetBkColor(state.bkColour);
  filler_->SetROP2(state.rop);
  filler_->SelectPen(state.pen);
  filler_->SelectBrush(state.brush);
  filler_->SetFillBudgetLeft(BandsFillBudget());
  const bool filled = filler_->ExtFloodFillSurface(x, y, colour);
  recording_->fillBudget = filler_->FillBudgetLeft();  // recording_ is a new piece: before any later call
  return filled;
}

FontId ParallelRasterSurface::CreateFont(const FontSpec& font) {
  ToEveryBand([&](CallBuffer& calls) { calls.CreateFont(font); }, PenUse::None);
  return fonts_.Add(font);
}

FontId ParallelRasterSurface::SelectFont(FontId font) {
  ToEveryBand([&](CallBuffer& calls) { calls.SelectFont(font); }, PenUse::None);
  if (font != 0 && fonts_.Find(font) == nullptr) return 0;
  return Surface::SelectFont(font);
}

void ParallelRasterSurface::DeleteFont(FontId font) {
  ToEveryBand([&](CallBuffer& calls) { calls.DeleteFont(font); }, PenUse::None);
  fonts_.Remove(font);
  Surface::DeleteFont(font);
}

void ParallelRasterSurface::SetTextAlign(std::uint32_t align) {
  Surface::SetTextAlign(align);
  ToEveryBand([&](CallBuffer& calls) { calls.SetTextAlign(align); }, PenUse::None);
}

void ParallelRasterSurface::SetTextColor(Colour colour) {
  Surface::SetTextColor(colour);
  ToEveryBand([&](CallBuffer& calls) { calls.SetTextColor(colour); }, PenUse::None);
}

void ParallelRasterSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const auto out = [&](CallBuffer& calls) { calls.TextOut(x, y, text); };
  const FontSpec* font = fonts_.Find(State().font);
  const std::optional<double> reach = font != nullptr ? TextReach(*font, text.size(), transform_) : std::nullopt;
  if (!reach) {
    ToEveryBand(out, PenUse::None);
    return;
  }
  const double row = DeviceRow(y);
  ToBandsOfRows(row - *reach, row + *reach, PenUse::None, out);
}

void ParallelRasterSurface::BeginLineBatch() {
  ToEveryBand([](CallBuffer& calls) { calls.BeginLineBatch(); }, PenUse::None);
}

void ParallelRasterSurface::EndLineBatch() {
  ToEveryBand([](CallBuffer& calls) { calls.EndLineBatch(); }, PenUse::None);
}

}  // namespace tarvo
