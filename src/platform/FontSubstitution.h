#pragma once
// The one table of font faces the drawings name and the installed faces that
// stand in for them.
#include <QString>
#include <optional>

namespace tarvo {

// What draws a requested face. For the MS faces the IPA fonts take their
// place with the MS cell metrics (ascent and descent in em), so that a cell
// height gives the same character size; other faces use their own metrics.
struct FaceSubstitute {
  QString family;
  std::optional<double> cellAscentEm, cellDescentEm;
};

// face is the requested face in Unicode, without a leading '@'. A face
// missing from the table goes to the system's best match of that name.
FaceSubstitute SubstituteFace(const QString& face);

}  // namespace tarvo
