// The edit hand-off over a fake desktop that makes its files in the test's
// folder: the bytes handed off for each kind of drawing, each question's
// Cancel, a program that does not start, and the edit read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/document/JwcFormat.h"
#include "core/views/ExternalEdit.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using namespace handofftexts;
using fixtures::DocumentHarness;

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the hand-off file in folder, and plays the editor when a file is opened.
class FakeShell : public ShellServices {
 public:
  explicit FakeShell(std::filesystem::path folder) : folder_(std::move(folder)) {}
  CreatedFile CreateTemporaryFile(std::string_view prefix, std::string_view suffix,
                                  std::span<const std::uint8_t> bytes) override {
    if (failCreate) return {{}, {FileProblem::NoSpace, {}}};
    const std::string path = (folder_ / (std::string(prefix) + "Ab3xYz" + std::string(suffix))).string();
    fixtures::WriteBytes(path, {bytes.begin(), bytes.end()});
    return {path, {}};
  }
  AssociatedOpen OpenWithAssociatedProgram(const std::string& path) override {
    opened.push_back(path);
    if (openOutcome != AssociatedOpen::Outcome::Started) return {openOutcome, "cad: not found"};
    if (editor) editor(path);
    return {AssociatedOpen::Outcome::Started, {}};
  }
  bool DeleteFile(const std::string& path) override {
    deleted.push_back(path);
    return std::filesystem::remove(path);
  }

  bool failCreate = false;
  AssociatedOpen::Outcome openOutcome = AssociatedOpen::Outcome::Started;
  std::function<void(const std::string&)> editor;
  std::vector<std::string> opened, deleted;

 private:
  std::filesystem::path folder_;
};

class ExternalEditTest : public ::testing::Test {
 protected:
  ExternalEditResult Run() { return StartExternalEdit(*h.doc, shell, h.prompts); }

  DocumentHarness h{false};
  FakeShell shell{h.folder};
};

// What each kind of document hands off: its JWC header as held, then the entity area.
struct HandOffCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;  // the file the document is opened from
  std::size_t headerLength;
  std::string_view signature;
};

class HandOffBytesTest : public ExternalEditTest, public ::testing::WithParamInterface<HandOffCase> {};

std::vector<std::uint8_t> Drawing(bool extended) {
  fixtures::DrawingFields fields;
  fields.extended = extended;
  fields.entities.lines.push_back({0, 0, 100, 50});
  return fixtures::BuildDrawing(fields);
}

TEST_P(HandOffBytesTest, TheFileIsAPlainJwcOfTheDrawingAsHeld) {
  const HandOffCase& c = GetParam();
  ASSERT_TRUE(h.doc->OnOpenDocument(h.File(std::string(c.name) + ".src", c.bytes())));
  const std::vector<std::uint8_t> entityArea(h.doc->Drawing().EntityArea().begin(),
                                             h.doc->Drawing().EntityArea().end());
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Cancel};
  const ExternalEditResult result = Run();
  EXPECT_EQ(result.outcome, ExternalEditOutcome::KeptBeforeOpen);
  EXPECT_EQ(std::filesystem::path(result.handOffPath).filename(), "~exAb3xYz.jwc");
  const std::vector<std::uint8_t> written = ReadAll(result.handOffPath);
  ASSERT_EQ(written.size(), c.headerLength + entityArea.size()) << "the file stays after Cancel";
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(written.data()), c.signature.size()), c.signature);
  EXPECT_TRUE(std::equal(entityArea.begin(), entityArea.end(), written.begin() + c.headerLength));
  EXPECT_EQ(h.prompts.shown.at(1), SavedForEditingQuestion(result.handOffPath));
  EXPECT_TRUE(shell.opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HandOffBytesTest,
    ::testing::Values(
        HandOffCase{"drawing", [] { return Drawing(false); }, jwc::kDrawingHeaderLength, jwc::kDrawingSignature},
        HandOffCase{"extended", [] { return Drawing(true); }, jwc::kExtendedHeaderLength, jwc::kDrawingSignature},
        HandOffCase{"container", [] { return fixtures::BuildContainerStream(Drawing(false)); },
                    jwc::kDrawingHeaderLength, jwc::kDrawingSignature},
        HandOffCase{"symbol",
                    [] {
                      fixtures::SymbolFields fields;
                      fields.entities.lines.push_back({0, 0, 10, 10});
                      return fixtures::BuildSymbol(fields);
                    },
                    jwc::kSymbolHeaderLength, jwc::kSymbolSignature}),
    [](const ::testing::TestParamInfo<HandOffCase>& info) { return std::string(info.param.name); });

TEST_F(ExternalEditTest, TheHandOffFileCarriesTheCurrentLayerStates) {
  ASSERT_TRUE(h.Load(Drawing(false)));
  h.doc->Layers().OnLayerGroupCommand(33018 + 3, MouseButton::Left);  // group 3 changes state
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Cancel};
  const std::vector<std::uint8_t> written = ReadAll(Run().handOffPath);
  const std::size_t offset = jwc::LayerOffsets(false).groupVisible + 3;
  ASSERT_GT(written.size(), offset);
  EXPECT_EQ(written[offset], h.doc->Drawing().LayerStates().groupVisible[3]);
  EXPECT_NE(written[offset], fixtures::BuildDrawing({})[offset]) << "the state as changed, not as read";
}

