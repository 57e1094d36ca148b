#include "platform/ParallelRasterSurface.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/PainterSurface.h"
#include "platform/QtColour.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

// Half the cores draw, at most four: beyond that every band's walk through
// all the calls costs more than the rows it draws save.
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

// Plays the calls of the pieces onto one band's surface. The state every
// call sets goes on at once; a drawing call that cannot reach the band's rows
// is passed over, unless it spends the picture's budgets (a brush, a wide
// pen) or carries a dotted pen's pattern on.
class ParallelRasterSurface::BandPlayer final : public Surface {
 public:
  BandPlayer(RasterSurface& target, int top, int bottom, double dpiX, double dpiY)
      : target_(target), top_(top), bottom_(bottom), dpiX_(dpiX), dpiY_(dpiY) {
    transform_ = ComputeMappingTransform(State().mapping, dpiX_, dpiY_);
  }

  void SetMapping(const Mapping& mapping) override {
    Surface::SetMapping(mapping);
    transform_ = ComputeMappingTransform(mapping, dpiX_, dpiY_);
    target_.SetMapping(mapping);
  }
  void SetBkMode(BackgroundMode mode) override {
    Surface::SetBkMode(mode);
    target_.SetBkMode(mode);
  }
  void SetBkColor(Colour colour) override {
    Surface::SetBkColor(colour);
    target_.SetBkColor(colour);
  }
  void SetROP2(RasterOp op) override {
    Surface::SetROP2(op);
    target_.SetROP2(op);
  }
  PenSpec SelectPen(const PenSpec& pen) override {
    target_.SelectPen(pen);
    return Surface::SelectPen(pen);
  }
  BrushSpec SelectBrush(const BrushSpec& brush) override {
    target_.SelectBrush(brush);
    return Surface::SelectBrush(brush);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override {
    Surface::MoveTo(x, y);
    target_.MoveTo(x, y);
    placed_ = true;
    dottedFigure_ = false;
  }
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override {
    const double row = transform_.DeviceY(y);
    if (!Reaches(row, row, 0)) return;
    target_.SetPixelV(x, y, colour);
  }
  void FillPolygon(std::span<const LogicalPoint> points) override { target_.FillPolygon(points); }
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override {
    if (ShapeReaches(top, bottom, true)) target_.Rectangle(left, top, right, bottom);
  }
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override {
    if (ShapeReaches(top, bottom, true)) target_.Ellipse(left, top, right, bottom);
  }
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override {
    if (ShapeReaches(top, bottom, false)) target_.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
  }
  FontId CreateFont(const FontSpec& font) override { return target_.CreateFont(font); }
  FontId SelectFont(FontId font) override {
    Surface::SelectFont(font);
    return target_.SelectFont(font);
  }
  void DeleteFont(FontId font) override {
    Surface::DeleteFont(font);
    target_.DeleteFont(font);
  }
  void SetTextAlign(std::uint32_t align) override {
    Surface::SetTextAlign(align);
    target_.SetTextAlign(align);
  }
  void SetTextColor(Colour colour) override {
    Surface::SetTextColor(colour);
    target_.SetTextColor(colour);
  }
  // The band's surface lays out no text that cannot reach its rows.
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override { target_.TextOut(x, y, text); }
  void BeginLineBatch() override { target_.BeginLineBatch(); }
  void EndLineBatch() override { target_.EndLineBatch(); }

 protected:
  void DrawLineTo(std::int32_t x, std::int32_t y) override {
    const PenSpec& pen = State().pen;
    const LogicalPoint from = State().position;
    if (pen.style == PenStyle::Dot) {
      dottedFigure_ = true;
    } else if (!dottedFigure_ && PlainPen() && !Reaches(transform_.DeviceY(from.y), transform_.DeviceY(y), 0)) {
      placed_ = false;  // the band's surface learns where the pen stands before its next line
      return;
    }
    if (!placed_) target_.MoveTo(from.x, from.y);
    target_.LineTo(x, y);
    placed_ = true;
  }

 private:
  // The pen draws one pixel wide (or nothing), so spends no budget.
  bool PlainPen() const {
    const PenSpec& pen = State().pen;
    return pen.style == PenStyle::Null || PainterSurface::IsPixelPen(pen, transform_);
  }
  // Whether device rows from low to high, widened by reach and one row each
  // side for the rounding, meet the band's rows (a row that is not a number
  // meets every band).
  bool Reaches(double low, double high, double reach) const {
    const double first = std::floor(std::min(low, high) - reach) - 1;
    const double last = std::ceil(std::max(low, high) + reach) + 1;
    return !(last < top_ || first >= bottom_);
  }
  // A shape between the logical rows top and bottom: one with a brush, or of
  // a wide pen, reaches every band.
  bool ShapeReaches(std::int32_t top, std::int32_t bottom, bool mayFill) const {
    if ((mayFill && State().brush.kind != BrushSpec::Kind::Hollow) || !PlainPen()) return true;
    const PenSpec& pen = State().pen;
    const double reach =
        pen.style == PenStyle::Null || pen.width == 0 ? 0 : std::abs(pen.width * transform_.scaleX) / 2;
    return Reaches(transform_.DeviceY(top), transform_.DeviceY(bottom), reach);
  }

  RasterSurface& target_;
  int top_, bottom_;
  double dpiX_, dpiY_;
  AxisTransform transform_;
  bool placed_ = true;         // the band's surface has its pen where the calls' pen stands
  bool dottedFigure_ = false;  // a dotted line was drawn since the last move
};

ParallelRasterSurface::ParallelRasterSurface(QImage& image, const TextCodec& codec, int bands, TaskPool& pool)
    : image_(RasterSurface::PreparedImage(image)),
      codec_(codec),
      dpiX_(RasterSurface::DpiXOf(image_)),
      dpiY_(RasterSurface::DpiYOf(image_)),
      shared_(std::make_shared<Shared>()),
      recording_(std::make_unique<Piece>()) {
  transform_ = ComputeMappingTransform(State().mapping, dpiX_, dpiY_);
  uchar* const bits = image_.bits();  // detached now, once for all bands
  const int count = BandCount(bands, image_.height());
  shared_->bands.resize(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    Band& band = shared_->bands[static_cast<std::size_t>(k)];
    band.top = static_cast<int>(static_cast<long long>(image_.height()) * k / count);
    band.bottom = static_cast<int>(static_cast<long long>(image_.height()) * (k + 1) / count);
    band.view = SamePixels(image_, bits);
    band.surface = std::make_unique<RasterSurface>(band.view, codec_);
    band.surface->DrawOnlyRows(band.top, band.bottom);
    band.player = std::make_unique<BandPlayer>(*band.surface, band.top, band.bottom, dpiX_, dpiY_);
  }
  // Without a thread of its own to give, the pool would run a band's task on
  // this thread, where it would wait for calls that never come: this thread
  // plays every band instead. One band is played here too.
  if (pool.Threads() == 0 || count == 1) {
    for (Band& band : shared_->bands) band.takenBy = Player::Caller;
    return;
  }
  // A band the pool cannot take (its threads may be ending meanwhile) stays
  // untaken, and this thread plays it.
  for (std::size_t k = 0; k < shared_->bands.size(); ++k) {
    std::function<void()> task = [shared = shared_, k] { PlayBandTask(shared, k); };
    pool.TryPost(task);
  }
}

ParallelRasterSurface::~ParallelRasterSurface() {
  try {
    Finish();
  } catch (...) {  // nothing can be told from here; the picture is as far as it got
  }
}

std::size_t ParallelRasterSurface::Shared::Slowest() const {
  std::size_t slowest = static_cast<std::size_t>(-1);
  for (const Band& band : bands) slowest = std::min(slowest, band.played);
  return slowest;
}

bool ParallelRasterSurface::Shared::AllDrawn() const {
  for (const Band& band : bands) {
    if (band.playing || (!abandoned && band.played < SentPieces())) return false;
  }
  return true;
}

void ParallelRasterSurface::Shared::DropPlayedPieces() {
  while (!pieces.empty() && Slowest() > firstPiece) {
    pieces.pop_front();
    ++firstPiece;
  }
}

void ParallelRasterSurface::Shared::PlayNext(std::unique_lock<std::mutex>& lock, Band& band) {
  const std::shared_ptr<const Piece> piece = pieces[band.played - firstPiece];
  band.playing = true;
  lock.unlock();
  if (!band.failure) {
    try {
      if (piece->fillBudget) band.surface->SetFillBudgetLeft(*piece->fillBudget);
      piece->calls.PlayOnto(*band.player);
      if (piece->drawHeldBack) band.surface->DrawHeldBack();
    } catch (...) {
      band.failure = std::current_exception();  // the band goes on taking pieces without drawing them
    }
  }
  lock.lock();
  band.playing = false;
  ++band.played;
  DropPlayedPieces();
  played.notify_all();
}

void ParallelRasterSurface::PlayBandTask(const std::shared_ptr<Shared>& shared, std::size_t index) {
  std::unique_lock lock(shared->mutex);
  Band& band = shared->bands[index];
  if (shared->finished || band.takenBy != Player::None) return;
  band.takenBy = Player::Task;
  for (;;) {
    shared->sent.wait(lock, [&] { return shared->HasWork(band) || shared->finishing || shared->abandoned; });
    if (!shared->HasWork(band)) break;  // finishing with all played, or abandoned
    shared->PlayNext(lock, band);
  }
}

template <typename Done>
void ParallelRasterSurface::PlayUntil(std::unique_lock<std::mutex>& lock, Done&& done) {
  Shared& s = *shared_;
  while (!done()) {
    Band* mine = nullptr;
    for (Band& band : s.bands) {
      // A band no task has begun is this thread's from now on.
      if (band.takenBy == Player::None) band.takenBy = Player::Caller;
      if (band.takenBy == Player::Caller && s.HasWork(band) && (mine == nullptr || band.played < mine->played)) {
        mine = &band;
      }
    }
    if (mine != nullptr) {
      s.PlayNext(lock, *mine);
    } else {
      s.played.wait(lock);
    }
  }
}

void ParallelRasterSurface::Send(bool drawHeldBack) {
  if (finished_ || (callsInPiece_ == 0 && !drawHeldBack)) return;
  callsInPiece_ = 0;
  recording_->drawHeldBack = drawHeldBack;
  std::unique_lock lock(shared_->mutex);
  PlayUntil(lock, [&] { return shared_->pieces.size() < kMostWaitingPieces || shared_->abandoned; });
  shared_->pieces.push_back(std::shared_ptr<const Piece>(std::move(recording_)));
  lock.unlock();
  shared_->sent.notify_all();
  recording_ = std::make_unique<Piece>();
}

void ParallelRasterSurface::WaitUntilDrawn() {
  Send(true);
  std::unique_lock lock(shared_->mutex);
  PlayUntil(lock, [&] { return shared_->AllDrawn(); });
}

void ParallelRasterSurface::Recorded() {
  if (++callsInPiece_ >= kCallsPerPiece) Send(false);
}

void ParallelRasterSurface::Abandon() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
  }
  shared_->sent.notify_all();
}

