#include "platform/CallBuffer.h"

#include <utility>

namespace tarvo {

void CallBuffer::PutUnsigned(std::uint64_t v) {
  if (v < 0x80) {  // most numbers: small steps, small indexes
    bytes_.push_back(static_cast<std::uint8_t>(v));
    return;
  }
  while (v >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(v));
}

// Small numbers of either sign take one byte: 0, -1, 1, -2, ... become 0, 1, 2, 3, ...
void CallBuffer::PutSigned(std::int64_t v) {
  PutUnsigned((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

void CallBuffer::PutPoint(std::int32_t x, std::int32_t y) {
  PutSigned(std::int64_t{x} - recordedX_);
  PutSigned(std::int64_t{y} - recordedY_);
}

// Reads the calls back in the order they were written.
class CallBuffer::Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool More() const { return at_ < end_; }
  Op NextOp() { return static_cast<Op>(*at_++); }
  std::uint64_t Unsigned() {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = *at_++;
      v |= std::uint64_t{b & 0x7Fu} << shift;
      if (b < 0x80) return v;
    }
  }
  std::int64_t Signed() {
    const std::uint64_t v = Unsigned();
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  std::int32_t Int() { return static_cast<std::int32_t>(Signed()); }
  std::size_t Index() { return static_cast<std::size_t>(Unsigned()); }
  Colour ColourValue() { return static_cast<Colour>(Unsigned()); }
  // A point relative to the current position, which it then becomes when moves is true.
  std::pair<std::int32_t, std::int32_t> Point(std::int32_t& x, std::int32_t& y, bool moves) {
    const auto px = static_cast<std::int32_t>(x + Signed());
    const auto py = static_cast<std::int32_t>(y + Signed());
    if (moves) {
      x = px;
      y = py;
    }
    return {px, py};
  }

 private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

void CallBuffer::SetMapping(const Mapping& mapping) {
  Surface::SetMapping(mapping);
  Put(Op::SetMapping);
  PutUnsigned(mappings_.size());
  mappings_.push_back(mapping);
}

void CallBuffer::SetBkMode(BackgroundMode mode) {
  Surface::SetBkMode(mode);
  Put(Op::SetBkMode);
  PutUnsigned(static_cast<std::uint64_t>(mode));
}

void CallBuffer::SetBkColor(Colour colour) {
  Surface::SetBkColor(colour);
  Put(Op::SetBkColor);
  PutUnsigned(colour);
}

void CallBuffer::SetROP2(RasterOp op) {
  Surface::SetROP2(op);
  Put(Op::SetROP2);
  PutUnsigned(static_cast<std::uint64_t>(op));
}

PenSpec CallBuffer::SelectPen(const PenSpec& pen) {
  Put(Op::SelectPen);
  PutUnsigned(static_cast<std::uint64_t>(pen.style));
  PutSigned(pen.width);
  PutUnsigned(pen.colour);
  return Surface::SelectPen(pen);
}

BrushSpec CallBuffer::SelectBrush(const BrushSpec& brush) {
  Put(Op::SelectBrush);
  PutUnsigned(static_cast<std::uint64_t>(brush.kind));
  PutUnsigned(static_cast<std::uint64_t>(brush.hatch));
  PutUnsigned(brush.colour);
  return Surface::SelectBrush(brush);
}

void CallBuffer::PutMove(Op op, std::int32_t x, std::int32_t y) {
  Put(op);
  PutPoint(x, y);
  recordedX_ = x;
  recordedY_ = y;
}

void CallBuffer::MoveTo(std::int32_t x, std::int32_t y) {
  if (drawingKept_) PutMove(Op::MoveTo, x, y);
  Surface::MoveTo(x, y);
}

void CallBuffer::DrawLineTo(std::int32_t x, std::int32_t y) {
  if (drawingKept_) PutMove(Op::LineTo, x, y);
}

void CallBuffer::FillPolygon(std::span<const LogicalPoint> points) {
  if (!drawingKept_) return;
  Put(Op::FillPolygon);
  PutUnsigned(points.size());
  for (const LogicalPoint& p : points) PutPoint(p.x, p.y);
}

void CallBuffer::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (!drawingKept_) return;
  Put(Op::Rectangle);
  for (const std::int32_t v : {left, top, right, bottom}) PutSigned(v);
}

void CallBuffer::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (!drawingKept_) return;
  Put(Op::Ellipse);
  for (const std::int32_t v : {left, top, right, bottom}) PutSigned(v);
}

void CallBuffer::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
                     std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  if (!drawingKept_) return;
  Put(Op::Arc);
  for (const std::int32_t v : {left, top, right, bottom, xStart, yStart, xEnd, yEnd}) PutSigned(v);
}

void CallBuffer::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  if (!drawingKept_) return;
  Put(Op::SetPixelV);
  PutPoint(x, y);
  PutUnsigned(colour);
}

FontId CallBuffer::CreateFont(const FontSpec& font) {
  Put(Op::CreateFont);
  PutUnsigned(fonts_.size());
  fonts_.push_back(font);
  return 0;
}

FontId CallBuffer::SelectFont(FontId font) {
  Put(Op::SelectFont);
  PutSigned(font);
  return Surface::SelectFont(font);
}