TEST_F(ExternalEditTest, TheEditComesBackIntoTheSameDocumentAndTheFileGoes) {
  ASSERT_TRUE(h.Load(Drawing(false)));
  const std::size_t group5 = jwc::LayerOffsets(false).groupVisible + 5;
  shell.editor = [&](const std::string& path) {
    // The editor hides group 5 and saves under the same name.
    std::vector<std::uint8_t> bytes = ReadAll(path);
    bytes[group5] = 0;
    fixtures::WriteBytes(path, bytes);
  };
  ASSERT_NE(h.doc->Drawing().LayerStates().groupVisible[5], 0);
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok};
  const ExternalEditResult result = Run();
  EXPECT_EQ(result.outcome, ExternalEditOutcome::Reloaded);
  EXPECT_EQ(shell.opened, std::vector<std::string>{result.handOffPath});
  EXPECT_EQ(h.prompts.shown,
            (std::vector<std::string>{kAskEdit, SavedForEditingQuestion(result.handOffPath), kAskApplyEdits}));
  EXPECT_TRUE(h.doc->IsLoaded());
  EXPECT_EQ(h.doc->Drawing().LayerStates().groupVisible[5], 0);
  EXPECT_EQ(h.frame.groupButtons[5], LayerButtonState::Hidden) << "the bar shows the edited state";
  EXPECT_EQ(h.doc->Shell().SourcePath(), result.handOffPath);
  EXPECT_TRUE(h.doc->Shell().IsModified());
  EXPECT_FALSE(std::filesystem::exists(result.handOffPath));
}

TEST_F(ExternalEditTest, CancelAtTheLastQuestionLeavesTheDocumentAndTheFile) {
  const std::string source = h.File("plan.jwc", Drawing(false));
  ASSERT_TRUE(h.doc->LoadFile(source));
  shell.editor = [](const std::string& path) { fixtures::WriteBytes(path, {'x'}); };
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Cancel};
  const ExternalEditResult result = Run();
  EXPECT_EQ(result.outcome, ExternalEditOutcome::EditsIgnored);
  EXPECT_TRUE(h.doc->IsLoaded());
  EXPECT_EQ(h.doc->Shell().SourcePath(), source);
  EXPECT_FALSE(h.doc->Shell().IsModified());
  EXPECT_TRUE(std::filesystem::exists(result.handOffPath));
  EXPECT_TRUE(shell.deleted.empty());
}

// A program that does not start, or no editor at all (this program, or none,
// associated with drawings): the user is told which, and the file stays.
TEST_F(ExternalEditTest, AProgramThatDoesNotStartOrNoEditorIsReportedAndTheFileStays) {
  for (const auto& [outcome, message] :
       {std::pair{AssociatedOpen::Outcome::NotStarted, std::string(kCannotOpenWithProgram) + "\n\ncad: not found"},
        std::pair{AssociatedOpen::Outcome::NoOther,
                  std::string(kCannotOpenWithProgram) + "\n\n" + kNoEditorAssociated}}) {
    ASSERT_TRUE(h.Load(Drawing(false)));
    h.prompts.shown.clear();
    shell.openOutcome = outcome;
    h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok};
    const ExternalEditResult result = Run();
    EXPECT_EQ(result.outcome, ExternalEditOutcome::NotOpened);
    EXPECT_EQ(h.prompts.shown.back(), message);
    EXPECT_EQ(h.prompts.icons.back(), PromptIcon::Information);
    EXPECT_EQ(h.prompts.shown.size(), 3u) << "the last question is not asked";
    EXPECT_TRUE(std::filesystem::exists(result.handOffPath));
    EXPECT_TRUE(h.doc->IsLoaded());
  }
}

TEST_F(ExternalEditTest, AnUnreadableEditLeavesTheDocumentEmptyAndTheFileOnDisk) {
  ASSERT_TRUE(h.Load(Drawing(false)));
  shell.editor = [](const std::string& path) { fixtures::WriteBytes(path, {'n', 'o', 't', ' ', 'J', 'W', 'C'}); };
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok};
  const ExternalEditResult result = Run();
  EXPECT_EQ(result.outcome, ExternalEditOutcome::ReloadFailed);
  EXPECT_FALSE(h.doc->IsLoaded());
  EXPECT_TRUE(std::filesystem::exists(result.handOffPath)) << "the only copy of the edits is kept";
  EXPECT_TRUE(shell.deleted.empty());
  EXPECT_EQ(h.prompts.shown.back(), kEditsKept + result.handOffPath);
}

TEST_F(ExternalEditTest, AnEditFileThatIsGoneSaysSoAndLeavesTheDocumentEmpty) {
  ASSERT_TRUE(h.Load(Drawing(false)));
  shell.editor = [](const std::string& path) { std::filesystem::remove(path); };
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok};
  EXPECT_EQ(Run().outcome, ExternalEditOutcome::ReloadFailed);
  EXPECT_FALSE(h.doc->IsLoaded());
  EXPECT_EQ(h.prompts.shown.back().rfind("ファイルを開けません", 0), 0u) << h.prompts.shown.back();
}

TEST_F(ExternalEditTest, NothingIsHandedOffWithoutADrawingOrAYes) {
  EXPECT_EQ(Run().outcome, ExternalEditOutcome::NoDrawing);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{kNoDrawing});

  ASSERT_TRUE(h.Load(Drawing(false)));
  h.prompts.answers = {PromptAnswer::No};
  EXPECT_EQ(Run().outcome, ExternalEditOutcome::Declined);

  shell.failCreate = true;
  h.prompts.answers = {PromptAnswer::Yes};
  EXPECT_EQ(Run().outcome, ExternalEditOutcome::NotWritten);
  EXPECT_EQ(h.prompts.shown.back(), kCannotCreate);
  EXPECT_EQ(h.prompts.icons.back(), PromptIcon::Information);
  EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
}  // namespace tarvo
