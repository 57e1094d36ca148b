#pragma once
// Values worked out from a drawing header (paper size in drawing units, units
// per millimetre, text kind sizes), and the values supplied for a symbol,
// which carries none of them.
#include <array>
#include <cstdint>

#include "core/document/JwcHeader.h"
#include "core/model/DrawingWindow.h"

namespace tarvo {

inline constexpr std::int32_t kDefaultPaperUnitsLong = 518;
inline constexpr double kPaperShortToLong = 0.7107320540156361;

struct PaperValues {
  std::int32_t paperCode = 3;
  std::int32_t paperUnitsLong = kDefaultPaperUnitsLong;
  std::int32_t paperUnitsShort = 368;
  double unitsPerMm = 0;
  double tenthMmPerUnit = 0;
};

// storedUnitsLong 0 (or below) means 518. A paper code that names no paper
// (5 to 7, or outside the table) is taken as one unit per millimetre, so that
// every size stays finite.
PaperValues DerivePaperValues(std::int32_t paperCode, std::int32_t storedUnitsLong);

struct TextKindTables {
  std::array<double, 11> halfWidth{};
  std::array<double, 11> height{};
  std::array<std::int32_t, 11> color{};
};

TextKindTables DrawingTextKinds(const DrawingHeaderFields& fields, double unitsPerMm);
TextKindTables SymbolTextKinds(double scale);

// A symbol has no paper: it is drawn at its scale to paper millimetres, as
// its text sizes are, so that its units per millimetre are its scale (and
// the tenths of a millimetre per unit 10 / scale). Without a usable scale,
// the values of the first-run paper (the paper values a document starts with).
PaperValues SymbolPaperValues(double scale);

// The paper rectangle (0, short, long, 0).
DrawingWindow PaperFrame(std::int32_t paperUnitsLong, std::int32_t paperUnitsShort);
// The symbol's initial window; a divisor of 0 (or not a number) counts as 1.
DrawingWindow SymbolFrame(const SymbolHeaderFields& fields);

// The write group of a write layer code; codes that name no group give 0.
std::int32_t WriteGroupFromCode(std::int32_t writeLayerCode);
// A write group read from stored state; values outside 0..15 give 0.
std::int32_t SanitizeWriteGroup(std::int32_t writeGroup);

}  // namespace tarvo
