#pragma once
// A raster surface that draws on several cores. Each band of the image's
// rows has a thread of its own with a raster surface that draws only its
// rows. The calls this surface receives (one pass's, on the pass's thread) are
// buffered compactly in pieces, one call buffer per band: the calls that set
// the state go to every band, a drawing call only to the bands whose rows it
// can reach (its device box, a little widened), and the bands play their
// buffers in order. Every pixel ends as one raster surface receiving the
// same calls would leave it: what a call draws into a row depends only on
// that call and on what earlier calls drew there, and each row is drawn by
// one thread in the calls' order. A band that skipped lines learns where the
// pen stands by a move before its next line; as a move starts a dotted pen's
// pattern again, a figure in which a dotted line was drawn goes to every band.
// Likewise a band learns of a new pen or brush only before it draws: the state
// the calls set is this surface's own (State()), and each band keeps what its
// surface was told of the pen, the brush and the pen's place. The calls that read
// pixels (GetPixel, the flood fill) wait until everything before them is
// drawn, and a flood fill is made on the whole image while the bands wait.
// Fills and wide strokes share the picture's budgets (what they may cover
// before fills are left out and wide pens draw thin) as on one surface: a
// shape with a brush and a figure of a wide pen go to every band, so that
// every band spends what one surface spends, and a flood fill starts from
// the bands' budget and hands them what it left.
// The pass itself runs on one thread and alone looks at pending input, so an
// interrupted pass leaves the picture one surface would have left.
#include <QImage>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/platform/MappingTransform.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "platform/CallBuffer.h"
#include "platform/NumberedSlots.h"
#include "platform/PainterSurface.h"

namespace tarvo {

class RasterSurface;
class ParallelRasterSurface final : public Surface {
 public:
  // image must outlive the surface and is converted to Format_RGB32 unless it
  // is that or Format_ARGB32. bands 0 takes one band for two cores, at most
  // four; a small image gets fewer (a band has at least 64 rows).
  ParallelRasterSurface(QImage& image, const TextCodec& codec, int bands = 0);
  // Finishes.
  ~ParallelRasterSurface() override;
  ParallelRasterSurface(const ParallelRasterSurface&) = delete;
  ParallelRasterSurface& operator=(const ParallelRasterSurface&) = delete;

  // Waits until every call so far is drawn and ends the bands' threads; the
  // image is then complete, and nothing more is drawn. Throws what a band ran
  // into (std::bad_alloc). When no thread can be had, the calling thread
  // draws each piece as it is sent, as one band.
  void Finish();
  int Bands() const { return static_cast<int>(bands_.size()); }

  void SetMapping(const Mapping& mapping) override;
  void SetBkMode(BackgroundMode mode) override;
  void SetBkColor(Colour colour) override;
  void SetROP2(RasterOp op) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void FillPolygon(std::span<const LogicalPoint> points) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override;
  std::optional<Colour> GetPixel(std::int32_t x, std::int32_t y) override;
  bool ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) override;
  FontId CreateFont(const FontSpec& font) override;
  FontId SelectFont(FontId font) override;
  void DeleteFont(FontId font) override;
  void SetTextAlign(std::uint32_t align) override;
  void SetTextColor(Colour colour) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  void BeginLineBatch() override;
  void EndLineBatch() override;

 protected:
  void DrawLineTo(std::int32_t x, std::int32_t y) override;

 private:
  struct Piece {
    std::vector<CallBuffer> calls;     // by band
    bool drawHeldBack = false;         // the bands draw what they hold back after it
    std::optional<double> fillBudget;  // what fills may still cover, before its calls
  };
  struct Band {
    int top = 0, bottom = 0;
    std::size_t played = 0;  // pieces played so far
    std::exception_ptr failure;
    std::thread thread;
    RasterSurface* surface = nullptr;  // while its thread plays
    // The move of the calls' pen at which the band's pen stood where the
    // calls' pen stands (see penMoves_).
    std::uint64_t penMove = 0;
    // The pen and brush its surface has: a band is told of a new one only
    // before it draws with it, since a pass selects pens at nearly every line.
    PenSpec pen;
    BrushSpec brush = SurfaceState::kInitialBrush;
  };

  // Hands the piece being recorded to the bands; with drawHeldBack they also
  // draw the lines they hold back once they have played it.
  void Send(bool drawHeldBack);
  std::unique_ptr<Piece> NewPiece() const;
  // What a call does with the pen's place: nothing, or draws from it to the next.
  enum class PenUse { None, MovesIt };
  CallBuffer& ReadyToDraw(std::size_t band, PenUse use);
  // Records a call on every band's recording.
  template <typename Call>
  void ToEveryBand(Call&& call, PenUse use);
  // Records a drawing call on the bands whose rows lie within the device
  // rows from low to high.
  template <typename Call>
  void ToBandsOfRows(double low, double high, PenUse use, Call&& call);
  // The device row of a logical y, and the rows a box of logical units can
  // reach with the selected pen.
  double DeviceRow(std::int32_t y) const { return transform_.DeviceY(y); }
  double PenReach() const;
  // Sends what is recorded and waits until the bands have drawn it all.
  void WaitUntilDrawn();
  void AfterCall();
  // The thread of a band, drawing into view, its image over the same pixels.
  void Play(std::size_t index, QImage& view);
  std::size_t Slowest() const;
  // What fills may still cover, as the bands' surfaces count it once all is drawn.
  double BandsFillBudget();
  // Records a figure between the logical rows top and bottom: a filled one,
  // or one drawn with a wide pen, on every band, so that every band spends
  // the picture's budgets as one surface does; others on the bands of its rows.
  template <typename Call>
  void ToBandsOfShape(std::int32_t top, std::int32_t bottom, bool filled, PenUse use, Call&& call);
  bool Filled() const { return State().brush.kind != BrushSpec::Kind::Hollow; }
  bool WidePen() const;
  static void PlayPiece(const Piece& piece, std::size_t index, RasterSurface& surface);
  // Tells the bands' threads to end once they have played all sent, and joins them.
  void EndBands();
  // Lets go of the pieces every band has played; the mutex is held.
  void DropPlayedPieces();

  QImage& image_;
  const TextCodec& codec_;
  double dpiX_, dpiY_;
  std::vector<Band> bands_;

  std::mutex mutex_;
  std::condition_variable sent_, played_;
  std::deque<std::shared_ptr<const Piece>> pieces_;  // not yet played by every band
  std::size_t firstPiece_ = 0;                       // the number of pieces_.front()
  bool finishing_ = false;
  bool finished_ = false;  // Finish was called
  // The one band's surface when no thread could be had.
  std::unique_ptr<RasterSurface> onCallingThread_;
  std::unique_ptr<Piece> recording_;
  std::size_t callsInPiece_ = 0;

  // Beside State(): what finds the bands a call reaches.
  std::uint64_t penMoves_ = 0;     // how often the calls' pen has moved
  bool dottedFigure_ = false;      // a dotted line was drawn since the last move
  AxisTransform transform_;        // of State().mapping
  NumberedSlots<FontSpec> fonts_;  // numbered as the bands' surfaces number them
  // The flood fills' own surface over the whole image, made at the first.
  std::unique_ptr<QImage> fillImage_;
  std::unique_ptr<RasterSurface> filler_;
};

}  // namespace tarvo
