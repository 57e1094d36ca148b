#include "core/printing/PrinterPapers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tarvo {
namespace {

constexpr PrinterPaper kPapers[] = {
    {8, "A3", 297, 420},          {9, "A4", 210, 297},           {11, "A5", 148, 210},
    {66, "A2", 420, 594},         {12, "B4", 257, 364},          {13, "B5", 182, 257},
    {1, "Letter", 215.9, 279.4},  {5, "Legal", 215.9, 355.6},    {3, "Tabloid", 279.4, 431.8},
    {kUserPaper, "A1", 594, 841}, {kUserPaper, "A0", 841, 1189},
};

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
