#include <gtest/gtest.h>

#include "core/automation/AutomationErrors.h"

namespace tarvo {
namespace {

TEST(ViewFilePathCheck, OnlyAnAbsolutePathThatIsNoFolderOrDevicePasses) {
  const struct {
    const char* path;
    PathKind kind;
    const char* error;  // null: accepted
  } cases[] = {
      {"/home/u/plan.jwc", PathKind::RegularFile, nullptr},
      {"", PathKind::Missing, automation::kInvalidArgs},
      {"plan.jwc", PathKind::RegularFile, automation::kInvalidArgs},
      {"./plan.jwc", PathKind::RegularFile, automation::kInvalidArgs},
      // The open says why it fails, and the answer is the null object.
      {"/home/u/missing.jwc", PathKind::Missing, nullptr},
      {"/home/u", PathKind::Folder, automation::kInvalidArgs},
      {"/dev/zero", PathKind::Other, automation::kInvalidArgs},
  };
  for (const auto& c : cases) {
    const auto error = CheckViewFilePath(c.path, c.kind);
    if (c.error == nullptr) {
      EXPECT_EQ(error, std::nullopt) << c.path;
    } else {
      ASSERT_TRUE(error) << c.path;
      EXPECT_EQ(error->name, c.error) << c.path;
      EXPECT_NE(error->message.find(c.path), std::string::npos) << error->message;
    }
  }
}

TEST(PrinterFieldChecks, KnownCodesPassAndTheOthersAreNamed) {
  EXPECT_EQ(CheckPaperSize(9), std::nullopt);  // A4
  EXPECT_EQ(CheckPaperSize(8), std::nullopt);  // A3
  for (int code : {0, -9, 256, 999}) {
    const auto error = CheckPaperSize(code);
    ASSERT_TRUE(error) << code;
    EXPECT_EQ(error->name, automation::kInvalidArgs);
    EXPECT_NE(error->message.find("9 A4"), std::string::npos) << "the message lists the codes: " << error->message;
  }
  EXPECT_EQ(CheckOrientation(1), std::nullopt);
  EXPECT_EQ(CheckOrientation(2), std::nullopt);
  for (int code : {0, 3, -1}) EXPECT_TRUE(CheckOrientation(code)) << code;
  for (int quality : {-1, -2, -3, -4, 300, 1200}) EXPECT_EQ(CheckQuality(quality), std::nullopt) << quality;
  for (int quality : {0, -5, -100}) EXPECT_TRUE(CheckQuality(quality)) << quality;
}

}  // namespace
}  // namespace tarvo
