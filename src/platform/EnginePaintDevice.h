#pragma once
// A paint device of a given size and resolution whose painting goes to a
// paint engine of our own (the PDF and SVG writers).
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <memory>

namespace tarvo {

class EnginePaintDevice : public QPaintDevice {
 public:
  // size in device units, dpi of them per inch.
  EnginePaintDevice(QSize size, int dpi, std::unique_ptr<QPaintEngine> engine);
  ~EnginePaintDevice() override;

  QPaintEngine* paintEngine() const override { return engine_.get(); }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  int dpi_;
  std::unique_ptr<QPaintEngine> engine_;
};

}  // namespace tarvo