void CallBuffer::DeleteFont(FontId font) {
  Put(Op::DeleteFont);
  PutSigned(font);
  Surface::DeleteFont(font);
}

void CallBuffer::SetTextAlign(std::uint32_t align) {
  Surface::SetTextAlign(align);
  Put(Op::SetTextAlign);
  PutUnsigned(align);
}

void CallBuffer::SetTextColor(Colour colour) {
  Surface::SetTextColor(colour);
  Put(Op::SetTextColor);
  PutUnsigned(colour);
}

void CallBuffer::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (!drawingKept_) return;
  Put(Op::TextOut);
  PutPoint(x, y);
  PutUnsigned(texts_.size());
  PutUnsigned(text.size());
  texts_.append(text);
}

void CallBuffer::BeginLineBatch() { Put(Op::BeginLineBatch); }
void CallBuffer::EndLineBatch() { Put(Op::EndLineBatch); }

void CallBuffer::DropDrawing() {
  // Played onto a buffer that keeps only the state, then continued there.
  CallBuffer kept;
  kept.KeepDrawing(false);
  const LogicalPoint at = State().position;
  ReplayOnto(kept);
  kept.KeepDrawing(drawingKept_);
  *this = std::move(kept);
  PutMove(Op::MoveTo, at.x, at.y);
  Surface::MoveTo(at.x, at.y);
}

void CallBuffer::ReplayOnto(Surface& target) {
  PlayOnto(target);
  bytes_.clear();
  mappings_.clear();
  fonts_.clear();
  texts_.clear();
  recordedX_ = recordedY_ = 0;
}

void CallBuffer::PlayOnto(Surface& target) const {
  Reader in(bytes_);
  std::int32_t x = 0, y = 0;  // the current position as the calls move it
  std::vector<LogicalPoint> points;
  while (in.More()) {
    switch (in.NextOp()) {
      case Op::SetMapping:
        target.SetMapping(mappings_[in.Index()]);
        break;
      case Op::SetBkMode:
        target.SetBkMode(static_cast<BackgroundMode>(in.Unsigned()));
        break;
      case Op::SetBkColor:
        target.SetBkColor(in.ColourValue());
        break;
      case Op::SetROP2:
        target.SetROP2(static_cast<RasterOp>(in.Unsigned()));
        break;
      case Op::SelectPen: {
        const auto style = static_cast<PenStyle>(in.Unsigned());
        const std::int32_t width = in.Int();
        target.SelectPen({style, width, in.ColourValue()});
        break;
      }
      case Op::SelectBrush: {
        const auto kind = static_cast<BrushSpec::Kind>(in.Unsigned());
        const auto hatch = static_cast<HatchStyle>(in.Unsigned());
        target.SelectBrush({kind, hatch, in.ColourValue()});
        break;
      }
      case Op::MoveTo: {
        const auto [px, py] = in.Point(x, y, true);
        target.MoveTo(px, py);
        break;
      }
      case Op::LineTo: {
        const auto [px, py] = in.Point(x, y, true);
        target.LineTo(px, py);
        break;
      }
      case Op::Rectangle: {
        const std::int32_t l = in.Int(), t = in.Int(), r = in.Int(), b = in.Int();
        target.Rectangle(l, t, r, b);
        break;
      }
      case Op::Ellipse: {
        const std::int32_t l = in.Int(), t = in.Int(), r = in.Int(), b = in.Int();
        target.Ellipse(l, t, r, b);
        break;
      }
      case Op::Arc: {
        const std::int32_t l = in.Int(), t = in.Int(), r = in.Int(), b = in.Int();
        const std::int32_t xs = in.Int(), ys = in.Int(), xe = in.Int(), ye = in.Int();
        target.Arc(l, t, r, b, xs, ys, xe, ye);
        break;
      }
      case Op::SetPixelV: {
        const auto [px, py] = in.Point(x, y, false);
        target.SetPixelV(px, py, in.ColourValue());
        break;
      }
      case Op::FillPolygon: {
        points.resize(in.Index());
        for (LogicalPoint& p : points) {
          const auto [px, py] = in.Point(x, y, false);
          p = {px, py};
        }
        target.FillPolygon(points);
        break;
      }
      case Op::CreateFont:
        target.CreateFont(fonts_[in.Index()]);
        break;
      case Op::SelectFont:
        target.SelectFont(in.Int());
        break;
      case Op::DeleteFont:
        target.DeleteFont(in.Int());
        break;
      case Op::SetTextAlign:
        target.SetTextAlign(static_cast<std::uint32_t>(in.Unsigned()));
        break;
      case Op::SetTextColor:
        target.SetTextColor(in.ColourValue());
        break;
      case Op::TextOut: {
        const auto [px, py] = in.Point(x, y, false);
        const std::size_t from = in.Index();
        target.TextOut(px, py, std::string_view(texts_).substr(from, in.Index()));
        break;
      }
      case Op::BeginLineBatch:
        target.BeginLineBatch();
        break;
      case Op::EndLineBatch:
        target.EndLineBatch();
        break;
    }
  }
}

}  // namespace tarvo
