#pragma once
// A PDF document written as it is drawn: the pages' content goes out in
// pieces of a few megabytes, each compressed on a core of its own while the
// drawing goes on and written as a content stream of the page in order, so
// that neither the page nor its compressed form is ever held whole. The
// fonts, the shared resources, the page tree and the catalog follow at the end.
#include <QRectF>
#include <QSizeF>
#include <deque>
#include <string>
#include <vector>

#include "core/tasks/PooledResult.h"
#include "platform/OutputSink.h"
#include "platform/PdfFontSet.h"
#include "platform/PdfObjects.h"

namespace tarvo {

class PdfDocument {
 public:
  static constexpr int kFastestLevel = 1;

  // level 0 leaves the streams uncompressed (to measure the compression),
  // 1 to 9 compresses them at zlib's level.
  explicit PdfDocument(OutputSink& sink, int level = kFastestLevel);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Starts a page of the given size in points; its content speaks in units
  // of 1 / dpi inch from the upper left corner, y down. A printable area (in
  // points from the page's upper left corner) moves that corner to its own
  // and clips the content to it; an empty one is the whole page.
  void BeginPage(QSizeF points, double dpi, QRectF printable = {});
  // The content of the page so far; painting operators are appended to it.
  std::string& Content() { return content_; }
  // Called after each whole painting operator: a long content goes on.
  void ContentBreak() {
    if (content_.size() >= kPieceSize) SendContent();
  }
  void EndPage();
  PdfFontSet& Fonts() { return fonts_; }

  // Ends an open page and writes the rest of the file; false when a write
  // failed. Once only.
  bool Finish();

 private:
  static constexpr std::size_t kPieceSize = std::size_t{4} << 20;
  void SendContent();
  void WriteOldestPiece();

  PdfObjects objects_;
  PdfFontSet fonts_;
  int catalog_, pages_, resources_, info_;
  std::vector<int> pageObjects_;
  bool pageOpen_ = false, finished_ = false;
  QSizeF pageSize_;
  std::string content_;
  std::deque<PooledResult<std::string>> pending_;
  std::vector<int> pageContents_;
  std::size_t mostPending_;
};

}  // namespace tarvo
