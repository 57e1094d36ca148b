/*
 * Runs RunPrintJob on a two-sheet drawing with scripted queues, prompts and outputs, then checks
 * the outcome, the status, the messages shown and the pages drawn. JobRun is the host: the job
 * asks it for an output and, before each page, whether to continue, and the test sets both answers
 * beforehand. With no default queue the selection prints to a PDF file; naming one sends the job
 * to that queue. The last two tests check page order and PDF naming without a job.
 */
#include <gtest/gtest.h>

#include "core/printing/JobPageOrder.h"
#include "core/printing/PdfFileNames.h"
#include "core/printing/PrintJobRun.h"
#include "core/printing/PrintingFakes.h"
#include "core/printing/PrintingTexts.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo {
namespace {

using printing_testing::FakeOutput;
using printing_testing::FakeQueues;
using printing_testing::OutputLog;
using printing_testing::QueueOf;

// A drawing on 2 x 1 sheets, printed by a job onto fake outputs: what opening
// them gives is scripted, and what they took is kept.
class JobRun : public PrintJobHost {
 public:
  JobRun() {
    fixtures::DrawingFields fields;
    fields.entities.lines.push_back({10, 10, 100, 10});
    EXPECT_TRUE(h.Load(fixtures::BuildDrawing(fields), "plan.jwc"));
    h.doc->Printing().sheetsAcross = 2;
    // The queue exists but is not the default, so a test that leaves defaultQueue alone prints to
    // the PDF file.
    queues.queues["office"] = QueueOf("iso_a4_210x297mm");
    request.file = "/out/plan.pdf";
    request.title = "plan.jwc";
    request.last = 2;
  }
  // Each call takes one scripted failure off the front, and once the list is empty an output opens
  // without one, so a first attempt can fail and the retry succeed. Failed attempts are recorded
  // too.
  std::unique_ptr<PrintOutput> OpenOutput(const PrintOutputRequest& r) override {
    ++log.opened;
    log.requests.push_back(r.write);
    opened.push_back(r);
    WriteResult failure;
    if (!openFailures.empty()) {
      failure = openFailures.front();
      openFailures.erase(openFailures.begin());
    }
    // A failed opening still returns an output, which carries the failure; the job does not get a
    // null pointer.
    auto output = std::make_unique<FakeOutput>(log, failure);
    output->failAfterPages = failAfterPages;
    output->delivery_ = delivery;
    return output;
  }
  // done counts the pages finished, so cancelAt = 2 lets pages one and two through and refuses the
  // third. A negative value never cancels.
  bool Continue(long long done, long long total) override {
    progress.push_back({done, total});
    return cancelAt < 0 || done < cancelAt;
  }
  PrintJobReport Run(const PrinterSelection& printer) {
    DocumentPrintJob job(*h.doc, {200, 280});
    return RunPrintJob(job, printer, request, *this, prompts);
  }

