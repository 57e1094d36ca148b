#include <gtest/gtest.h>

#include "core/shell/FileNameCheck.h"
#include "fixtures/AsciiCodec.h"

namespace tarvo {
namespace {

// Bytes 0x80 and up have no UTF-8 form here: they become U+FFFD, which goes
// back as "?".
class LossyCodec : public TextCodec {
 public:
  std::string ToUtf8(std::string_view text) const override {
    std::string out;
    for (char c : text) out += static_cast<unsigned char>(c) >= 0x80 ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return out;
  }
  std::string FromUtf8(std::string_view text) const override {
    std::string out(text);
    for (std::size_t at; (at = out.find("\xEF\xBF\xBD")) != std::string::npos;) out.replace(at, 3, "?");
    return out;
  }
};

struct NameCase {
  std::string name;
  FileNameProblem problem;
};

class SetNameCheck : public ::testing::TestWithParam<NameCase> {};

TEST_P(SetNameCheck, KeepsTheFileInsideTheFolder) {
  const NameCase& c = GetParam();
  const FileNameInFolder file = FileNameFor("/sets", c.name, ".BPD", LossyCodec());
  EXPECT_EQ(file.problem, c.problem);
  EXPECT_EQ(file.path, c.problem == FileNameProblem::None ? "/sets/" + c.name + ".BPD" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetNameCheck,
    ::testing::Values(NameCase{"1F plans", FileNameProblem::None}, NameCase{"..plan", FileNameProblem::None},
                      NameCase{"", FileNameProblem::None}, NameCase{"..", FileNameProblem::DotName},
                      NameCase{".", FileNameProblem::DotName}, NameCase{"a/b", FileNameProblem::Separator},
                      NameCase{"../../etc/passwd", FileNameProblem::Separator},
                      NameCase{"..\\x", FileNameProblem::Separator},
                      NameCase{"tab\there", FileNameProblem::ControlCharacter},
                      NameCase{std::string("nul\0x", 5), FileNameProblem::ControlCharacter},
                      NameCase{"del\x7F", FileNameProblem::ControlCharacter},
                      NameCase{"lost\x90", FileNameProblem::NoFileName}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SetNameCheck, AFileNameWithoutAShiftJisFormStaysOut) {
  const LossyCodec codec;
  EXPECT_EQ(ShiftJisNameOf("plan", codec), "plan");
  EXPECT_EQ(ShiftJisNameOf("\xEF\xBF\xBD", codec), std::nullopt);
  EXPECT_EQ(ShiftJisNameOf("?", fixtures::AsciiCodec()), "?");
}

}  // namespace
}  // namespace tarvo
