#pragma once
// The body of a PDF file as it is written: numbered objects one after the
// other, each recorded where it starts, and at the end the cross-reference
// table and the trailer that find them. Objects may be numbered before they
// are written, so that others can refer to them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OutputSink.h"

namespace tarvo {

class PdfObjects {
 public:
  // level 0 writes streams as they are; 1 to 9 compresses them.
  PdfObjects(OutputSink& sink, int level);

  int CompressionLevel() const { return level_; }
  // A number for an object written later.
  int Reserve();
  // Writes object number with the given body (a dictionary, an array, ...).
  void WriteObject(int number, std::string_view body);
  // Writes a stream object: entries of its dictionary besides the length and
  // filter, and its bytes, compressed already when compressed is true.
  void WriteStream(int number, std::string_view entries, std::string_view bytes, bool compressed);
  // Writes a stream, compressing it first at the file's level.
  void WriteStream(int number, std::string_view entries, std::string_view bytes);
  // The cross-reference table and the trailer; root and info are object
  // numbers. False when any write failed.
  bool Finish(int root, int info);
  bool Failed() const { return failed_; }

 private:
  void Write(std::string_view bytes);
  void Flush();
  void Begin(int number);

  OutputSink& sink_;
  int level_;
  std::uint64_t position_ = 0;
  std::vector<std::uint64_t> offsets_{0};  // by object number; 0 is the free head
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace tarvo
