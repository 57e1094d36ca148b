#include "platform/PdfObjects.h"

#include <cstdio>

#include "platform/Deflate.h"

namespace tarvo {
namespace {

constexpr std::size_t kBufferLimit = 1 << 16;
// The header's comment of high bytes tells tools the file holds binary data.
constexpr std::string_view kHeader = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

}  // namespace

PdfObjects::PdfObjects(OutputSink& sink, int level) : sink_(sink), level_(level) { Write(kHeader); }

void PdfObjects::Write(std::string_view bytes) {
  position_ += bytes.size();
  if (buffer_.size() + bytes.size() > kBufferLimit) {
    Flush();
    if (bytes.size() > kBufferLimit) {
      failed_ = failed_ || !sink_.Write(bytes.data(), bytes.size());
      return;
    }
  }
  buffer_.append(bytes);
}

void PdfObjects::Flush() {
  if (!buffer_.empty()) failed_ = failed_ || !sink_.Write(buffer_.data(), buffer_.size());
  buffer_.clear();
}

int PdfObjects::Reserve() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size() - 1);
}

void PdfObjects::Begin(int number) {
  offsets_[static_cast<std::size_t>(number)] = position_;
  Write(std::to_string(number));
  Write(" 0 obj\n");
}

void PdfObjects::WriteObject(int number, std::string_view body) {
  Begin(number);
  Write(body);
  Write("\nendobj\n");
}

void PdfObjects::WriteStream(int number, std::string_view entries, std::string_view bytes, bool compressed) {
  Begin(number);
  Write("<<");
  Write(entries);
  Write(" /Length ");
  Write(std::to_string(bytes.size()));
  if (compressed) Write(" /Filter /FlateDecode");
  Write(" >>\nstream\n");
  Write(bytes);
  Write("\nendstream\nendobj\n");
}

void PdfObjects::WriteStream(int number, std::string_view entries, std::string_view bytes) {
  if (level_ == 0) {
    WriteStream(number, entries, bytes, false);
  } else {
    WriteStream(number, entries, DeflateStream(bytes, level_), true);
  }
}

bool PdfObjects::Finish(int root, int info) {
  const std::uint64_t table = position_;
  std::string xref = "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
  char entry[24];
  for (std::size_t i = 1; i < offsets_.size(); ++i) {
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[i]));
    xref += entry;
  }
  xref += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root " + std::to_string(root) + " 0 R /Info " +
          std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
  Write(xref);
  Flush();
  return !failed_;
}

}  // namespace tarvo