void ParallelRasterSurface::Finish() {
  if (finished_) return;
  Send(false);
  finished_ = true;
  Shared& s = *shared_;
  {
    std::unique_lock lock(s.mutex);
    s.finishing = true;
    s.sent.notify_all();
    PlayUntil(lock, [&] { return s.AllDrawn(); });
    // A task that begins from now on finds nothing to take.
    s.finished = true;
  }
  filler_.reset();
  fillImage_.reset();
  std::exception_ptr failure;
  for (Band& band : s.bands) {
    band.player.reset();
    band.surface.reset();  // draws what it holds back, on this thread
    if (band.failure && !failure) failure = band.failure;
  }
  if (failure) std::rethrow_exception(failure);
}

double ParallelRasterSurface::BandsFillBudget() const {
  for (const Band& band : shared_->bands) {
    if (!band.failure) return band.surface->FillBudgetLeft();
  }
  return 0;  // no band draws
}

void ParallelRasterSurface::SetMapping(const Mapping& mapping) {
  Surface::SetMapping(mapping);
  transform_ = ComputeMappingTransform(mapping, dpiX_, dpiY_);
  recording_->calls.SetMapping(mapping);
  Recorded();
}

void ParallelRasterSurface::SetBkMode(BackgroundMode mode) {
  Surface::SetBkMode(mode);
  recording_->calls.SetBkMode(mode);
  Recorded();
}

