#include "core/views/GestureFeedback.h"

namespace tarvo {
namespace {

// A square whose lower-right corner is the start point.
DeviceRect SquareEndingAt(DevicePoint corner, int size) {
  return {corner.x - size, corner.y - size, corner.x, corner.y};
}

}  // namespace

FeedbackFigure FeedbackFor(int direction, DevicePoint start, DevicePoint current) {
  using namespace gesture;
  switch (direction) {
    case kDownRightSteep:
    case kDownRightFlat:
    case kUpLeftSteep:
    case kUpLeftFlat:
      return {FeedbackShape::RubberBand, {start.x, start.y, current.x, current.y}};
    case kUpRightFlat:
    case kUpRightSteep:
      return {FeedbackShape::CrossedBox, SquareEndingAt(start, kCrossedBoxSize)};
    case kDownLeftFlat:
    case kDownLeftSteep:
      return {FeedbackShape::SmallBox, SquareEndingAt(start, kSmallBoxSize)};
    default:
      return {};
  }
}

}  // namespace tarvo
