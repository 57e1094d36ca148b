#pragma once
// The papers a printer's settings record names by code, with their sizes,
// and the orientation and quality codes of that record.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/platform/PrinterDevice.h"

namespace tarvo {

inline constexpr std::int16_t kPortrait = 1;
inline constexpr std::int16_t kLandscape = 2;
// A paper the record has no code of its own for.
inline constexpr std::int16_t kUserPaper = 256;

// Quality codes; a positive quality is a resolution in dots per inch.
inline constexpr std::int16_t kQualityDraft = -1;
inline constexpr std::int16_t kQualityLow = -2;
inline constexpr std::int16_t kQualityMedium = -3;
inline constexpr std::int16_t kQualityHigh = -4;

struct PrinterPaper {
  std::int16_t code;  // kUserPaper for the large papers without a code
  std::string_view name;
  double widthMm, heightMm;    // portrait
  std::string_view mediaName;  // the print system's own name of the paper ("iso_a3_297x420mm")
};

std::span<const PrinterPaper> PrinterPapers();
// Null for a code of no listed paper (and for kUserPaper, which names none).
const PrinterPaper* PaperOfCode(int code);
// By name in any case ("a4", "A3"); null for an unknown one.
const PrinterPaper* PaperNamed(std::string_view name);
// The paper of this size in either orientation, within a millimetre.
const PrinterPaper* PaperOfSize(double widthMm, double heightMm);

struct MediaSize {
  double widthMm = 0, heightMm = 0;
};
// The size a self-describing media name states at its end ("iso_a3_297x420mm",
// "na_letter_8.5x11in", "custom_200x300mm_200x300mm"), short side first;
// nothing for a name that states none.
std::optional<MediaSize> SizeOfMediaName(std::string_view mediaName);

// The resolution a quality asks for: a positive quality as it is, each code
// its own (draft 150, low 300, medium 600, high 1200 dpi); 0 for a quality of
// no known code.
int ResolutionOfQuality(int quality);

}  // namespace tarvo
