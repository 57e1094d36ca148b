#include <gtest/gtest.h>

#include "core/views/CaptionBanner.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::DocumentHarness;

// A browse window names the drawing it shows; one whose file could not be
// read names the file and says why, in the banner and in one status line.
TEST(CaptionBanner, TheBannerNamesTheDrawingOrTheFileAndWhyItIsNotShown) {
  DocumentHarness browse(true);
  browse.doc->SetQuietReads(true);
  EXPECT_TRUE(BannerLines(*browse.doc).empty()) << "an empty window says nothing";
  fixtures::DrawingFields fields;
  fields.title = "PLAN";
  ASSERT_TRUE(browse.doc->LoadFile(browse.File("plan.jwc", fixtures::BuildDrawing(fields))));
  EXPECT_EQ(BannerLines(*browse.doc), std::vector<std::string>{"plan.jwc (PLAN)"});
  EXPECT_EQ(ReadFailureLine(*browse.doc), "");

  fields.truncateBy = 10;
  EXPECT_FALSE(browse.doc->LoadFile(browse.File("cut.jwc", fixtures::BuildDrawing(fields))));
  EXPECT_EQ(BannerLines(*browse.doc), (std::vector<std::string>{"cut.jwc", "ファイルの読込に失敗しました",
                                                                "ファイルが破損している可能性もあります"}));
  EXPECT_EQ(ReadFailureLine(*browse.doc),
            "cut.jwc: ファイルの読込に失敗しました ファイルが破損している可能性もあります");

  DocumentHarness ordinary(false);
  ASSERT_TRUE(ordinary.Load(fixtures::BuildDrawing({})));
  EXPECT_TRUE(BannerLines(*ordinary.doc).empty()) << "an ordinary window has no banner";
}

}  // namespace
}  // namespace tarvo
