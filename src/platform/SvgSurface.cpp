#include "platform/SvgSurface.h"

#include <new>

#include "platform/SvgPaintEngine.h"

namespace tarvo {

svg_surface_detail::DeviceHolder::DeviceHolder(std::unique_ptr<OutputSink> own, OutputSink* output, QSize size,
                                               int resolution)
    : ownSink(std::move(own)),
      device(size, resolution, std::make_unique<SvgPaintEngine>(ownSink ? *ownSink : *output, size, resolution)) {}

SvgSurface::SvgSurface(OutputSink& output, QSize size, const TextCodec& codec, int resolution)
    : DeviceHolder(nullptr, &output, size, resolution), VectorSurface(device, resolution, resolution, codec) {}

SvgSurface::SvgSurface(QIODevice& output, QSize size, const TextCodec& codec, int resolution)
    : DeviceHolder(std::make_unique<DeviceSink>(output), nullptr, size, resolution),
      VectorSurface(device, resolution, resolution, codec) {}

SvgSurface::~SvgSurface() {
  // A destructor that threw would end the program; a picture that could not
  // be finished for want of memory is left unfinished (Finish reports it).
  try {
    Finish();
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace tarvo
