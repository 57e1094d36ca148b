// Printing as a user does it in the running application: the print command
// bar on a drawing window, the print loop to the application's PDF printer,
// the preview, and continuous printing onto a CUPS queue of the test's own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/model/CommandIds.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintBarLayout.h"
#include "core/printing/PrintingTexts.h"
#include "gui/printing/BarSpinBox.h"
#include "gui/printing/ContinuousPrintDialog.h"
#include "gui/printing/ViewPrinting.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

using namespace commands;

int PdfPages(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  info.waitForFinished();
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

void PostKey(QWidget* target, int key, const QString& text = {}) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  ProcessEvents();
}

void PostMove(QWidget* target, QPoint at) {
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton,
                                                      Qt::NoButton, Qt::NoModifier));
  ProcessEvents();
}

// Replaces a spin box's text as typing would.
void Type(QAbstractSpinBox* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  ProcessEvents();
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().setGeometry(40, 40, 1280, 860);
    h.Frame().show();
    // The application's printer is a PDF file here (the machine's queues are not the test's).
    QPrinter& printer = h.app->Printer().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    h.app->Printer().PrintableSize().RefreshPrintableSize();
  }
  CJwView& Open(const QString& name) {
    fixtures::DrawingFields fields;
    fields.entities.lines = {{20, 184, 498, 184}, {130, 10, 130, 358}};
    document = h.app->OpenOrdinaryDocument(h.WriteDrawing(name, fields));
    EXPECT_NE(document, nullptr);
    QMdiSubWindow* window = h.Frame().MdiArea().activeSubWindow();
    window->resize(900, 640);
    ProcessEvents();
    CJwView& view = *ViewOfWindow(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.PassPending() && !view.Picture().isNull(); }));
    ProcessEvents();
    return view;
  }
  template <typename Widget>
  Widget* Control(ViewPrinting& printing, int id) {
    return printing.BarWidget()->findChild<Widget*>(QStringLiteral("control%1").arg(id));
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  CJwDoc* document = nullptr;
};

TEST_F(PrintingTest, TheBarOpensWithItsControlsInOrderAndItsCaption) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  ViewPrinting& printing = view.Printing();
  ASSERT_NE(printing.BarDock(), nullptr);
  QCursor::setPos(view.mapToGlobal(QPoint(200, 200)));
  PostMove(&view, QPoint(200, 200));  // the outline shows with the crosshair
  EXPECT_TRUE(printing.BarDock()->isFloating());
  EXPECT_EQ(printing.BarDock()->pos(), QPoint(32, 32));
  EXPECT_EQ(printing.BarDock()->windowTitle().toStdString(),
            std::string(printtexts::kBarTitle) + " → " + printtexts::kStatusConfirm);
  // The controls with ids, left to right as the template has them.
  std::vector<int> shown;
  for (QWidget* w : printing.BarWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->objectName().startsWith(QStringLiteral("control")) && w->objectName() != QStringLiteral("control-1")) {
      shown.push_back(w->objectName().mid(7).toInt());
    }
  }
  std::sort(shown.begin(), shown.end(),
            [&](int a, int b) { return Control<QWidget>(printing, a)->x() < Control<QWidget>(printing, b)->x(); });
  EXPECT_EQ(shown, (std::vector<int>{1005, 1026, 1025, 1022, 1027, 1028, 1006, 1030, 1033, 1031}));
  EXPECT_EQ(Control<QPushButton>(printing, 1005)->text().toStdString(), "① ﾌﾟﾘﾝﾀ設定...");
  EXPECT_EQ(Control<QComboBox>(printing, 1030)->currentIndex(), 2);  // automatic, the default
  ASSERT_TRUE(printing.Outline());
  EXPECT_TRUE(printing.Outline()->divisions.empty());
  // Esc in the view closes it; the next one floats where this one was.
  printing.BarDock()->move(100, 120);
  view.setFocus();
  PostKey(&view, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_EQ(printing.BarDock(), nullptr);
  EXPECT_FALSE(printing.Outline());
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  ASSERT_NE(printing.BarDock(), nullptr);
  EXPECT_EQ(printing.BarDock()->pos(), QPoint(100, 120));
  // Docked when closed docked: at the top of the drawing window.
  printing.BarDock()->setFloating(false);
  h.Frame().OnCommand(kReleaseCommandBar);
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  EXPECT_FALSE(printing.BarDock()->isFloating());
  auto* inner = qobject_cast<QMainWindow*>(printing.BarDock()->parentWidget());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->dockWidgetArea(printing.BarDock()), Qt::TopDockWidgetArea);
}