void ParallelRasterSurface::SetBkColor(Colour colour) {
  Surface::SetBkColor(colour);
  recording_->calls.SetBkColor(colour);
  Recorded();
}

void ParallelRasterSurface::SetROP2(RasterOp op) {
  Surface::SetROP2(op);
  recording_->calls.SetROP2(op);
  Recorded();
}

PenSpec ParallelRasterSurface::SelectPen(const PenSpec& pen) {
  if (pen != State().pen) {
    recording_->calls.SelectPen(pen);
    Recorded();
  }
  return Surface::SelectPen(pen);
}

BrushSpec ParallelRasterSurface::SelectBrush(const BrushSpec& brush) {
  if (brush != State().brush) {
    recording_->calls.SelectBrush(brush);
    Recorded();
  }
  return Surface::SelectBrush(brush);
}

void ParallelRasterSurface::MoveTo(std::int32_t x, std::int32_t y) {
  Surface::MoveTo(x, y);
  recording_->calls.MoveTo(x, y);
  Recorded();
}

void ParallelRasterSurface::DrawLineTo(std::int32_t x, std::int32_t y) {
  recording_->calls.LineTo(x, y);
  Recorded();
}

void ParallelRasterSurface::FillPolygon(std::span<const LogicalPoint> points) {
  recording_->calls.FillPolygon(points);
  Recorded();
}

