#pragma once
// The class id of the drawing document server: set as the root class id of
// every container written, and registered for the document server. It never
// changes between builds or releases.
#include "core/platform/CompoundFile.h"

namespace tarvo {

// {6D3F1C2A-4B7E-4E29-9A51-7C0B2E8F4D13}, in the stored byte order (the first
// three fields little-endian).
inline constexpr ClassId kDocumentServerClassId = {0x2A, 0x1C, 0x3F, 0x6D, 0x7E, 0x4B, 0x29, 0x4E,
                                                   0x9A, 0x51, 0x7C, 0x0B, 0x2E, 0x8F, 0x4D, 0x13};
inline constexpr char kDocumentServerClassIdText[] = "{6D3F1C2A-4B7E-4E29-9A51-7C0B2E8F4D13}";

}  // namespace tarvo
