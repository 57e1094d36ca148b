#include <gtest/gtest.h>

#include "core/browser/ClosingDocuments.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::DocumentHarness;

// Three open documents: a changed container, an unchanged one and a changed plain drawing.
class ClosingDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto drawing = fixtures::BuildDrawing({});
    containerPath = changed.File("changed.tvo", fixtures::BuildContainerStream(drawing));
    ASSERT_TRUE(changed.doc->OnOpenDocument(containerPath));
    changed.doc->Shell().SetModified(true);
    ASSERT_TRUE(unchanged.doc->OnOpenDocument(unchanged.File("same.tvo", fixtures::BuildContainerStream(drawing))));
    ASSERT_TRUE(plain.Load(drawing, "plain.jwc"));
    plain.doc->Shell().SetModified(true);
    documents = {unchanged.doc.get(), changed.doc.get(), plain.doc.get()};
  }

  DocumentHarness changed, unchanged, plain;
  std::string containerPath;
  std::vector<CJwDoc*> documents;
};

TEST_F(ClosingDocumentsTest, OnlyAChangedContainerIsAskedAbout) {
  changed.prompts.answers = {PromptAnswer::Discard};
  EXPECT_TRUE(SaveChangesBeforeClosingAll(documents, changed.prompts));
  EXPECT_EQ(changed.prompts.shown, (std::vector<std::string>{"changed.tvo への変更を保存しますか？"}));
  EXPECT_TRUE(changed.compoundFiles.files.empty()) << "discarded";
}

TEST_F(ClosingDocumentsTest, SaveWritesTheContainerBack) {
  changed.prompts.answers = {PromptAnswer::Save};
  EXPECT_TRUE(SaveChangesBeforeClosingAll(documents, changed.prompts));
  ASSERT_EQ(changed.compoundFiles.files.count(containerPath), 1u);
  EXPECT_FALSE(changed.doc->Shell().IsModified());
}

TEST_F(ClosingDocumentsTest, CancelKeepsEverythingOpen) {
  changed.prompts.answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(SaveChangesBeforeClosingAll(documents, changed.prompts));
  EXPECT_TRUE(changed.doc->Shell().IsModified());
  EXPECT_TRUE(changed.compoundFiles.files.empty());
}

}  // namespace
}  // namespace tarvo
