/*
 * Turns what a queue reports into papers without duplicates, and picks single papers from them.
 * ListedOnce tidies the raw entries anew for each request; the full list, the lookup by size and
 * the default all start from its result. The default is taken from that result and not from
 * PapersOfQueue, which itself asks for the default when nothing is listed.
 */
#include "core/printing/QueuePapers.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr std::string_view kBorderless = "_borderless";
constexpr std::string_view kFallbackPaper = "A4";

bool HasMargins(const QueueMedia& media) {
  const PaperMargins& m = media.margins;
  return m.left > 0 || m.right > 0 || m.top > 0 || m.bottom > 0;
}

// Compares addresses, not dimensions: paper must be the very entry PaperOfSize returns, so a copy
// of it would not match.
bool SameSize(const QueueMedia& media, const PrinterPaper& paper) {
  return PaperOfSize(media.widthMm, media.heightMm) == &paper;
}

// The queue's listed form of a base name: the ordinary one when both are listed.
const QueueMedia* Listed(const std::vector<QueueMedia>& papers, std::string_view name) {
  for (const QueueMedia& p : papers) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// Each listed paper once under its base name, with its ordinary form's margins.
std::vector<QueueMedia> ListedOnce(const QueueDetails& details) {
  std::vector<QueueMedia> once;
  for (const QueueMedia& listed : details.media) {
    // Entries without a positive size are dropped, so a queue that has only such entries counts as
    // listing nothing.
    if (listed.widthMm <= 0 || listed.heightMm <= 0) continue;
    QueueMedia media = listed;
    media.name = std::string(BaseMediaName(listed.name));
    // With "x_borderless" (no margins) listed before "x" (margins), both become "x": the second
    // replaces the first in place, keeping its position. In the reverse order the borderless one
    // is dropped.
    auto same = std::find_if(once.begin(), once.end(), [&](const QueueMedia& m) { return m.name == media.name; });
    if (same == once.end()) {
      once.push_back(std::move(media));
    } else if (!HasMargins(*same) && HasMargins(media)) {
      *same = std::move(media);  // the ordinary form rather than the borderless one
    }
  }
  return once;
}

}  // namespace

std::string_view BaseMediaName(std::string_view mediaName) {
  if (mediaName.ends_with(kBorderless)) mediaName.remove_suffix(kBorderless.size());
  return mediaName;
}

std::string PaperLabel(const QueueMedia& paper) {
  if (const PrinterPaper* known = PaperOfSize(paper.widthMm, paper.heightMm)) return std::string(known->name);
  return paper.name;
}

QueueMedia MarginlessMedia(const PrinterPaper& paper) {
  return {std::string(paper.mediaName), paper.widthMm, paper.heightMm, {}};
}

std::vector<QueueMedia> PapersOfQueue(const QueueDetails& details) {
  std::vector<QueueMedia> once = ListedOnce(details);
  if (once.empty()) {
    // A queue that lists nothing takes any paper it is asked for.
    const QueueMedia standard = DefaultPaperOfQueue(details);
    for (const PrinterPaper& known : PrinterPapers()) {
      once.push_back(MarginlessMedia(known));
      once.back().margins = standard.margins;
    }
    // A default whose size the list lacks would otherwise be missing from the papers offered.
    if (PaperOfSize(standard.widthMm, standard.heightMm) == nullptr) once.push_back(standard);
  }
  std::vector<QueueMedia> papers;
  for (const PrinterPaper& known : PrinterPapers()) {
    for (const QueueMedia& m : once) {
      // The first entry of a known size takes that paper's place; further entries of the same size
      // under other names follow in the loop below.
      if (SameSize(m, known)) {
        papers.push_back(m);
        break;
      }
    }
  }
  for (const QueueMedia& m : once) {
    if (std::find(papers.begin(), papers.end(), m) == papers.end()) papers.push_back(m);
  }
  return papers;
}

QueueMedia QueuePaperOfSize(const QueueDetails& details, const PrinterPaper& paper) {
  for (const QueueMedia& m : ListedOnce(details)) {
    if (SameSize(m, paper)) return m;
  }
  QueueMedia media = MarginlessMedia(paper);
  media.margins = DefaultPaperOfQueue(details).margins;
  return media;
}

QueueMedia DefaultPaperOfQueue(const QueueDetails& details) {
  const std::string_view wanted = BaseMediaName(details.defaultMedia);
  const std::vector<QueueMedia> papers = ListedOnce(details);
  if (const QueueMedia* listed = Listed(papers, wanted)) return *listed;
  // An unlisted default has no known margins, so they stay zero; a size the list knows takes the
  // list's media name.
  if (const auto size = SizeOfMediaName(wanted)) {
    const PrinterPaper* known = PaperOfSize(size->widthMm, size->heightMm);
    return {known != nullptr ? std::string(known->mediaName) : std::string(wanted), size->widthMm, size->heightMm, {}};
  }
  const PrinterPaper& a4 = *PaperNamed(kFallbackPaper);
  for (const QueueMedia& m : papers) {
    if (SameSize(m, a4)) return m;
  }
  return MarginlessMedia(a4);
}

}  // namespace tarvo
