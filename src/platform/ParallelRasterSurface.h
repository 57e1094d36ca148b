#pragma once
// A raster surface that draws on several cores. The image's rows are cut
// into bands, each with a raster surface that draws only its rows. The calls
// this surface receives (one pass's, on the pass's thread) are recorded once,
// compactly, in pieces of some thousand calls, and every band plays every
// piece in order onto its surface: the calls that set the state reach every
// band as they came, and a band passes over a drawing call that cannot reach
// its rows without asking its surface. Every pixel ends as one raster surface
// receiving the same calls would leave it: what a call draws into a row
// depends only on that call and on what earlier calls drew there, and each
// row is drawn by one band in the calls' order.
//
// The bands take their threads from the task pool. A band is played by the
// first thread to take it, a task of the pool or the pass's own thread when
// it would otherwise wait (the pool may be busy with other windows' passes),
// and by that thread alone until the picture is finished, so no call waits
// for a band no thread has begun. The calls that read pixels (GetPixel, the
// flood fill) wait until everything before them is drawn, and a flood fill is
// made on the whole image while the bands wait.
//
// Fills and wide strokes share the picture's budgets (what they may cover
// before fills are left out and wide pens draw thin) as on one surface: every
// band plays every shape with a brush and every figure of a wide pen, so that
// every band spends what one surface spends, and a flood fill starts from the
// bands' budget and hands them what it left. A dotted pen's pattern runs on
// from line to line, so its lines too reach every band.
// The pass itself runs on one thread and alone looks at pending input, so an
// interrupted pass leaves the picture one surface would have left.
#include <QImage>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/platform/MappingTransform.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "core/tasks/TaskPool.h"
#include "platform/ApplicationPool.h"
#include "platform/CallBuffer.h"
#include "platform/NumberedSlots.h"

namespace tarvo {

class RasterSurface;
class ParallelRasterSurface final : public Surface {
 public:
  // image must outlive the surface and is converted to Format_RGB32 unless it
  // is that or Format_ARGB32. bands 0 takes one band for two cores, at most
  // four; a small image gets fewer (a band has at least 64 rows). The bands'
  // surfaces and their fonts are made here, on the calling thread, so that a
  // want of memory shows as std::bad_alloc before anything is drawn.
  ParallelRasterSurface(QImage& image, const TextCodec& codec, int bands = 0, TaskPool& pool = ApplicationPool());
  // Finishes; what a band ran into is lost then (call Finish to hear of it).
  ~ParallelRasterSurface() override;
  ParallelRasterSurface(const ParallelRasterSurface&) = delete;
  ParallelRasterSurface& operator=(const ParallelRasterSurface&) = delete;

  // Waits until every call so far is drawn and lets the bands go; the image
  // is then complete, and nothing more is drawn. Throws what a band ran into
  // (std::bad_alloc).
  void Finish();
  // Nobody wants the picture any more: the bands stop after the piece they
  // are drawing, what was not drawn yet is left, and Finish returns at once.
  void Abandon();
  int Bands() const { return static_cast<int>(shared_->bands.size()); }

  void SetMapping(const Mapping& mapping) override;
  void SetBkMode(BackgroundMode mode) override;
  void SetBkColor(Colour colour) override;
  void SetROP2(RasterOp op) override;
  PenSpec SelectPen(const PenSpec& pen) override;
  BrushSpec SelectBrush(const BrushSpec& brush) override;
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
    CallBuffer calls;
    bool drawHeldBack = false;         // the bands draw what they hold back after it
    std::optional<double> fillBudget;  // what fills may still cover, before its calls
  };
  class BandPlayer;
  // Who plays a band: nobody yet, a task of the pool, or the pass's thread.
  enum class Player { None, Task, Caller };
  struct Band {
    int top = 0, bottom = 0;
    QImage view;  // over the image's pixels, so that each band has a painter of its own
    // Made and let go on the calling thread; in between used by the band's
    // player alone, while it plays a piece.
    std::unique_ptr<RasterSurface> surface;
    std::unique_ptr<BandPlayer> player;
    // The rest is guarded by the mutex.
    Player takenBy = Player::None;
    std::size_t played = 0;  // pieces played so far
    bool playing = false;    // a piece of it is being drawn
    std::exception_ptr failure;
  };
  // What the calling thread and the bands' tasks share.
  struct Shared {
    std::vector<Band> bands;
    std::mutex mutex;
    std::condition_variable sent, played;
    std::deque<std::shared_ptr<const Piece>> pieces;  // not yet played by every band
    std::size_t firstPiece = 0;                       // the number of pieces.front()
    bool finishing = false;                           // nothing more is sent
    bool abandoned = false;                           // nothing more is drawn
    bool finished = false;                            // the bands' surfaces are gone
    std::size_t SentPieces() const { return firstPiece + pieces.size(); }
    // Whether band has a piece to play now.
    bool HasWork(const Band& band) const { return !abandoned && band.played < SentPieces(); }
    std::size_t Slowest() const;
    // No band draws, and each has played all sent (an abandoned picture: as
    // far as it got).
    bool AllDrawn() const;
    void DropPlayedPieces();
    // Plays the next piece of band; the mutex is held when called and while
    // it waits, not while it draws.
    void PlayNext(std::unique_lock<std::mutex>& lock, Band& band);
  };

  // A task of the pool that takes band index, unless a thread has, and plays
  // it until the picture is finished.
  static void PlayBandTask(const std::shared_ptr<Shared>& shared, std::size_t index);
  // Hands the piece being recorded to the bands; with drawHeldBack they also
  // draw the lines they hold back once they have played it.
  void Send(bool drawHeldBack);
  // Waits until done() holds (the mutex held when asked), taking the bands no
  // task has begun and playing those the calling thread has taken meanwhile.
  template <typename Done>
  void PlayUntil(std::unique_lock<std::mutex>& lock, Done&& done);
  // Sends what is recorded and waits until the bands have drawn it all.
  void WaitUntilDrawn();
  void Recorded();
  // What fills may still cover, as the bands' surfaces count it once all is drawn.
  double BandsFillBudget() const;

  QImage& image_;
  const TextCodec& codec_;
  double dpiX_, dpiY_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Piece> recording_;
  std::size_t callsInPiece_ = 0;
  bool finished_ = false;  // Finish was called

  AxisTransform transform_;        // of State().mapping
  NumberedSlots<FontSpec> fonts_;  // numbered as the bands' surfaces number them
  // The flood fills' own surface over the whole image, made at the first.
  std::unique_ptr<QImage> fillImage_;
  std::unique_ptr<RasterSurface> filler_;
};

}  // namespace tarvo
