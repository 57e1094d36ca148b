#include "platform/IconvTextCodec.h"

#include <cerrno>
#include <cstddef>
#include <stdexcept>

#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kReplacementShiftJis = "?";

bool IsNoDescriptor(iconv_t cd) { return cd == reinterpret_cast<iconv_t>(-1); }

iconv_t OpenOrThrow(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (IsNoDescriptor(cd)) throw std::runtime_error("iconv cannot convert between CP932 and UTF-8");
  return cd;
}

std::uint8_t ByteAt(const char* at) { return static_cast<std::uint8_t>(*at); }

bool IsShiftJisTrailByte(std::uint8_t c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Input bytes one undecodable Shift-JIS character covers. A lead byte takes
// the next byte with it when that can be a trail byte, as every byte walk over
// the text does; any other next byte is read anew.
std::size_t BadShiftJisLength(const char* at, std::size_t left) {
  return IsShiftJisLeadByte(ByteAt(at)) && left >= 2 && IsShiftJisTrailByte(ByteAt(at + 1)) ? 2 : 1;
}

// Input bytes one UTF-8 character without a code page 932 form covers: the
// whole sequence when it is well formed or merely cut off by the end, else
// the single bad byte.
std::size_t BadUtf8Length(const char* at, std::size_t left) {
  const std::uint8_t lead = ByteAt(at);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (length > left) length = left;
  for (std::size_t i = 1; i < length; ++i) {
    if ((ByteAt(at + i) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Converts all of input; every stretch iconv rejects becomes replacement.
std::string Convert(iconv_t cd, std::string_view input, std::size_t (*badLength)(const char*, std::size_t),
                    std::string_view replacement) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  std::string output;
  output.reserve(input.size() * 3 / 2 + 4);
  char buffer[1024];
  // iconv's interface takes char**, although it never writes the input.
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ (bad or unmappable) or EINVAL (cut off at the end).
    const std::size_t skip = badLength(in, inLeft);
    output += replacement;
    in += skip;
    inLeft -= skip;
  }
  return output;
}

}  // namespace

IconvTextCodec::IconvTextCodec() : toUtf8_(OpenOrThrow("UTF-8", "CP932")), fromUtf8_(OpenOrThrow("CP932", "UTF-8")) {}

IconvTextCodec::~IconvTextCodec() {
  iconv_close(toUtf8_);
  iconv_close(fromUtf8_);
}

std::string IconvTextCodec::ToUtf8(std::string_view shiftJis) const {
  std::lock_guard guard(lock_);
  return Convert(toUtf8_, shiftJis, BadShiftJisLength, kReplacementUtf8);
}

std::string IconvTextCodec::FromUtf8(std::string_view utf8) const {
  std::lock_guard guard(lock_);
  return Convert(fromUtf8_, utf8, BadUtf8Length, kReplacementShiftJis);
}

}  // namespace tarvo