TEST_F(PrintingTest, SheetsAndMagnificationThenTheOutlinePlacedWithTheMouseThenPrinted) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  ViewPrinting& printing = view.Printing();
  Type(Control<QAbstractSpinBox>(printing, printbar::kPercentEdit), QStringLiteral("150"));
  Type(Control<QAbstractSpinBox>(printing, printbar::kAcrossEdit), QStringLiteral("2"));
  Type(Control<QAbstractSpinBox>(printing, printbar::kDownEdit), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(document->Display().OutZoom, 1.5);
  EXPECT_EQ(document->Printing().sheetsAcross, 2);
  EXPECT_EQ(document->Printing().sheetsDown, 2);
  // The outline goes while the cursor is away from the drawing and comes
  // back with it.
  QCursor::setPos(view.mapToGlobal(QPoint(200, 200)));
  PostMove(&view, QPoint(200, 200));
  ASSERT_TRUE(printing.Outline());
  EXPECT_EQ(printing.Outline()->divisions.size(), 2u);

  // The anchor's centre dot, then the mouse over the view: the outline follows.
  QWidget* picker = Control<QWidget>(printing, printbar::kAnchorPicker);
  PostClick(picker, QPoint(18 + (picker->width() - 18) / 2, picker->height() / 2), Qt::LeftButton);
  EXPECT_TRUE(printing.Bar()->Picking());
  EXPECT_EQ(document->Display().PrintRect, 0);
  QCursor::setPos(view.mapToGlobal(QPoint(300, 250)));
  PostMove(&view, QPoint(300, 250));
  const OutlineFigure placed = *printing.Outline();
  const ScreenMapping mapping = *view.LastMapping();
  const DrawingPoint mouse = DeviceToDrawing(mapping, {300, 250});
  const DrawingWindow& candidate = printing.Bar()->Candidate();
  EXPECT_NEAR((candidate.xmin + candidate.xmax) / 2, mouse.x, 2 / mapping.scale);
  EXPECT_NEAR((candidate.ymin + candidate.ymax) / 2, mouse.y, 2 / mapping.scale);
  PostClick(&view, QPoint(300, 250), Qt::LeftButton);
  EXPECT_FALSE(printing.Bar()->Picking());
  EXPECT_EQ(document->Printing().printWindow, candidate);
  EXPECT_EQ(*printing.Outline(), placed);

  // Key 4 in the view prints without the dialog: four sheets.
  view.setFocus();
  PostKey(&view, Qt::Key_4, QStringLiteral("4"));
  ProcessEvents();
  // The PDF printer names the file after the drawing.
  EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("plan.pdf"))), 4);
  // Key 3 previews the same four pages.
  int previewPages = 0;
  WithModalDialog(
      [&](QDialog& dialog) {
        ProcessEvents();
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        previewPages = preview->pageCount();
        dialog.reject();
      },
      [&] { printing.Run(kFilePrintPreview); });
  EXPECT_EQ(previewPages, 4);
}

