#include "core/document/DerivedValues.h"

#include <cmath>

#include "core/document/PaperSizes.h"
#include "core/model/LayerCounts.h"

namespace tarvo {

PaperValues DerivePaperValues(std::int32_t paperCode, std::int32_t storedUnitsLong) {
  PaperValues v;
  v.paperCode = paperCode;
  v.paperUnitsLong = storedUnitsLong > 0 ? storedUnitsLong : kDefaultPaperUnitsLong;
  v.paperUnitsShort = static_cast<std::int32_t>(std::trunc(v.paperUnitsLong * kPaperShortToLong));
  const int longMm = PaperLongMm(paperCode);
  const double paperMm = longMm > 0 ? longMm : static_cast<double>(v.paperUnitsLong);
  v.unitsPerMm = v.paperUnitsLong / paperMm;
  v.tenthMmPerUnit = paperMm / v.paperUnitsLong * 10.0;
  return v;
}

TextKindTables DrawingTextKinds(const DrawingHeaderFields& fields, double unitsPerMm) {
  TextKindTables t;
  for (std::size_t k = 1; k <= 10; ++k) {
    t.color[k] = fields.textKindPen[k];
    t.halfWidth[k] = fields.textKindWidth[k] * 0.1 * unitsPerMm * 0.5;
    t.height[k] = fields.textKindHeight[k] * 0.1 * unitsPerMm;
  }
  return t;
}

TextKindTables SymbolTextKinds(double scale) {
  static constexpr std::array<double, 10> kSizesMm = {2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
  static constexpr std::array<std::int32_t, 10> kPens = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  TextKindTables t;
  for (std::size_t k = 1; k <= 10; ++k) {
    t.halfWidth[k] = kSizesMm[k - 1] * scale * 0.5;
    t.height[k] = kSizesMm[k - 1] * scale;
    t.color[k] = kPens[k - 1];
  }
  return t;
}

PaperValues SymbolPaperValues(double scale) {
  PaperValues v = DerivePaperValues(PaperValues{}.paperCode, 0);
  if (std::isfinite(scale) && scale > 0) {
    v.unitsPerMm = scale;
    v.tenthMmPerUnit = 10.0 / scale;
  }
  return v;
}

DrawingWindow PaperFrame(std::int32_t paperUnitsLong, std::int32_t paperUnitsShort) {
  return {0.0, static_cast<double>(paperUnitsShort), static_cast<double>(paperUnitsLong), 0.0};
}

DrawingWindow SymbolFrame(const SymbolHeaderFields& f) {
  const double c = (f.divisor == 0.0 || !std::isfinite(f.divisor)) ? 1.0 : f.divisor;
  const double a = f.placementX, b = f.placementY;
  return {(-a - 20.0) / c, (96.0 - b) / c, (116.0 - a) / c, -b / c};
}

std::int32_t WriteGroupFromCode(std::int32_t writeLayerCode) { return SanitizeWriteGroup(writeLayerCode >> 4); }

std::int32_t SanitizeWriteGroup(std::int32_t writeGroup) {
  return writeGroup >= 0 && writeGroup < kGroupCount ? writeGroup : 0;
}

}  // namespace tarvo
