#include "platform/SurfaceRecording.h"

#include <algorithm>
#include <utility>

namespace tarvo {
namespace {

std::int32_t Arg(Colour colour) { return static_cast<std::int32_t>(colour); }
Colour ColourArg(std::int32_t arg) { return static_cast<Colour>(arg); }
std::int32_t Index(std::size_t size) { return static_cast<std::int32_t>(size); }

}  // namespace

void SurfaceRecording::SetMapping(const Mapping& mapping) {
  mapping_ = mapping;
  Add(Op::SetMapping, {Index(mappings_.size())});
  mappings_.push_back(mapping);
}

void SurfaceRecording::SetBkMode(BackgroundMode mode) { Add(Op::SetBkMode, {static_cast<std::int32_t>(mode)}); }
void SurfaceRecording::SetBkColor(Colour colour) { Add(Op::SetBkColor, {Arg(colour)}); }
void SurfaceRecording::SetROP2(RasterOp op) { Add(Op::SetROP2, {static_cast<std::int32_t>(op)}); }

PenSpec SurfaceRecording::SelectPen(const PenSpec& pen) {
  Add(Op::SelectPen, {static_cast<std::int32_t>(pen.style), pen.width, Arg(pen.colour)});
  return std::exchange(pen_, pen);
}

BrushSpec SurfaceRecording::SelectBrush(const BrushSpec& brush) {
  Add(Op::SelectBrush,
      {static_cast<std::int32_t>(brush.kind), static_cast<std::int32_t>(brush.hatch), Arg(brush.colour)});
  return std::exchange(brush_, brush);
}

void SurfaceRecording::MoveTo(std::int32_t x, std::int32_t y) {
  currentX_ = x;
  currentY_ = y;
  Add(Op::MoveTo, {x, y});
}

void SurfaceRecording::LineTo(std::int32_t x, std::int32_t y) {
  currentX_ = x;
  currentY_ = y;
  Add(Op::LineTo, {x, y});
}

void SurfaceRecording::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Add(Op::Rectangle, {left, top, right, bottom});
}

void SurfaceRecording::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Add(Op::Ellipse, {left, top, right, bottom});
}

void SurfaceRecording::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                           std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  Add(Op::Arc, {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
}

void SurfaceRecording::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  Add(Op::SetPixelV, {x, y, Arg(colour)});
}

Colour SurfaceRecording::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  SetPixelV(x, y, colour);
  return colour;
}

FontId SurfaceRecording::CreateFont(const FontSpec& font) {
  Add(Op::CreateFont, {Index(fonts_.size())});
  fonts_.push_back(font);
  return 0;
}

FontId SurfaceRecording::SelectFont(FontId font) {
  Add(Op::SelectFont, {font});
  return std::exchange(selectedFont_, font);
}

void SurfaceRecording::DeleteFont(FontId font) { Add(Op::DeleteFont, {font}); }
void SurfaceRecording::SetTextAlign(std::uint32_t align) { Add(Op::SetTextAlign, {static_cast<std::int32_t>(align)}); }
void SurfaceRecording::SetTextColor(Colour colour) { Add(Op::SetTextColor, {Arg(colour)}); }

void SurfaceRecording::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  Add(Op::TextOut, {x, y, Index(texts_.size()), Index(text.size())});
  texts_.append(text);
}

bool SurfaceRecording::Draws(Op op) {
  switch (op) {
    case Op::LineTo:
    case Op::Rectangle:
    case Op::Ellipse:
    case Op::Arc:
    case Op::SetPixelV:
    case Op::TextOut:
      return true;
    default:
      return false;
  }
}

void SurfaceRecording::DropDrawing() {
  std::erase_if(commands_, [](const Command& command) { return Draws(command.op) || command.op == Op::MoveTo; });
  texts_.clear();
  Add(Op::MoveTo, {currentX_, currentY_});
}

void SurfaceRecording::ReplayOnto(Surface& target) {
  for (const Command& command : commands_) Play(command, target);
  commands_.clear();
  mappings_.clear();
  fonts_.clear();
  texts_.clear();
}

void SurfaceRecording::Play(const Command& command, Surface& target) const {
  const auto& a = command.args;
  switch (command.op) {
    case Op::SetMapping:
      target.SetMapping(mappings_[a[0]]);
      break;
    case Op::SetBkMode:
      target.SetBkMode(static_cast<BackgroundMode>(a[0]));
      break;
    case Op::SetBkColor:
      target.SetBkColor(ColourArg(a[0]));
      break;
    case Op::SetROP2:
      target.SetROP2(static_cast<RasterOp>(a[0]));
      break;
    case Op::SelectPen:
      target.SelectPen({static_cast<PenStyle>(a[0]), a[1], ColourArg(a[2])});
      break;
    case Op::SelectBrush:
      target.SelectBrush({static_cast<BrushSpec::Kind>(a[0]), static_cast<HatchStyle>(a[1]), ColourArg(a[2])});
      break;
    case Op::MoveTo:
      target.MoveTo(a[0], a[1]);
      break;
    case Op::LineTo:
      target.LineTo(a[0], a[1]);
      break;
    case Op::Rectangle:
      target.Rectangle(a[0], a[1], a[2], a[3]);
      break;
    case Op::Ellipse:
      target.Ellipse(a[0], a[1], a[2], a[3]);
      break;
    case Op::Arc:
      target.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case Op::SetPixelV:
      target.SetPixelV(a[0], a[1], ColourArg(a[2]));
      break;
    case Op::CreateFont:
      target.CreateFont(fonts_[a[0]]);
      break;
    case Op::SelectFont:
      target.SelectFont(a[0]);
      break;
    case Op::DeleteFont:
      target.DeleteFont(a[0]);
      break;
    case Op::SetTextAlign:
      target.SetTextAlign(static_cast<std::uint32_t>(a[0]));
      break;
    case Op::SetTextColor:
      target.SetTextColor(ColourArg(a[0]));
      break;
    case Op::TextOut:
      target.TextOut(a[0], a[1], std::string_view(texts_).substr(a[2], a[3]));
      break;
  }
}

}  // namespace tarvo
