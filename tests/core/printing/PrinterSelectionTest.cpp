#include <gtest/gtest.h>

#include "core/printing/PrinterPapers.h"
#include "core/printing/PrinterSelection.h"
#include "core/printing/PrinterSettingsAccess.h"
#include "core/printing/PrintingFakes.h"
#include "core/printing/PrintingTexts.h"
#include "core/printing/QueuePapers.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo {
namespace {

using printing_testing::FakeQueues;
using printing_testing::QueueOf;

// An office printer as a driverless queue states it: A4 by default, 4 mm
// margins left and right, 3 mm at the top, 5 mm at the bottom, each paper
// also in a borderless form.
QueueDetails OfficePrinter() {
  const PaperMargins m{4, 4, 3, 5};
  return QueueOf("iso_a4_210x297mm", {{"iso_a4_210x297mm_borderless", 210, 297, {}},
                                      {"iso_a4_210x297mm", 210, 297, m},
                                      {"iso_a3_297x420mm", 297, 420, m},
                                      {"iso_a3_297x420mm_borderless", 297, 420, {}},
                                      {"oe_photo-l_3.5x5in", 88.9, 127, m}});
}

TEST(PrinterSelection, WithoutADefaultQueueThePdfPrinterPrintsA3LandscapeWholly) {
  FakeQueues queues;
  queues.queues["office"] = OfficePrinter();  // there, but nobody's default
  PrinterSelection printer(queues);
  EXPECT_TRUE(printer.IsPdfPrinter());
  EXPECT_EQ(printer.Label(), printtexts::kPdfPrinterLabel);
  EXPECT_EQ(printer.ReadSettings(), (PrinterSettingsRecord{8, kLandscape, kQualityMedium}));
  EXPECT_EQ(printer.JobPage(), (JobPaper{420, 297, 0, 0, 420, 297}));
  const auto area = printer.PrintableArea();
  ASSERT_TRUE(area);
  EXPECT_DOUBLE_EQ(area->width, 420);
  EXPECT_DOUBLE_EQ(area->height, 297);
  // Every paper of the list, without margins.
  EXPECT_EQ(printer.Papers().size(), PrinterPapers().size());
  // The queues come first, the PDF printer last.
  EXPECT_EQ(printer.Printers(),
            (std::vector<PrinterEntry>{{"office", "office", false}, {"", printtexts::kPdfPrinterLabel, false}}));
}

TEST(PrinterSelection, TheDefaultQueueStartsOnItsOwnPaperWithItsMargins) {
  FakeQueues queues;
  queues.queues["office"] = OfficePrinter();
  queues.queues["plotter"] = QueueOf("iso_a0_841x1189mm");
  queues.defaultQueue = "plotter";
  PrinterSelection printer(queues);
  EXPECT_EQ(printer.Queue(), "plotter");
  EXPECT_EQ(printer.Printers().front().queue, "plotter");  // the default first
  // A queue that states only its default's name (no driver description,
  // no paper list): the size its name gives, no margins.
  EXPECT_EQ(printer.Paper(), (QueueMedia{"iso_a0_841x1189mm", 841, 1189, {}}));
  EXPECT_FALSE(printer.Landscape());

  ASSERT_TRUE(printer.SelectPrinter("office"));
  printer.UsePrinterDefaults();
  // The ordinary A4, not its borderless form.
  EXPECT_EQ(printer.Paper(), (QueueMedia{"iso_a4_210x297mm", 210, 297, {4, 4, 3, 5}}));
  EXPECT_EQ(printer.JobPage(), (JobPaper{210, 297, 4, 3, 202, 289}));
  EXPECT_EQ(printer.ReadSettings()->paperSize, 9);
}

TEST(PrinterSelection, LandscapeTurnsTheMarginsWithThePaper) {
  FakeQueues queues;
  queues.queues["office"] = OfficePrinter();
  queues.defaultQueue = "office";
  PrinterSelection printer(queues);
  printer.SetLandscape(true);
  // Turned counter-clockwise: the paper's left edge is the page's top, its
  // bottom edge the page's left.
  EXPECT_EQ(printer.JobPage(), (JobPaper{297, 210, 5, 4, 289, 202}));
}

TEST(PrinterSelection, StartUpSetsA3LandscapeOnWhateverPrinterIsChosen) {
  fixtures::ScriptedPrompts prompts;
  FakeQueues queues;
  queues.queues["office"] = OfficePrinter();
  queues.queues["plain"] = QueueOf("iso_a4_210x297mm");
  queues.defaultQueue = "office";
  PrinterSelection office(queues);
  SetStartupPaper(office, prompts);
  EXPECT_EQ(office.Paper(), (QueueMedia{"iso_a3_297x420mm", 297, 420, {4, 4, 3, 5}}));
  EXPECT_TRUE(office.Landscape());
  EXPECT_EQ(office.ReadSettings(), (PrinterSettingsRecord{8, kLandscape, kQualityMedium}));
  // A queue that lists no A3 prints it with the margins of its default paper.
  queues.queues["plain"].media = {{"iso_a4_210x297mm", 210, 297, {2, 2, 2, 2}}};
  ASSERT_TRUE(office.SelectPrinter("plain"));
  office.UsePrinterDefaults();
  SetStartupPaper(office, prompts);
  EXPECT_EQ(office.Paper(), (QueueMedia{"iso_a3_297x420mm", 297, 420, {2, 2, 2, 2}}));
  EXPECT_TRUE(prompts.shown.empty());
}

TEST(PrinterSelection, AnotherPrinterKeepsThePaperItTakesOrGivesItsOwn) {
  FakeQueues queues;
  queues.queues["office"] = OfficePrinter();
  queues.queues["photo"] = QueueOf("oe_photo-l_3.5x5in", {{"oe_photo-l_3.5x5in", 88.9, 127, {}}});
  PrinterSelection printer(queues);  // the PDF printer, A3 landscape
  ASSERT_TRUE(printer.SelectPrinter("office"));
  EXPECT_EQ(printer.Paper().name, "iso_a3_297x420mm");
  EXPECT_TRUE(printer.Landscape());
  ASSERT_TRUE(printer.SelectPrinter("photo"));
  EXPECT_EQ(printer.Paper().name, "oe_photo-l_3.5x5in");
  EXPECT_FALSE(printer.SelectPrinter("gone"));
  EXPECT_EQ(printer.Queue(), "photo");
  ASSERT_TRUE(printer.SelectPrinter({}));
  EXPECT_TRUE(printer.IsPdfPrinter());
  EXPECT_EQ(printer.Paper().name, "iso_a3_297x420mm");  // the photo paper is no paper of the list
  // Only a paper the printer takes can be chosen.
  EXPECT_TRUE(printer.SelectPaper("na_letter_8.5x11in"));
  EXPECT_FALSE(printer.SelectPaper("oe_photo-l_3.5x5in"));
  EXPECT_EQ(printer.Paper().name, "na_letter_8.5x11in");
}

TEST(PrinterSelection, JobOptionsNameThePaperOrientationQualityAndCopies) {
  FakeQueues queues;
  queues.queues["office"] = OfficePrinter();
  queues.defaultQueue = "office";
  PrinterSelection printer(queues);
  EXPECT_EQ(
      printer.JobOptions(1, true),
      (std::vector<JobOption>{{"media", "iso_a4_210x297mm"}, {"orientation-requested", "3"}, {"print-quality", "4"}}));
  printer.SetLandscape(true);
  EXPECT_EQ(printer.JobOptions(3, false), (std::vector<JobOption>{
                                              {"media", "iso_a4_210x297mm"},
                                              {"orientation-requested", "4"},
                                              {"print-quality", "4"},
                                              {"copies", "3"},
                                              {"multiple-document-handling", "separate-documents-uncollated-copies"},
                                          }));
  EXPECT_EQ(printer.JobOptions(2, true).back().value, "separate-documents-collated-copies");
  // Quality codes and resolutions as the print system's three qualities.
  const std::pair<std::int16_t, const char*> qualities[] = {
      {kQualityDraft, "3"}, {kQualityLow, "3"}, {kQualityMedium, "4"}, {kQualityHigh, "5"}, {150, "3"}, {300, "4"},
      {600, "4"},           {1200, "5"}};
  for (const auto& [quality, ipp] : qualities) {
    ASSERT_TRUE(printer.SetQuality(quality)) << quality;
    EXPECT_EQ(printer.JobOptions(1, true)[2], (JobOption{"print-quality", ipp})) << quality;
  }
  EXPECT_FALSE(printer.SetQuality(-9));
  EXPECT_EQ(printer.Quality(), 1200);
}

TEST(QueuePapers, EachPaperOnceKnownPapersFirst) {
  const std::vector<QueueMedia> papers = PapersOfQueue(OfficePrinter());
  ASSERT_EQ(papers.size(), 3u);
  EXPECT_EQ(papers[0].name, "iso_a3_297x420mm");  // the list's order: A3 before A4
  EXPECT_EQ(papers[1].name, "iso_a4_210x297mm");
  EXPECT_EQ(papers[1].margins, (PaperMargins{4, 4, 3, 5}));
  EXPECT_EQ(papers[2].name, "oe_photo-l_3.5x5in");
  EXPECT_EQ(PaperLabel(papers[0]), "A3");
  EXPECT_EQ(PaperLabel(papers[2]), "oe_photo-l_3.5x5in");
  // Only borderless forms (a printer without margins): those, under their base name.
  const QueueDetails pdf = QueueOf("iso_a3_297x420mm", {{"iso_a3_297x420mm_borderless", 297.04, 420.16, {}}});
  EXPECT_EQ(DefaultPaperOfQueue(pdf), (QueueMedia{"iso_a3_297x420mm", 297.04, 420.16, {}}));
  // A queue that lists no papers takes those of the list, and its own default.
  const std::vector<QueueMedia> any = PapersOfQueue(QueueOf("oe_square_8x8in"));
  EXPECT_EQ(any.size(), PrinterPapers().size() + 1);
  EXPECT_EQ(any.front().name, "iso_a3_297x420mm");
  EXPECT_EQ(any.back(), (QueueMedia{"oe_square_8x8in", 203.2, 203.2, {}}));
  // No usable default: A4.
  EXPECT_EQ(DefaultPaperOfQueue(QueueOf("")).name, "iso_a4_210x297mm");
  EXPECT_EQ(DefaultPaperOfQueue(QueueOf("na_letter")).name, "iso_a4_210x297mm");
  EXPECT_EQ(DefaultPaperOfQueue(QueueOf("", OfficePrinter().media)).margins, (PaperMargins{4, 4, 3, 5}));
}

TEST(PrinterPapers, MediaNamesStateTheirSize) {
  struct Case {
    const char* name;
    std::optional<MediaSize> size;
  };
  const Case cases[] = {
      {"iso_a3_297x420mm", MediaSize{297, 420}},
      {"na_letter_8.5x11in", MediaSize{215.9, 279.4}},
      {"custom_300x200mm_300x200mm", MediaSize{200, 300}},
      {"iso_a4_210x297mm_borderless", MediaSize{210, 297}},
      {"jis_b4_257x364mm", MediaSize{257, 364}},
      {"na_letter", std::nullopt},
      {"", std::nullopt},
      {"iso_a3_297x420", std::nullopt},
      {"custom_0x5mm", std::nullopt},
      {"custom_1.2.3x5mm", std::nullopt},
      {"custom_x5mm", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = SizeOfMediaName(c.name);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (!size) continue;
    EXPECT_NEAR(size->widthMm, c.size->widthMm, 1e-9) << c.name;
    EXPECT_NEAR(size->heightMm, c.size->heightMm, 1e-9) << c.name;
  }
  for (const PrinterPaper& p : PrinterPapers()) {
    const auto size = SizeOfMediaName(p.mediaName);
    ASSERT_TRUE(size) << p.name;
    EXPECT_EQ(PaperOfSize(size->widthMm, size->heightMm), &p) << p.name;
  }
}

}  // namespace
}  // namespace tarvo