TEST_F(PrintingTest, CtrlPPrintsThroughTheDialogAndKey2DoesNothing) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  view.setFocus();
  PostKey(&view, Qt::Key_2, QStringLiteral("2"));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("plan.pdf"))));
  bool asked = false;
  WithModalDialog(
      [&](QDialog& dialog) {
        asked = true;
        dialog.accept();
      },
      [&] { h.Frame().Actions().Action(kFilePrint)->trigger(); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("plan.pdf"))), 1);
}

// The box of the inked pixels of a PDF's first page drawn at 50 dpi (hair
// lines come out light grey).
QRect InkBox(const QString& pdf) {
  const QString png = pdf + QStringLiteral(".png");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf, pdf});
  const QImage page(png);
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(PrintingTest, TheSameMillimetresAtEveryResolution) {
  Open(QStringLiteral("plan.jwc"));
  document->Display().PrintRect = 1;  // the frame
  document->Display().OutZoom = 1;
  QPrinter& printer = h.app->Printer().Printer();
  std::vector<QRect> boxes;
  for (int dpi : {300, 600, 1200}) {
    printer.setResolution(dpi);
    ComputePrintWindow(*document, h.app->Printer().PrintableSize().GetPrintableSize());
    ASSERT_EQ(PrintDocument(*document, h.app->PrintServices(), false, &h.Frame()), PrintLoopResult::Printed);
    const QString copy = folder.filePath(QStringLiteral("at%1.pdf").arg(dpi));
    ASSERT_TRUE(QFile::rename(printer.outputFileName(), copy));
    boxes.push_back(InkBox(copy));
  }
  ASSERT_FALSE(boxes[0].isEmpty());
  // At least the line across the frame: 478 drawing units, at 50 dpi 763 pixels.
  EXPECT_GE(boxes[0].width(), 761);
  for (const QRect& box : boxes) {
    EXPECT_NEAR(box.left(), boxes[0].left(), 1);
    EXPECT_NEAR(box.right(), boxes[0].right(), 1);
    EXPECT_NEAR(box.top(), boxes[0].top(), 1);
    EXPECT_NEAR(box.bottom(), boxes[0].bottom(), 1);
  }
}

TEST_F(PrintingTest, PrinterSetupReadsThePrintableSizeAgainEvenWhenCancelled) {
  QPrinter& printer = h.app->Printer().Printer();
  EXPECT_EQ(h.app->Printer().PrintableSize().GetPrintableSize().widthMm,
            static_cast<int>(printer.pageLayout().paintRect(QPageLayout::Millimeter).width()));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  WithModalDialog([](QDialog& dialog) { dialog.reject(); }, [&] { h.Frame().OnCommand(kPrinterSetup); });
  EXPECT_EQ(h.app->Printer().PrintableSize().GetPrintableSize().widthMm,
            static_cast<int>(printer.pageLayout().paintRect(QPageLayout::Millimeter).width()));
  EXPECT_LT(h.app->Printer().PrintableSize().GetPrintableSize().widthMm, 211);
}

TEST_F(PrintingTest, ACancelledJobStopsBeforeItsNextPageAndLeavesTheOldFileWhole) {
  Open(QStringLiteral("plan.jwc"));
  document->Printing().sheetsAcross = 3;
  const QString old = folder.filePath(QStringLiteral("plan.pdf"));
  QFile file(old);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("old");
  file.close();
  // The progress dialog's Cancel, pressed while page 2 is on its way.
  QTimer cancel;
  QObject::connect(&cancel, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->value() >= 1) progress->cancel();
    }
  });
  cancel.start(0);
  EXPECT_EQ(PrintDocument(*document, h.app->PrintServices(), false, &h.Frame()), PrintLoopResult::Cancelled);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("old"));
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("plan.pdf")});
}

