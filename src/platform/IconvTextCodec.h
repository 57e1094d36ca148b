#pragma once
// Code page 932 through glibc iconv ("CP932"), both directions.
#include <iconv.h>

#include <mutex>

#include "core/platform/TextCodec.h"

namespace tarvo {

class IconvTextCodec final : public TextCodec {
 public:
  IconvTextCodec();
  ~IconvTextCodec() override;
  IconvTextCodec(const IconvTextCodec&) = delete;
  IconvTextCodec& operator=(const IconvTextCodec&) = delete;

  std::string ToUtf8(std::string_view shiftJis) const override;
  std::string FromUtf8(std::string_view utf8) const override;

 private:
  // iconv descriptors keep shift state; the lock lets one codec serve several threads.
  mutable std::mutex lock_;
  iconv_t toUtf8_;
  iconv_t fromUtf8_;
};

}  // namespace tarvo
