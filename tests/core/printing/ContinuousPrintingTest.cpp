#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/printing/ContinuousPrinting.h"
#include "core/printing/DocumentNames.h"
#include "core/printing/DocumentPrintSettings.h"
#include "core/printing/PrintingTexts.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

// Open drawings named by their files; a scripted dialog; the print jobs kept
// in order with the settings each document had when it printed.
class FakeContinuousHost : public ContinuousPrintHost {
 public:
  explicit FakeContinuousHost(std::vector<std::string> files) {
    for (const std::string& file : files) {
      auto h = std::make_unique<fixtures::DocumentHarness>();
      fixtures::DrawingFields fields;
      fields.entities.lines.push_back({0, 0, 10, 10});
      EXPECT_TRUE(h->Load(fixtures::BuildDrawing(fields), file));
      docs.push_back(h->doc.get());
      harnesses.push_back(std::move(h));
    }
  }
  std::vector<CJwDoc*> OpenDocuments() override { return docs; }
  CJwDoc* ActiveDocument() override { return active; }
  std::optional<ContinuousPrintChoice> ChooseDocuments(const ContinuousPrintRows& r) override {
    rows.push_back(r);
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }
  bool BeginPrinting() override {
    ++begun;
    return outputChosen;
  }
  bool PrintWithoutDialog(CJwDoc& doc) override {
    jobs.push_back(doc.GetCaption());
    settingsPrinted.push_back(ReadPrintSettings(doc));
    return true;
  }
  Prompts& Messages() override { return prompts; }

  std::vector<std::unique_ptr<fixtures::DocumentHarness>> harnesses;
  std::vector<CJwDoc*> docs;
  CJwDoc* active = nullptr;
  std::deque<std::optional<ContinuousPrintChoice>> choices;
  std::vector<ContinuousPrintRows> rows;
  int begun = 0;
  bool outputChosen = true;
  std::vector<std::string> jobs;
  std::vector<DocumentPrintSettings> settingsPrinted;
  fixtures::ScriptedPrompts prompts;
};

TEST(ContinuousPrinting, RowsAreSortedByNameAndAllTicked) {
  FakeContinuousHost host({"c.jwc", "A.jwc", "b.jwc"});
  const ContinuousPrintRows rows = RowsOf(host.docs);
  EXPECT_EQ(rows.names, (std::vector<std::string>{"A.jwc", "b.jwc", "c.jwc"}));
  EXPECT_TRUE(rows.useActiveSettings);
  EXPECT_EQ(rows.copies, "1");
}

TEST(ContinuousPrinting, CopiesAreCollatedWithTheActiveSettings) {
  FakeContinuousHost host({"C.jwc", "A.jwc", "B.jwc"});
  host.active = host.docs[0];
  DocumentPrintSettings active{1.5, 2, 2, {1, 2, 3, 0}, 0, 1};
  WritePrintSettings(*host.active, active);
  host.choices.push_back(ContinuousPrintChoice{{"A.jwc", "B.jwc", "C.jwc"}, true, 2});
  RunContinuousPrinting(host);
  EXPECT_EQ(host.jobs, (std::vector<std::string>{"A.jwc", "B.jwc", "C.jwc", "A.jwc", "B.jwc", "C.jwc"}));
  for (const DocumentPrintSettings& s : host.settingsPrinted) EXPECT_EQ(s, active);
  // The copied settings stay in the documents.
  EXPECT_EQ(ReadPrintSettings(*host.docs[1]), active);
}

// The place of the output (the folder of the PDF files) is settled once,
// after the choice and before the first job; giving it up prints nothing.
TEST(ContinuousPrinting, TheOutputIsChosenOnceAndGivingItUpPrintsNothing) {
  FakeContinuousHost host({"A.jwc", "B.jwc"});
  host.choices.push_back(ContinuousPrintChoice{{"A.jwc", "B.jwc"}, false, 3});
  RunContinuousPrinting(host);
  EXPECT_EQ(host.begun, 1);
  EXPECT_EQ(host.jobs.size(), 6u);

  FakeContinuousHost refused({"A.jwc"});
  refused.outputChosen = false;
  refused.choices.push_back(ContinuousPrintChoice{{"A.jwc"}, false, 2});
  EXPECT_TRUE(RunContinuousPrinting(refused).empty());
  EXPECT_EQ(refused.begun, 1);
  EXPECT_TRUE(refused.jobs.empty());
  // Nothing ticked: nothing to ask about.
  FakeContinuousHost none({"A.jwc"});
  none.choices.push_back(ContinuousPrintChoice{{}, false, 1});
  RunContinuousPrinting(none);
  EXPECT_EQ(none.begun, 0);
}

