#include "DxfTwin.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "core/render/DashPatterns.h"

namespace tarvo::bench {
namespace {

constexpr double kDegreesPerAngleUnit = 1.0 / 65536;
constexpr double kRadiansPerAngleUnit = std::numbers::pi / (180.0 * 65536);
// The printed dash patterns are in quarters of a tenth of a millimetre.
constexpr double kPatternUnitMm = 0.025;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

class DxfWriter {
 public:
  explicit DxfWriter(std::FILE* file) : file_(file) {}
  void Code(int code, const char* value) { std::fprintf(file_, "%d\n%s\n", code, value); }
  void Code(int code, int value) { std::fprintf(file_, "%d\n%d\n", code, value); }
  void Code(int code, double value) { std::fprintf(file_, "%d\n%.6f\n", code, value); }

 private:
  std::FILE* file_;
};

std::string LineTypeName(int type) { return type <= 1 ? "CONTINUOUS" : "JW" + std::to_string(type); }

void WriteTables(DxfWriter& w) {
  w.Code(0, "SECTION");
  w.Code(2, "TABLES");
  w.Code(0, "TABLE");
  w.Code(2, "LTYPE");
  w.Code(70, 10);
  for (int type = 1; type <= 10; ++type) {
    const DashPattern& pattern = DashPatternOf(true, type == 1 ? 0 : type);
    double total = 0;
    for (int i = 0; i < pattern.count; ++i) total += pattern.lengths[i] * kPatternUnitMm;
    w.Code(0, "LTYPE");
    w.Code(2, LineTypeName(type).c_str());
    w.Code(70, 0);
    w.Code(3, type == 1 ? "Solid line" : "Dashed line");
    w.Code(72, 65);
    w.Code(73, pattern.count);
    w.Code(40, total);
    // Dashes are positive lengths, gaps negative.
    for (int i = 0; i < pattern.count; ++i) w.Code(49, (i % 2 == 0 ? 1 : -1) * pattern.lengths[i] * kPatternUnitMm);
  }
  w.Code(0, "ENDTAB");
  w.Code(0, "TABLE");
  w.Code(2, "LAYER");
  w.Code(70, 1);
  w.Code(0, "LAYER");
  w.Code(2, "0");
  w.Code(70, 0);
  w.Code(62, 7);
  w.Code(6, "CONTINUOUS");
  w.Code(0, "ENDTAB");
  w.Code(0, "ENDSEC");
}

void WriteArc(DxfWriter& w, const fixtures::ArcFields& a, double mm) {
  const double cx = a.cx / mm, cy = a.cy / mm, radius = a.radius / mm;
  const bool whole = a.startAngle == a.endAngle;
  if (a.flatness == 10000 && a.tiltAngle == 0) {
    w.Code(0, whole ? "CIRCLE" : "ARC");
    w.Code(8, "0");
    w.Code(10, cx);
    w.Code(20, cy);
    w.Code(30, 0.0);
    w.Code(40, radius);
    if (!whole) {
      w.Code(50, a.startAngle * kDegreesPerAngleUnit);
      w.Code(51, a.endAngle * kDegreesPerAngleUnit);
    }
    return;
  }
  // The record's radius is the larger semi-axis; the start and end angles are
  // parameters of the untilted ellipse, as in DXF.
  const bool wide = a.flatness <= 10000;
  const double ratio = wide ? a.flatness / 10000.0 : 10000.0 / a.flatness;
  double tilt = a.tiltAngle * kRadiansPerAngleUnit;
  double start = a.startAngle * kRadiansPerAngleUnit, end = a.endAngle * kRadiansPerAngleUnit;
  if (!wide) {
    // The major axis is the y axis: turn the frame a quarter turn.
    tilt += std::numbers::pi / 2;
    start -= std::numbers::pi / 2;
    end -= std::numbers::pi / 2;
  }
  if (whole) {
    start = 0;
    end = 2 * std::numbers::pi;
  }
  w.Code(0, "ELLIPSE");
  w.Code(100, "AcDbEntity");
  w.Code(8, "0");
  w.Code(100, "AcDbEllipse");
  w.Code(10, cx);
  w.Code(20, cy);
  w.Code(30, 0.0);
  w.Code(11, radius * std::cos(tilt));
  w.Code(21, radius * std::sin(tilt));
  w.Code(31, 0.0);
  w.Code(40, ratio);
  w.Code(41, start);
  w.Code(42, end);
}

}  // namespace

bool WriteDxfTwin(const fixtures::DrawingFields& drawing, double unitsPerMm, const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "w"));
  if (!file) return false;
  DxfWriter w(file.get());
  w.Code(0, "SECTION");
  w.Code(2, "HEADER");
  w.Code(9, "$ACADVER");
  w.Code(1, "AC1015");
  w.Code(9, "$INSUNITS");
  w.Code(70, 4);  // millimetres
  w.Code(0, "ENDSEC");
  WriteTables(w);

  w.Code(0, "SECTION");
  w.Code(2, "ENTITIES");
  const double mm = unitsPerMm;
  for (const fixtures::LineFields& l : drawing.entities.lines) {
    w.Code(0, "LINE");
    w.Code(8, "0");
    w.Code(6, LineTypeName(l.lineType).c_str());
    w.Code(62, 1 + l.pen % 7);
    w.Code(10, l.x1 / mm);
    w.Code(20, l.y1 / mm);
    w.Code(30, 0.0);
    w.Code(11, l.x2 / mm);
    w.Code(21, l.y2 / mm);
    w.Code(31, 0.0);
  }
  for (const fixtures::ArcFields& a : drawing.entities.arcs) WriteArc(w, a, mm);
  for (const fixtures::TextFields& t : drawing.entities.texts) {
    w.Code(0, "TEXT");
    w.Code(8, "0");
    w.Code(10, t.x1 / mm);
    w.Code(20, t.y1 / mm);
    w.Code(30, 0.0);
    w.Code(40, drawing.textKindHeight[t.kind] * 0.1);
    w.Code(1, t.text.c_str());
    w.Code(50, std::atan2(t.y2 - t.y1, t.x2 - t.x1) * 180 / std::numbers::pi);
  }
  for (const fixtures::PointFields& p : drawing.entities.points) {
    w.Code(0, "POINT");
    w.Code(8, "0");
    w.Code(10, p.x / mm);
    w.Code(20, p.y / mm);
    w.Code(30, 0.0);
  }
  w.Code(0, "ENDSEC");
  w.Code(0, "EOF");
  return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

}  // namespace tarvo::bench
