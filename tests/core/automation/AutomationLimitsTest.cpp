// What other programs may ask of the application at most: the texts the
// members take and the windows they open.
#include <gtest/gtest.h>

#include "core/automation/ArgumentLimits.h"
#include "core/automation/AutomationNames.h"
#include "core/automation/WindowLimit.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo {
namespace {

using namespace automation;

struct TextCase {
  const char* interfaceName;
  const char* member;
  std::size_t index;
  std::string text;
  const char* refusal;  // a part of the error's message, or null when the text fits
};

class TextArguments : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextArguments, BeyondTheirFieldAreRefusedNamingTheLimit) {
  const TextCase& c = GetParam();
  const auto error = CheckTextArgument(c.interfaceName, c.member, c.index, c.text);
  if (c.refusal == nullptr) {
    EXPECT_EQ(error, std::nullopt) << c.member << " " << c.text.size();
    return;
  }
  ASSERT_TRUE(error.has_value()) << c.member << " " << c.text.size();
  EXPECT_EQ(error->name, kLimitsExceeded);
  EXPECT_NE(error->message.find(c.refusal), std::string::npos) << error->message;
}

std::string Kanji(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "表";  // three bytes of UTF-8 each
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Members, TextArguments,
    ::testing::Values(
        TextCase{kBrowserInterface, "ViewFile", 0, "/" + std::string(4094, 'p'), nullptr},
        TextCase{kBrowserInterface, "ViewFile", 0, "/" + std::string(4095, 'p'),
                 "the text is 4096 bytes long; a path has at most 4095 bytes"},
        TextCase{kBrowserInterface, "ViewFile", 0, std::string(10 << 20, 'p'), "at most 4095 bytes"},
        TextCase{kDocumentInterface, "DrawProperty", 0, Kanji(255), nullptr},
        TextCase{kDocumentInterface, "DrawProperty", 0, Kanji(256),
                 "the text is 256 characters long; a draw property set's title has at most 255 characters"},
        TextCase{kBrowserInterface, "FolderBrowse", 0, std::string(256, 't'), "the folder picker's title"},
        TextCase{kBrowserInterface, "FolderBrowse", 1, std::string(4096, 'f'), "a path"},
        TextCase{kBrowserInterface, "AddWindow", 0, std::string(256, 'J'), "a document type's name"},
        // Arguments of no text field, and members that take none, have no limit.
        TextCase{kBrowserInterface, "FolderBrowse", 2, std::string(10000, 'x'), nullptr},
        TextCase{kApplicationInterface, "ViewFile", 0, std::string(10000, 'x'), nullptr}));

TEST(WindowLimit, ComesFromTheSettingsWithinItsBounds) {
  fixtures::MemorySettingsStore settings;
  EXPECT_EQ(MostWindows(settings), kDefaultMostWindows);
  for (const auto& [stored, most] :
       {std::pair{"12", 12}, std::pair{"0", 1}, std::pair{"-5", 1}, std::pair{"999999", kHighestMostWindows},
        std::pair{"many", kDefaultMostWindows}}) {
    settings.WriteString("Automation", "MostWindows", stored);
    EXPECT_EQ(MostWindows(settings), most) << stored;
  }
}

TEST(WindowLimit, OneMoreWindowIsRefusedOnceTheLimitIsReached) {
  EXPECT_EQ(CheckRoomForWindow(11, 12), std::nullopt);
  const auto error = CheckRoomForWindow(12, 12);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->name, kTooManyWindows);
  EXPECT_NE(error->message.find("12 drawing windows open"), std::string::npos) << error->message;
  EXPECT_NE(error->message.find("[Automation] MostWindows"), std::string::npos) << error->message;
}

}  // namespace
}  // namespace tarvo
