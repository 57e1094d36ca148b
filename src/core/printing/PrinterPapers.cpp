#include "core/printing/PrinterPapers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tarvo {
namespace {

constexpr PrinterPaper kPapers[] = {
    {8, "A3", 297, 420, "iso_a3_297x420mm"},
    {9, "A4", 210, 297, "iso_a4_210x297mm"},
    {11, "A5", 148, 210, "iso_a5_148x210mm"},
    {66, "A2", 420, 594, "iso_a2_420x594mm"},
    {12, "B4", 257, 364, "jis_b4_257x364mm"},
    {13, "B5", 182, 257, "jis_b5_182x257mm"},
    {1, "Letter", 215.9, 279.4, "na_letter_8.5x11in"},
    {5, "Legal", 215.9, 355.6, "na_legal_8.5x14in"},
    {3, "Tabloid", 279.4, 431.8, "na_ledger_11x17in"},
    {kUserPaper, "A1", 594, 841, "iso_a1_594x841mm"},
    {kUserPaper, "A0", 841, 1189, "iso_a0_841x1189mm"},
};

constexpr double kMmPerInch = 25.4;

// A decimal number of digits and at most one point; nothing for anything else.
std::optional<double> Dimension(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  double whole = 0, scale = 0;
  for (const char c : text) {
    if (c == '.') {
      if (scale != 0) return std::nullopt;
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      whole = whole * 10 + (c - '0');
      if (scale != 0) scale *= 10;
    } else {
      return std::nullopt;
    }
  }
  const double value = scale != 0 ? whole / scale : whole;
  if (value <= 0) return std::nullopt;
  return value;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Near(double a, double b) { return std::abs(a - b) <= 1.0; }

}  // namespace

std::span<const PrinterPaper> PrinterPapers() { return kPapers; }

const PrinterPaper* PaperOfCode(int code) {
  if (code == kUserPaper) return nullptr;
  for (const PrinterPaper& p : kPapers) {
    if (p.code == code) return &p;
  }
  return nullptr;
}

const PrinterPaper* PaperNamed(std::string_view name) {
  for (const PrinterPaper& p : kPapers) {
    if (SameName(p.name, name)) return &p;
  }
  return nullptr;
}

const PrinterPaper* PaperOfSize(double widthMm, double heightMm) {
  const double shortSide = std::min(widthMm, heightMm), longSide = std::max(widthMm, heightMm);
  for (const PrinterPaper& p : kPapers) {
    if (Near(p.widthMm, shortSide) && Near(p.heightMm, longSide)) return &p;
  }
  return nullptr;
}

std::optional<MediaSize> SizeOfMediaName(std::string_view name) {
  // The part that states the size, WxHmm or WxHin, is the last one that does
  // (a custom size repeats it; the print system may add "_borderless").
  while (!name.empty()) {
    const std::size_t underscore = name.rfind('_');
    std::string_view part = underscore == std::string_view::npos ? name : name.substr(underscore + 1);
    name = underscore == std::string_view::npos ? std::string_view() : name.substr(0, underscore);
    double unit = 0;
    if (part.ends_with("mm")) {
      unit = 1;
    } else if (part.ends_with("in")) {
      unit = kMmPerInch;
    } else {
      continue;
    }
    part.remove_suffix(2);
    const std::size_t x = part.find('x');
    if (x == std::string_view::npos) continue;
    const auto w = Dimension(part.substr(0, x));
    const auto h = Dimension(part.substr(x + 1));
    if (w && h) return MediaSize{std::min(*w, *h) * unit, std::max(*w, *h) * unit};
  }
  return std::nullopt;
}

int ResolutionOfQuality(int quality) {
  switch (quality) {
    case kQualityDraft:
      return 150;
    case kQualityLow:
      return 300;
    case kQualityMedium:
      return 600;
    case kQualityHigh:
      return 1200;
    default:
      return quality > 0 ? quality : 0;
  }
}

}  // namespace tarvo
