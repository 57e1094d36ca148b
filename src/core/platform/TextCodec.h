#pragma once
// Conversion between the Shift-JIS (code page 932) bytes of drawings and the
// UTF-8 of the screen and of file names. Only the edges convert.
#include <string>
#include <string_view>

namespace tarvo {

class TextCodec {
 public:
  virtual ~TextCodec() = default;
  // Undecodable bytes become U+FFFD; never fails.
  virtual std::string ToUtf8(std::string_view shiftJis) const = 0;
  // Characters without a code page 932 form become '?'.
  virtual std::string FromUtf8(std::string_view utf8) const = 0;
};

}  // namespace tarvo
