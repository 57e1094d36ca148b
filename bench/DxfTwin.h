#pragma once
// The same geometry as a generated drawing, written as an ASCII DXF file (the
// AutoCAD 2000 form) in millimetres of paper, so that a user can give the
// same drawing to a general CAD program.
#include <string>

#include "fixtures/DrawingBuilder.h"

namespace tarvo::bench {

// unitsPerMm is drawing units per millimetre of paper. Lines keep their line
// type as a dash pattern of the printed lengths, circles and arcs stay circles
// and arcs, flattened or tilted ones become ellipses. False when the file
// could not be written.
bool WriteDxfTwin(const fixtures::DrawingFields& drawing, double unitsPerMm, const std::string& path);

}  // namespace tarvo::bench