// A PDF file the user may not write is replaced only when the user says yes
// to the question; it keeps its mode. A no leaves it whole and says why.
TEST_F(PrintingTest, AReadOnlyPdfIsReplacedOnlyWhenTheUserAgrees) {
  Open(QStringLiteral("plan.jwc"));
  const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));
  for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    QFile::remove(pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    h.prompts.shown.clear();
    h.prompts.answers = {answer};
    const PrintLoopResult result = PrintDocument(*document, h.app->PrintServices(), false, &h.Frame());
    ASSERT_FALSE(h.prompts.shown.empty());
    EXPECT_EQ(h.prompts.shown[0], QFileInfo(pdf).absoluteFilePath().toStdString() + printtexts::kReplaceReadOnlyPdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    file.close();
    if (answer == PromptAnswer::Yes) {
      EXPECT_EQ(result, PrintLoopResult::Printed);
      EXPECT_TRUE(contents.startsWith("%PDF"));
      EXPECT_EQ(h.prompts.shown.size(), 1u);
    } else {
      EXPECT_EQ(result, PrintLoopResult::Failed);
      EXPECT_EQ(contents, QByteArray("old"));
      ASSERT_EQ(h.prompts.shown.size(), 2u);
      EXPECT_NE(h.prompts.shown[1].find("書き込み禁止のファイルです"), std::string::npos) << h.prompts.shown[1];
    }
    EXPECT_EQ(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("plan.pdf")});
  }
}

// A cupsd of the test's own with a cups-pdf queue; skipped, with the reason,
// where it cannot start.
class PrivateQueue {
 public:
  explicit PrivateQueue(const QString& folder) : folder_(folder) {
    QProcess start;
    start.start(QStringLiteral("/usr/bin/python3"), {Script(), QStringLiteral("start"), folder_});
    start.waitForFinished(60000);
    output_ = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    started_ = start.exitCode() == 0;
    if (started_) qputenv("CUPS_SERVER", output_.toUtf8());
  }
  ~PrivateQueue() {
    if (started_) QProcess::execute(QStringLiteral("/usr/bin/python3"), {Script(), QStringLiteral("stop"), folder_});
  }
  bool Started() const { return started_; }
  QString Reason() const { return output_; }
  // The PDFs the queue wrote, in the order of their jobs, once count are there.
  QStringList Wait(int count) const {
    QDir out(folder_ + QStringLiteral("/pdf"));
    for (int i = 0; i < 300; ++i) {
      QProcess jobs;
      jobs.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
      jobs.waitForFinished();
      if (out.entryList({QStringLiteral("*.pdf")}).size() >= count &&
          jobs.readAllStandardOutput().trimmed().isEmpty()) {
        break;
      }
      QTest::qWait(200);
    }
    QStringList files = out.entryList({QStringLiteral("*.pdf")});
    const auto job = [](const QString& name) {
      return name.section(QStringLiteral("job_"), 1).section('.', 0, 0).toInt();
    };
    std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) { return job(a) < job(b); });
    return files;
  }

 private:
  static QString Script() { return QStringLiteral(TARVO_SOURCE_DIR "/tests/cli/private_cups.py"); }
  QString folder_;
  QString output_;
  bool started_ = false;
};

