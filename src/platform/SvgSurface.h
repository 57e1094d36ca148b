#pragma once
// A surface that writes an SVG image as it draws: lines and fills as paths,
// texts as text elements.
#include <QIODevice>
#include <QSize>
#include <memory>

#include "platform/EnginePaintDevice.h"
#include "platform/OutputSink.h"
#include "platform/VectorSurface.h"

namespace tarvo {

namespace svg_surface_detail {
// Holds the device in a base of its own, so that it exists before the
// surface starts painting on it and outlives the end of painting.
struct DeviceHolder {
  // Writes to ownSink when given, else to output.
  DeviceHolder(std::unique_ptr<OutputSink> ownSink, OutputSink* output, QSize size, int resolution);
  std::unique_ptr<OutputSink> ownSink;  // the adapter of a Qt device, when writing to one
  EnginePaintDevice device;
};
}  // namespace svg_surface_detail

class SvgSurface final : private svg_surface_detail::DeviceHolder, public VectorSurface {
 public:
  static constexpr int kDefaultResolution = 96;

  // size is in device units, resolution of them per inch. The image is
  // complete when Finish returns or the surface is destroyed.
  SvgSurface(OutputSink& output, QSize size, const TextCodec& codec, int resolution = kDefaultResolution);
  SvgSurface(QIODevice& output, QSize size, const TextCodec& codec, int resolution = kDefaultResolution);
  ~SvgSurface() override;
};

}  // namespace tarvo