  fixtures::DocumentHarness h;
  FakeQueues queues;
  fixtures::ScriptedPrompts prompts;
  PrintJobRequest request;
  OutputLog log;
  std::vector<PrintOutputRequest> opened;
  std::vector<WriteResult> openFailures;
  PrintDelivery delivery;
  int failAfterPages = 0;
  long long cancelAt = -1;
  std::vector<std::pair<long long, long long>> progress;
};

TEST(PrintJobRun, APdfFileGetsEveryPageAndTheStatusNamesIt) {
  JobRun run;
  PrinterSelection pdf(run.queues);
  run.delivery.name = "/out/plan.pdf";
  run.request.copies = 2;
  const PrintJobReport report = run.Run(pdf);
  EXPECT_EQ(report.outcome, PrintJobOutcome::Printed);
  EXPECT_EQ(report.delivered, "/out/plan.pdf");
  EXPECT_EQ(report.status, std::string(printtexts::kPrintedToPdf) + "/out/plan.pdf");
  // The file holds both copies of both sheets, told page by page.
  EXPECT_EQ(run.log.pages, 4);
  EXPECT_EQ(run.log.delivered, 1);
  // Continue is asked before each page, so the count starts at 0 and the last call is {3, 4}, not
  // {4, 4}.
  EXPECT_EQ(run.progress, (std::vector<std::pair<long long, long long>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
  ASSERT_EQ(run.opened.size(), 1u);
  EXPECT_EQ(run.opened[0].file, "/out/plan.pdf");
  EXPECT_EQ(run.opened[0].paper, pdf.JobPage());
  EXPECT_TRUE(run.prompts.shown.empty());
}

TEST(PrintJobRun, AQueueGetsThePagesOnceWithTheCopiesAsOptionsAndItsJobInTheStatus) {
  JobRun run;
  run.queues.defaultQueue = "office";
  PrinterSelection office(run.queues);
  run.delivery.name = "office-12";
  run.request.copies = 3;
  run.request.collate = false;
  const PrintJobReport report = run.Run(office);
  EXPECT_EQ(report.outcome, PrintJobOutcome::Printed);
  EXPECT_EQ(report.status, std::string(printtexts::kSentJob) + "office-12" + printtexts::kSentJobTo + "office" +
                               printtexts::kSentJobEnd);
  // Three copies of two sheets would be six pages, but the copies are left to the queue: two pages
  // are drawn and JobOptions carries the 3.
  EXPECT_EQ(run.log.pages, 2);
  ASSERT_EQ(run.opened.size(), 1u);
  EXPECT_EQ(run.opened[0].file, "");
  EXPECT_EQ(run.opened[0].queue, "office");
  EXPECT_EQ(run.opened[0].title, "plan.jwc");
  EXPECT_EQ(run.opened[0].options, office.JobOptions(3, false));
}

// A queue that cannot take a job: the user hears why, nothing is drawn and
// nothing is sent.
TEST(PrintJobRun, AQueueThatCannotPrintSaysWhyBeforeAnyPage) {
  struct Case {
    const char* what;
    std::function<void(FakeQueues&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"stopped", [](FakeQueues& q) { q.queues["office"].stopped = true; }, printtexts::kQueueStopped},
      {"rejecting", [](FakeQueues& q) { q.queues["office"].acceptingJobs = false; }, printtexts::kQueueNotAccepting},
      {"removed", [](FakeQueues& q) { q.queues.erase("office"); }, printtexts::kQueueMissing},
      {"no scheduler", [](FakeQueues& q) { q.reachable = false; }, printtexts::kQueueUnreachable},
  };
  for (const Case& c : cases) {
    JobRun run;
    run.queues.defaultQueue = "office";
    PrinterSelection office(run.queues);
    // Set before make runs: in the removed case, operator[] after the erase would put the queue
    // back.
    run.queues.queues["office"].stateMessage = "paper jam";
    // The queue is broken after it was selected, so the job has to look at its state when it
    // starts rather than rely on the selection.
    c.make(run.queues);
    EXPECT_EQ(run.Run(office).outcome, PrintJobOutcome::Failed) << c.what;
    EXPECT_EQ(run.log.opened, 0) << c.what;
    EXPECT_EQ(run.log.pages, 0) << c.what;
    ASSERT_EQ(run.prompts.shown.size(), 1u) << c.what;
    const std::string& message = run.prompts.shown[0];
    // rfind with position 0 tests only for a prefix. What stands between the reason and the
    // closing text, such as a state message, is left open.
    EXPECT_EQ(message.rfind(std::string(printtexts::kQueueOpen) + "office" + printtexts::kQueueClose + c.reason, 0), 0u)
        << message;
    EXPECT_TRUE(message.ends_with(printtexts::kNothingPrinted)) << message;
  }
}

TEST(PrintJobRun, AQueueThatRefusesTheFinishedJobSaysWhatTheSystemSaid) {
  JobRun run;
  run.queues.defaultQueue = "office";
  PrinterSelection office(run.queues);
  // Here opening succeeds and the refusal comes with the delivery, after the drawing, so the user
  // hears of it only at the end.
  run.delivery.queueProblem = QueueProblem::Rejected;
  run.delivery.detail = "document-format-not-supported";
  EXPECT_EQ(run.Run(office).outcome, PrintJobOutcome::Failed);
  ASSERT_EQ(run.prompts.shown.size(), 1u);
  EXPECT_NE(run.prompts.shown[0].find(printtexts::kQueueRejected), std::string::npos);
  EXPECT_NE(run.prompts.shown[0].find("\ndocument-format-not-supported"), std::string::npos);
}

TEST(PrintJobRun, AFileThatCannotBeMadeStopsTheJobBeforeItsFirstPage) {
  JobRun run;
  PrinterSelection pdf(run.queues);
  run.openFailures = {{FileProblem::Missing, {}}};
  EXPECT_EQ(run.Run(pdf).outcome, PrintJobOutcome::Failed);
  EXPECT_EQ(run.log.pages, 0);
  EXPECT_EQ(run.log.delivered, 0);
  EXPECT_EQ(run.prompts.shown, std::vector<std::string>{std::string(printtexts::kPdfNotWritten) +
                                                        "/out/plan.pdf\nファイルまたはフォルダが見つかりません"});
}

TEST(PrintJobRun, AReadOnlyFileIsReplacedOnlyAfterAYes) {
  for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    JobRun run;
    PrinterSelection pdf(run.queues);
    run.openFailures = {{FileProblem::ReadOnly, {}}};
    run.prompts.answers = {answer};
    const PrintJobReport report = run.Run(pdf);
    ASSERT_FALSE(run.prompts.shown.empty());
    EXPECT_EQ(run.prompts.shown[0], std::string("/out/plan.pdf") + printtexts::kReplaceReadOnlyPdf);
    if (answer == PromptAnswer::Yes) {
      EXPECT_EQ(report.outcome, PrintJobOutcome::Printed);
      ASSERT_EQ(run.log.requests.size(), 2u);
      EXPECT_TRUE(run.log.requests[1].replaceReadOnly);
      EXPECT_EQ(run.log.pages, 2);
    } else {
      EXPECT_EQ(report.outcome, PrintJobOutcome::Failed);
      EXPECT_EQ(run.log.requests.size(), 1u);
      EXPECT_EQ(run.log.pages, 0);
      ASSERT_EQ(run.prompts.shown.size(), 2u);
    }
  }
}

TEST(PrintJobRun, AFullDiskStopsTheDrawingAndTheFileIsNotWritten) {
  JobRun run;
  PrinterSelection pdf(run.queues);
  // 50 copies of two sheets are 100 pages; the output fails after the third, and the job has to
  // notice this between pages instead of drawing the other 97.
  run.request.copies = 50;
  run.failAfterPages = 3;
  EXPECT_EQ(run.Run(pdf).outcome, PrintJobOutcome::Failed);
  EXPECT_EQ(run.log.pages, 3);
  ASSERT_EQ(run.prompts.shown.size(), 1u);
  EXPECT_NE(run.prompts.shown[0].find("ディスクの空き容量が足りません"), std::string::npos);
}

TEST(PrintJobRun, CancelStopsBeforeTheNextPageAndDeliversNothing) {
  JobRun run;
  PrinterSelection pdf(run.queues);
  run.request.copies = 3;
  // Of six pages, Continue is asked at 0, 1 and 2 and refuses at 2. A cancelled job is reported by
  // its status alone, without a message.
  run.cancelAt = 2;
  const PrintJobReport report = run.Run(pdf);
  EXPECT_EQ(report.outcome, PrintJobOutcome::Cancelled);
  EXPECT_EQ(report.status, printtexts::kJobCancelled);
  EXPECT_EQ(run.log.pages, 2);
  EXPECT_EQ(run.log.delivered, 0);
  EXPECT_TRUE(run.prompts.shown.empty());
}

TEST(JobPageOrder, CopiesCollatedOrEachPageInARow) {
  const auto order = [](const JobPageOrder& o) {
    std::vector<int> pages;
    for (long long i = 0; i < o.Count(); ++i) pages.push_back(o.PageAt(i));
    return pages;
  };
  // Three pages in two copies give six positions. Position 3, counted from 0, is page 2 again when
  // collated, but page 3 when each page is repeated in a row.
  EXPECT_EQ(order(JobPageOrder(2, 4, 2, true)), (std::vector<int>{2, 3, 4, 2, 3, 4}));
  EXPECT_EQ(order(JobPageOrder(2, 4, 2, false)), (std::vector<int>{2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(order(JobPageOrder(1, 1, 1, true)), (std::vector<int>{1}));
  EXPECT_EQ(JobPageOrder(3, 2, 5, true).Count(), 0);
  EXPECT_EQ(JobPageOrder(1, 2, 0, true).Count(), 2);  // no copies counts as one
}

TEST(PdfFileNames, AfterTheDrawingAndNumberedWhereTheNameIsTaken) {
  EXPECT_EQ(PdfStemOf("/home/u/plans/plan-a3.jwc"), "plan-a3");
  // Only the last dot starts the extension, and a dot that opens the name, as in .jwc, does not
  // count. Where no file name is left, after a closing slash or in an empty path, a fixed name is
  // used.
  EXPECT_EQ(PdfStemOf("/home/u/plans/plan.v2.jwc"), "plan.v2");
  EXPECT_EQ(PdfStemOf("plan"), "plan");
  EXPECT_EQ(PdfStemOf("/home/u/.jwc"), ".jwc");
  EXPECT_EQ(PdfStemOf(""), "tarvo-print");
  EXPECT_EQ(PdfStemOf("/home/u/plans/"), "tarvo-print");
  EXPECT_EQ(NumberedPdfName("plan-a3", 1), "plan-a3.pdf");
  EXPECT_EQ(NumberedPdfName("plan-a3", 2), "plan-a3 (2).pdf");

  // plan-a3.pdf and plan-a3 (2).pdf are there already.
  OutputLog log;
  std::vector<std::string> tried;
  std::string path;
  // A name is tested by opening it: FileProblem::Exists moves on to the next number, while success
  // or another failure ends the search. On success path holds the name that was opened.
  auto output = OpenUnderFreeName("/docs", "plan-a3", path, [&](const std::string& p) {
    tried.push_back(p);
    const bool taken = tried.size() < 3;
    return std::make_unique<FakeOutput>(log, taken ? WriteResult{FileProblem::Exists, {}} : WriteResult{});
  });
  EXPECT_EQ(tried, (std::vector<std::string>{"/docs/plan-a3.pdf", "/docs/plan-a3 (2).pdf", "/docs/plan-a3 (3).pdf"}));
  EXPECT_EQ(path, "/docs/plan-a3 (3).pdf");
  EXPECT_TRUE(output->Failure().Written());
  // Another failure is no reason to try the next name.
  tried.clear();
  // A closing slash on the folder must not be doubled in the path.
  output = OpenUnderFreeName("/docs/", "plan", path, [&](const std::string& p) {
    tried.push_back(p);
    return std::make_unique<FakeOutput>(log, WriteResult{FileProblem::NoPermission, {}});
  });
  EXPECT_EQ(tried, std::vector<std::string>{"/docs/plan.pdf"});
  EXPECT_EQ(output->Failure().problem, FileProblem::NoPermission);
}

}  // namespace
}  // namespace tarvo