TEST(ContinuousPrintingOnAQueue, ThreeDrawingsTwoCopiesPrintCollated) {
  QTemporaryDir cupsFolder;
  QFile::setPermissions(cupsFolder.path(),
                        QFile::permissions(cupsFolder.path()) | QFile::ExeOther | QFile::ReadOther | QFile::ExeGroup);
  PrivateQueue queue(cupsFolder.path() + QStringLiteral("/cups"));
  if (!queue.Started()) GTEST_SKIP() << "no private cupsd: " << queue.Reason().toStdString();
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().show();
  QPrinter& printer = h.app->Printer().Printer();
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setOutputFileName(QString());
  printer.setPrinterName(QStringLiteral("tarvo-pdf"));
  ASSERT_TRUE(printer.isValid());
  h.app->Printer().PrintableSize().RefreshPrintableSize();
  for (const char* name : {"C.jwc", "A.jwc", "B.jwc"}) {
    ASSERT_NE(h.app->OpenOrdinaryDocument(h.WriteDrawing(QString::fromLatin1(name))), nullptr);
  }
  ProcessEvents();
  QStringList rows;
  WithModalDialog(
      [&](QDialog& dialog) {
        auto& continuous = static_cast<ContinuousPrintDialog&>(dialog);
        for (int i = 0; i < continuous.Rows().topLevelItemCount(); ++i) {
          rows << continuous.Rows().topLevelItem(i)->text(0);
        }
        continuous.Copies().SetText(QStringLiteral("2"));
        PostClickOnButton(dialog, QString::fromUtf8(printtexts::kPrintButton));
      },
      [&] { h.Frame().OnCommand(kContinuousPrint); });
  EXPECT_EQ(rows, (QStringList{"A.jwc", "B.jwc", "C.jwc"}));
  const QStringList printed = queue.Wait(6);
  QStringList order;
  for (const QString& file : printed) order << file.left(1);
  QFile log(cupsFolder.path() + QStringLiteral("/cups/log/error_log"));
  log.open(QIODevice::ReadOnly);
  EXPECT_EQ(order, (QStringList{"A", "B", "C", "A", "B", "C"})) << printed.join(' ').toStdString() << "\n"
                                                                << log.readAll().right(3000).toStdString();
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Pictures of the print bar over the A3 sample at 150 % on 2 x 2 sheets,
// floating and docked, and of the preview, for a person to look at; run it
// under a display server (xvfb-run) for real window frames.
TEST(Screenshot, PrintBarAndPreview) {
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().setGeometry(40, 40, 1280, 860);
  h.Frame().show();
  h.app->Printer().Printer().setOutputFormat(QPrinter::PdfFormat);
  h.app->Printer().Printer().setPageSize(QPageSize(QPageSize::A3));
  h.app->Printer().Printer().setPageOrientation(QPageLayout::Landscape);
  h.app->Printer().PrintableSize().RefreshPrintableSize();
  CJwDoc* document = h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
  ASSERT_NE(document, nullptr);
  QMdiSubWindow* window = h.Frame().MdiArea().activeSubWindow();
  window->resize(1000, 680);
  CJwView& view = *ViewOfWindow(window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.PassPending() && !view.Picture().isNull(); }));
  h.Frame().OnCommand(commands::kPrint);
  ProcessEvents();
  PrintCommandBar& bar = *view.Printing().Bar();
  PrintBarWidget& widget = *view.Printing().BarWidget();
  widget.findChild<BarPercentBox*>(QStringLiteral("control1028"))->SetText(QStringLiteral("150"));
  widget.findChild<BarSpinBox*>(QStringLiteral("control1022"))->SetText(QStringLiteral("2"));
  widget.findChild<BarSpinBox*>(QStringLiteral("control1027"))->SetText(QStringLiteral("2"));
  bar.OnFieldEdited();
  bar.OnAnchorClick(18 + 30, 15, 78, 30);
  QCursor::setPos(view.mapToGlobal(QPoint(420, 300)));
  bar.OnViewMouseMove({420, 300});
  ProcessEvents();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.PassPending(); }));
  ProcessEvents();
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  EXPECT_TRUE(h.Frame().grab().save(TARVO_ARTIFACT_DIR "/print-bar-docked-frame.png"));
  EXPECT_TRUE(view.Printing().BarDock()->grab().save(TARVO_ARTIFACT_DIR "/print-bar-floating.png"));
  EXPECT_TRUE(window->grab().save(TARVO_ARTIFACT_DIR "/print-bar-outline.png"));
  bar.OnViewLeftButtonUp();
  WithModalDialog(
      [](QDialog& dialog) {
        dialog.resize(1100, 800);
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/print-preview.png"));
        dialog.reject();
      },
      [&] { view.Printing().Run(commands::kFilePrintPreview); });
}

}  // namespace
}  // namespace tarvo::testing
