// The in-place frame's rules: its standard bar, its update rule and the
// write-back of a changed container when it closes.
#include <gtest/gtest.h>

#include "core/document/DocumentMessages.h"
#include "core/document/DocumentServerClassId.h"
#include "core/model/CommandIds.h"
#include "core/shell/ToolBarLayout.h"
#include "core/views/EmbeddedWriteBack.h"
#include "core/views/InPlaceCommands.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using namespace commands;

TEST(InPlaceFrameRules, TheStandardBarIsCutCopyPasteAboutAndHelp) {
  const std::span<const int> buttons = InPlaceToolBarButtons();
  EXPECT_EQ(std::vector<int>(buttons.begin(), buttons.end()),
            (std::vector<int>{57635, 57634, 57637, kSeparator, 57664, 57669}));
}

struct StateCase {
  int id;
  bool loaded;
  CommandState expected;
};

TEST(InPlaceFrameRules, UpdateRuleOfTheBarsButtons) {
  fixtures::DocumentHarness empty;
  fixtures::DocumentHarness loaded;
  ASSERT_TRUE(loaded.Load(fixtures::BuildDrawing({})));
  const StateCase cases[] = {
      {kEditCopy, true, {true, false}},
      {kEditCopy, false, {false, false}},
      {kAppAbout, false, {true, false}},
      {kEditCut, true, {false, false}},
      {kEditPaste, true, {false, false}},
      {kContextHelp, true, {false, false}},
      {kFileOpen, true, {false, false}},
      {kLayerGroupFirst, true, {true, true}},
      {kLayerGroupFirst + 1, true, {true, false}},
      {kAllLayers, true, {true, false}},
  };
  for (const StateCase& c : cases) {
    const CJwDoc& document = c.loaded ? *loaded.doc : *empty.doc;
    EXPECT_EQ(InPlaceCommandState(document, c.id), c.expected) << c.id << (c.loaded ? " loaded" : " empty");
    if (c.id >= kLayerGroupFirst && c.id <= kAllLayers) {
      EXPECT_EQ(InPlaceCommandState(document, c.id), document.Layers().UpdateLayerCommand(c.id))
          << "as the main frame's";
    }
  }
}

class WriteBack : public ::testing::Test {
 protected:
  void SetUp() override {
    h.frame.embedded = true;
    h.compoundFiles.files[path] = {"Contents", fixtures::BuildContainerStream(fixtures::BuildDrawing({})), {}};
    ASSERT_TRUE(h.doc->OnOpenDocument(path));
  }
  fixtures::DocumentHarness h;
  std::string path = "/drawings/item.tvo";
};

TEST_F(WriteBack, AnUnmodifiedDocumentClosesWithoutWriting) {
  h.doc->Shell().SetModified(false);
  h.compoundFiles.files.clear();
  EXPECT_TRUE(WriteBackOnClose(*h.doc, h.prompts));
  EXPECT_TRUE(h.compoundFiles.files.empty());
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST_F(WriteBack, AModifiedDocumentGoesBackToItsFileUnderTheServersClassId) {
  h.doc->Layers().OnLayerGroupCommand(kLayerGroupFirst + 4, MouseButton::Left);
  ASSERT_TRUE(h.doc->Shell().IsModified()) << "a layer command marks an embedded document";
  EXPECT_TRUE(WriteBackOnClose(*h.doc, h.prompts));
  ASSERT_EQ(h.compoundFiles.files.count(path), 1u);
  EXPECT_EQ(h.compoundFiles.files[path].classId, kDocumentServerClassId);
  EXPECT_EQ(h.compoundFiles.files[path].bytes, h.doc->ContainerStreamBytes());
  EXPECT_FALSE(h.doc->Shell().IsModified());
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST_F(WriteBack, ADocumentWithoutADrawingHasNothingToWrite) {
  h.doc->ClearDrawing();
  h.doc->Shell().SetModified(true);
  h.compoundFiles.files.clear();
  EXPECT_TRUE(WriteBackOnClose(*h.doc, h.prompts));
  EXPECT_TRUE(h.compoundFiles.files.empty());
}

// A write-back that fails says why, and lets the user close without writing
// (Yes) or keep the window to try again (No); a read-only file is replaced
// only when the user agrees.
struct WriteBackCase {
  const char* name;
  FileProblem problem;
  std::vector<PromptAnswer> answers;
  bool closes, written;
  std::size_t messages;
};

class WriteBackFailure : public WriteBack, public ::testing::WithParamInterface<WriteBackCase> {};

TEST_P(WriteBackFailure, SaysWhyAndOffersToCloseWithoutWriting) {
  const WriteBackCase& c = GetParam();
  h.doc->Layers().OnLayerGroupCommand(kLayerGroupFirst + 4, MouseButton::Left);
  const std::vector<std::uint8_t> before = h.compoundFiles.files[path].bytes;
  h.compoundFiles.writeProblems[path] = c.problem;
  h.prompts.answers.assign(c.answers.begin(), c.answers.end());

  EXPECT_EQ(WriteBackOnClose(*h.doc, h.prompts), c.closes);
  EXPECT_EQ(h.compoundFiles.files[path].bytes != before, c.written);
  EXPECT_EQ(h.doc->Shell().IsModified(), !c.written);
  ASSERT_EQ(h.prompts.shown.size(), c.messages);
  if (!c.written) {
    EXPECT_EQ(h.prompts.shown.back(), CannotWriteBackMessage(path, {c.problem, {}}));
    EXPECT_NE(h.prompts.shown.back().find(messages::FileProblemText(c.problem)), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBackFailure,
    ::testing::Values(
        WriteBackCase{"FolderLockedCloseAnyway", FileProblem::NoPermission, {PromptAnswer::Yes}, true, false, 1},
        WriteBackCase{"FolderLockedStayOpen", FileProblem::NoPermission, {PromptAnswer::No}, false, false, 1},
        WriteBackCase{"ReadOnlyReplaced", FileProblem::ReadOnly, {PromptAnswer::Yes}, true, true, 1},
        WriteBackCase{
            "ReadOnlyKeptStayOpen", FileProblem::ReadOnly, {PromptAnswer::No, PromptAnswer::No}, false, false, 2},
        WriteBackCase{"DiskFullCloseAnyway", FileProblem::NoSpace, {PromptAnswer::Yes}, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InPlaceFrameRules, TheFailureMessageNamesTheFileAndSaysItIsUnchanged) {
  const std::string text = CannotWriteBackMessage("/drawings/item.tvo", {FileProblem::Other, "Input/output error"});
  EXPECT_NE(text.find("/drawings/item.tvo"), std::string::npos);
  EXPECT_NE(text.find("Input/output error"), std::string::npos);
  EXPECT_NE(text.find("元のまま"), std::string::npos);
  EXPECT_NE(text.find("書き込まずに閉じますか"), std::string::npos);
}

}  // namespace
}  // namespace tarvo
