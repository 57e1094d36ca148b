#pragma once
// What a painter has told a paint engine of its pen, brush, transform and
// background: our vector engines read it as they write each shape.
#include <QBrush>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

namespace tarvo {

struct EnginePaintState {
  QPen pen;
  QBrush brush;
  QTransform transform;
  Qt::BGMode backgroundMode = Qt::TransparentMode;
  QBrush background;

  // Takes what changed, as QPaintEngine::updateState is given it.
  void Update(const QPaintEngineState& state) {
    const QPaintEngine::DirtyFlags flags = state.state();
    if (flags & QPaintEngine::DirtyPen) pen = state.pen();
    if (flags & QPaintEngine::DirtyBrush) brush = state.brush();
    if (flags & QPaintEngine::DirtyTransform) transform = state.transform();
    if (flags & QPaintEngine::DirtyBackgroundMode) backgroundMode = state.backgroundMode();
    if (flags & QPaintEngine::DirtyBackground) background = state.backgroundBrush();
  }
};

}  // namespace tarvo
