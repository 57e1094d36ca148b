// Writes the benchmark drawing of a given number of lines, and on request its
// DXF twin, for bench/compare-renders and for trying programs by hand.
//
//   tarvo-bench-drawing LINES OUT.jwc [OUT.dxf]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDrawings.h"
#include "DxfTwin.h"
#include "core/document/DerivedValues.h"
#include "fixtures/DrawingBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: tarvo-bench-drawing LINES OUT.jwc [OUT.dxf]\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long long lines = std::strtoull(argv[1], &end, 10);
  if (*end != '\0' || lines == 0 || lines > 50'000'000) {
    std::fprintf(stderr, "tarvo-bench-drawing: LINES is a count from 1 to 50000000\n");
    return 2;
  }
  const tarvo::fixtures::DrawingFields fields = tarvo::bench::ScaledDrawingFields(lines);
  tarvo::fixtures::WriteBytes(argv[2], tarvo::fixtures::BuildDrawing(fields));
  if (argc == 4) {
    const double unitsPerMm = tarvo::DerivePaperValues(fields.paperCode, fields.paperUnitsLong).unitsPerMm;
    if (!tarvo::bench::WriteDxfTwin(fields, unitsPerMm, argv[3])) {
      std::fprintf(stderr, "tarvo-bench-drawing: %s could not be written\n", argv[3]);
      return 1;
    }
  }
  return 0;
}