void ParallelRasterSurface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  recording_->calls.Rectangle(left, top, right, bottom);
  Recorded();
}

void ParallelRasterSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  recording_->calls.Ellipse(left, top, right, bottom);
  Recorded();
}

void ParallelRasterSurface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  recording_->calls.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
  Recorded();
}

void ParallelRasterSurface::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  recording_->calls.SetPixelV(x, y, colour);
  Recorded();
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
  recording_->calls.CreateFont(font);
  Recorded();
  return fonts_.Add(font);
}

FontId ParallelRasterSurface::SelectFont(FontId font) {
  recording_->calls.SelectFont(font);
  Recorded();
  if (font != 0 && fonts_.Find(font) == nullptr) return 0;
  return Surface::SelectFont(font);
}

void ParallelRasterSurface::DeleteFont(FontId font) {
  recording_->calls.DeleteFont(font);
  Recorded();
  fonts_.Remove(font);
  Surface::DeleteFont(font);
}

void ParallelRasterSurface::SetTextAlign(std::uint32_t align) {
  Surface::SetTextAlign(align);
  recording_->calls.SetTextAlign(align);
  Recorded();
}

void ParallelRasterSurface::SetTextColor(Colour colour) {
  Surface::SetTextColor(colour);
  recording_->calls.SetTextColor(colour);
  Recorded();
}

void ParallelRasterSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  recording_->calls.TextOut(x, y, text);
  Recorded();
}

void ParallelRasterSurface::BeginLineBatch() {
  recording_->calls.BeginLineBatch();
  Recorded();
}

void ParallelRasterSurface::EndLineBatch() {
  recording_->calls.EndLineBatch();
  Recorded();
}

}  // namespace tarvo