TEST(ContinuousPrinting, WithoutTheActiveSettingsEachPrintsItsOwn) {
  FakeContinuousHost host({"A.jwc", "B.jwc", "C.jwc"});
  WritePrintSettings(*host.docs[1], {0.5, 3, 1, {0, 10, 10, 0}, 1, 0});
  host.choices.push_back(ContinuousPrintChoice{{"A.jwc", "b.JWC"}, false, 1});
  RunContinuousPrinting(host);
  EXPECT_EQ(host.jobs, (std::vector<std::string>{"A.jwc", "B.jwc"}));
  EXPECT_EQ(host.settingsPrinted[1].sheetsAcross, 3);
  EXPECT_NE(host.settingsPrinted[0].sheetsAcross, 3);
}

TEST(ContinuousPrinting, NoActiveDocumentAsksAgainAndPrintsNothingUntilItCan) {
  FakeContinuousHost host({"A.jwc", "B.jwc"});
  host.choices.push_back(ContinuousPrintChoice{{"A.jwc"}, true, 1});
  host.choices.push_back(ContinuousPrintChoice{{"B.jwc", "gone.jwc"}, false, 1});
  RunContinuousPrinting(host);
  EXPECT_EQ(host.prompts.shown, std::vector<std::string>{printtexts::kNoActiveDocument});
  EXPECT_EQ(host.rows.size(), 2u);
  EXPECT_EQ(host.jobs, std::vector<std::string>{"B.jwc"});
}

TEST(ContinuousPrinting, AnActiveDocumentWithoutADrawingEndsOnCancel) {
  FakeContinuousHost host({"A.jwc"});
  fixtures::DocumentHarness empty;
  host.active = empty.doc.get();
  host.choices.push_back(ContinuousPrintChoice{{"A.jwc"}, true, 1});
  RunContinuousPrinting(host);  // the dialog shown again is cancelled
  EXPECT_EQ(host.prompts.shown, std::vector<std::string>{printtexts::kActiveDocumentNotReady});
  EXPECT_EQ(host.rows.size(), 2u);
  EXPECT_TRUE(host.jobs.empty());
}

TEST(ContinuousPrinting, CopiesMustBeAWholeNumberUpToAHundredThousand) {
  EXPECT_EQ(CheckCopies("1").value, 1);
  EXPECT_EQ(CheckCopies(" 100000 ").value, 100000);
  EXPECT_EQ(CheckCopies("100001").message, "1 から 100000 までの整数を入力してください。");
  EXPECT_EQ(CheckCopies("0").message, "1 から 100000 までの整数を入力してください。");
  EXPECT_EQ(CheckCopies("99999999999999999999").message, "1 から 100000 までの整数を入力してください。");
  EXPECT_EQ(CheckCopies("2x").message, "整数を入力してください。");
  EXPECT_EQ(CheckCopies("").message, "整数を入力してください。");
}

// A document goes by its caption as soon as it is read, whether or not a
// window has shown it yet.
TEST(DocumentNames, TitlesOrSourcePathsFoundWithoutCase) {
  FakeContinuousHost host({"Plan.jwc", "plan.jwc"});
  // A document without a drawing has no caption: it goes by its source path.
  fixtures::DocumentHarness empty;
  std::vector<CJwDoc*> docs = host.docs;
  docs.push_back(empty.doc.get());
  std::vector<std::string> names{"kept"};
  ListDocumentNames(docs, names, DocumentNameMode::Title);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[1], "Plan.jwc");
  EXPECT_EQ(names[2], "plan.jwc");
  EXPECT_EQ(names[3], empty.doc->Shell().SourcePath());
  names.clear();
  ListDocumentNames(docs, names, DocumentNameMode::SourcePath);
  EXPECT_EQ(names[0], host.docs[0]->Shell().SourcePath());
  // Two documents of one name: the first is found for it.
  EXPECT_EQ(FindDocumentByName(docs, "PLAN.JWC"), host.docs[0]);
  EXPECT_EQ(FindDocumentByName(docs, "other.jwc"), nullptr);
}

}  // namespace
}  // namespace tarvo
