#include "platform/PdfDocument.h"

#include <algorithm>
#include <memory>
#include <new>
#include <thread>

#include "platform/ApplicationPool.h"
#include "platform/DecimalText.h"
#include "platform/Deflate.h"

namespace tarvo {
namespace {

constexpr double kPointsPerInch = 72;

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

}  // namespace

PdfDocument::PdfDocument(OutputSink& sink, int level)
    : objects_(sink, level),
      fonts_(objects_),
      catalog_(objects_.Reserve()),
      pages_(objects_.Reserve()),
      resources_(objects_.Reserve()),
      info_(objects_.Reserve()),
      // Every core compresses one piece while the drawing fills the next.
      mostPending_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8)) {}

PdfDocument::~PdfDocument() {
  // Pieces not yet compressed are dropped; those being compressed end on their own.
}

void PdfDocument::BeginPage(QSizeF points, double dpi, QRectF printable) {
  if (pageOpen_) EndPage();
  pageOpen_ = true;
  pageSize_ = points;
  content_.clear();
  QPointF origin;
  if (!printable.isEmpty()) {
    // Nothing outside the area the printer can print on.
    origin = printable.topLeft();
    AppendDecimal(content_, printable.left());
    content_ += " ";
    AppendDecimal(content_, points.height() - printable.bottom());
    content_ += " ";
    AppendDecimal(content_, printable.width());
    content_ += " ";
    AppendDecimal(content_, printable.height());
    content_ += " re W n\n";
  }
  // The device's units, y down from the top, less half a unit: the content
  // speaks of the painter's coordinates, moved so that pixel centres are
  // whole numbers (see PdfPaintEngine).
  const double unit = kPointsPerInch / dpi;
  AppendDecimal(content_, unit);
  content_ += " 0 0 ";
  AppendDecimal(content_, -unit);
  content_ += " ";
  AppendDecimal(content_, origin.x() + unit / 2);
  content_ += " ";
  AppendDecimal(content_, points.height() - origin.y() - unit / 2);
  content_ += " cm\n";
}

void PdfDocument::SendContent() {
  if (content_.empty()) return;
  const int level = objects_.CompressionLevel();
  const auto compress = [piece = std::make_shared<const std::string>(std::move(content_)), level] {
    return level == 0 ? *piece : DeflateStream(*piece, level);
  };
  // A piece no thread has begun when its turn to be written comes is
  // compressed then, on this thread; so is one the pool cannot take.
  pending_.emplace_back(ApplicationPool(), compress);
  content_ = std::string();
  content_.reserve(kPieceSize + (kPieceSize >> 4));
  while (pending_.size() > mostPending_) WriteOldestPiece();
}

void PdfDocument::WriteOldestPiece() {
  std::string bytes = pending_.front().Take();
  pending_.pop_front();
  const int object = objects_.Reserve();
  objects_.WriteStream(object, "", bytes, objects_.CompressionLevel() != 0);
  pageContents_.push_back(object);
}

void PdfDocument::EndPage() {
  if (!pageOpen_) return;
  SendContent();
  while (!pending_.empty()) WriteOldestPiece();
  std::string contents = "[";
  for (const int object : pageContents_) contents += Reference(object) + " ";
  contents += "]";
  pageContents_.clear();
  std::string page = "<< /Type /Page /Parent " + Reference(pages_) + " /MediaBox [0 0 ";
  AppendDecimal(page, pageSize_.width());
  page += " ";
  AppendDecimal(page, pageSize_.height());
  page += "] /Resources " + Reference(resources_) + " /Contents " + contents + " >>";
  const int object = objects_.Reserve();
  objects_.WriteObject(object, page);
  pageObjects_.push_back(object);
  pageOpen_ = false;
}

bool PdfDocument::Finish() {
  if (finished_) return !objects_.Failed();
  finished_ = true;
  EndPage();
  objects_.WriteObject(resources_, "<< /ProcSet [/PDF /Text] /Font << " + fonts_.WriteFonts() + ">> >>");
  std::string kids;
  for (const int page : pageObjects_) kids += Reference(page) + " ";
  objects_.WriteObject(pages_,
                       "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageObjects_.size()) + " >>");
  objects_.WriteObject(catalog_, "<< /Type /Catalog /Pages " + Reference(pages_) + " >>");
  objects_.WriteObject(info_, "<< /Creator (TARVO) /Producer (TARVO) >>");
  return objects_.Finish(catalog_, info_);
}

}  // namespace tarvo
