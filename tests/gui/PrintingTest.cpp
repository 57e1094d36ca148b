// Printing as a user does it in the running application: the print command
// bar on a drawing window with its outline, the print dialog, printer setup
// and the preview, jobs into PDF files through the save dialog, continuous
// printing, and jobs on CUPS queues of the test's own (a cups-pdf queue with
// a driver description and one without), measured on the PDFs the queues got
// and wrote.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/model/CommandIds.h"
#include "core/platform/MappingTransform.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintBarLayout.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrintingTexts.h"
#include "gui/printing/BarSpinBox.h"
#include "gui/printing/ContinuousPrintDialog.h"
#include "gui/printing/PrintPreviewDialog.h"
#include "gui/printing/PrinterChoiceDialog.h"
#include "gui/printing/ViewPrinting.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

using namespace commands;

constexpr double kToleranceMm = 0.15;  // a truncated 0.1 mm unit, and the measurement's rounding
constexpr double kMmPerPoint = 25.4 / 72;

// The lines every test drawing holds, in drawing units: across and down.
constexpr double kAcross[4] = {20, 184, 498, 184};
constexpr double kDown[4] = {130, 10, 130, 358};

// The application's printing of one of its views, with the bar's widgets.
ViewPrinting& PrintingOf(CJwView& view) { return dynamic_cast<ViewPrinting&>(view.Printing()); }

QString Script(const char* name) { return QStringLiteral(TARVO_SOURCE_DIR "/tests/cli/") + QString::fromLatin1(name); }

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& path) {
  for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {path}).split('\n')) {
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

// The first page's size in millimetres, as pdfinfo tells it.
QSizeF PdfPageMm(const QString& path) {
  for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {path}).split('\n')) {
    if (!line.startsWith(QStringLiteral("Page size:"))) continue;
    const QStringList words = line.mid(10).simplified().split(' ');
    if (words.size() >= 3) return QSizeF(words[0].toDouble(), words[2].toDouble()) * kMmPerPoint;
  }
  return {};
}

struct Segment {
  QPointF a, b;
};

// The stroked segments of a page in millimetres from its upper left corner,
// measured as the command-line tool's tests measure them.
std::vector<Segment> Segments(const QString& pdf, int page) {
  std::vector<Segment> segments;
  const QString out = RunTool(QStringLiteral("/usr/bin/python3"),
                              {Script("pdf_measure.py"), QStringLiteral("segments"), pdf, QString::number(page)});
  for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
    const QStringList v = line.split(' ');
    if (v.size() == 4) segments.push_back({{v[0].toDouble(), v[1].toDouble()}, {v[2].toDouble(), v[3].toDouble()}});
  }
  return segments;
}

bool Near(QPointF p, QPointF q) {
  return std::abs(p.x() - q.x()) <= kToleranceMm && std::abs(p.y() - q.y()) <= kToleranceMm;
}

bool HasSegment(const std::vector<Segment>& segments, QPointF a, QPointF b) {
  return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
    return (Near(s.a, a) && Near(s.b, b)) || (Near(s.a, b) && Near(s.b, a));
  });
}

// Where a drawing point prints: its place in the print window at the output
// magnification, from the printable area's upper left corner.
QPointF OnPaper(const CJwDoc& doc, const JobPaper& paper, double x, double y) {
  const DrawingWindow& w = doc.Printing().printWindow;
  const double mmPerUnit = doc.Display().OutZoom / doc.Drawing().UnitsPerMm();
  return {paper.printableLeftMm + (x - w.xmin) * mmPerUnit, paper.printableTopMm + (w.ymax - y) * mmPerUnit};
}

// Both lines of the test drawing on the page where the layout puts them.
void ExpectLinesInPlace(const QString& pdf, const CJwDoc& doc, const JobPaper& paper) {
  const std::vector<Segment> segments = Segments(pdf, 1);
  for (const double* line : {kAcross, kDown}) {
    const QPointF a = OnPaper(doc, paper, line[0], line[1]), b = OnPaper(doc, paper, line[2], line[3]);
    EXPECT_TRUE(HasSegment(segments, a, b))
        << pdf.toStdString() << ": no line from " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y();
  }
}

void PostKey(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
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

// Plays the user in the modal dialogs that open one after another while it
// lives, one step for each, from the dialog's own event loop.
class DialogSequence {
 public:
  explicit DialogSequence(std::vector<std::function<void(QDialog&)>> steps) : steps_(std::move(steps)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible() || ran_ >= steps_.size()) return;
      for (const QPointer<QDialog>& done : done_) {
        if (done == dialog) return;  // still closing
      }
      done_.push_back(dialog);
      steps_[ran_++](*dialog);
    });
    poll_.start();
  }
  std::size_t Ran() const { return ran_; }

 private:
  std::vector<std::function<void(QDialog&)>> steps_;
  std::vector<QPointer<QDialog>> done_;
  std::size_t ran_ = 0;
  QTimer poll_;
};

// The save dialog's answer: file, after noting what it suggested.
std::function<void(QDialog&)> SaveAs(const QString& file, QString* suggested = nullptr) {
  return [file, suggested](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr) << "not the save dialog: " << dialog.windowTitle().toStdString();
    if (suggested) *suggested = files->selectedFiles().value(0);
    // Typed into the name field, as a user does, and confirmed.
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(file);
    static_cast<QDialog*>(files)->accept();
  };
}

// Watches for a progress dialog while it lives.
class ProgressWatch {
 public:
  ProgressWatch() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) seen_ |= qobject_cast<QProgressDialog*>(w) && w->isVisible();
    });
    poll_.start(0);
  }
  bool Seen() const { return seen_; }

 private:
  QTimer poll_;
  bool seen_ = false;
};

// The running application on the print server a test names, with drawings
// of the two lines opened in windows of their own.
class DesktopPrinting : public ::testing::Test {
 protected:
  void StartOn(const QByteArray& cupsServer) {
    qputenv("CUPS_SERVER", cupsServer);
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().setGeometry(40, 40, 1280, 860);
    h.Frame().show();
  }
  // patchLines: as many short lines heaped on a spot right of and above the
  // paper's centre, for a pass that takes a while.
  CJwView& Open(const QString& name, int patchLines = 0) {
    fixtures::DrawingFields fields;
    fields.entities.lines = {{kAcross[0], kAcross[1], kAcross[2], kAcross[3]},
                             {kDown[0], kDown[1], kDown[2], kDown[3]}};
    for (int i = 0; i < patchLines; ++i) {
      const float x = 290 + static_cast<float>(i % 5), y = 205 + static_cast<float>(i % 7);
      fields.entities.lines.push_back({x, y, x + 1, y + 1});
    }
    document = h.app->OpenOrdinaryDocument(h.WriteDrawing(name, fields));
    EXPECT_NE(document, nullptr);
    QMdiSubWindow* window = h.Frame().MdiArea().activeSubWindow();
    window->resize(900, 640);
    ProcessEvents();
    CJwView& view = *ViewOfWindow(window);
    WaitForPicture(view);
    return view;
  }
  static void WaitForPicture(CJwView& view) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.PassPending() && !view.Picture().isNull(); }));
    ProcessEvents();
  }
  QString StatusLine() { return h.Frame().statusBar()->currentMessage(); }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  CJwDoc* document = nullptr;
};

// The application with no print queue at all, as on a fresh desktop: the
// PDF file printer is its printer.
class PrintingTest : public DesktopPrinting {
 protected:
  void SetUp() override { StartOn(folder.filePath(QStringLiteral("no-cups.sock")).toUtf8()); }
  template <typename Widget>
  Widget* Control(ViewPrinting& printing, int id) {
    return printing.BarWidget()->findChild<Widget*>(QStringLiteral("control%1").arg(id));
  }
  ApplicationPrinter& Printer() { return h.app->Printing().Printer(); }
  PrintLoopServices Services() { return h.app->Printing().PrintServices(); }
  // The print bar of the view at magnification 2, with 2 x 2 sheets.
  void OpenBarOfTwoByTwoSheets(CJwView& view) {
    document->Display().OutZoom = 2;
    h.Frame().OnCommand(kPrint);
    ProcessEvents();
    ViewPrinting& printing = PrintingOf(view);
    Type(Control<QAbstractSpinBox>(printing, printbar::kAcrossEdit), QStringLiteral("2"));
    Type(Control<QAbstractSpinBox>(printing, printbar::kDownEdit), QStringLiteral("2"));
  }
};

TEST_F(PrintingTest, TheBarOpensWithItsControlsInOrderAndItsCaption) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  ViewPrinting& printing = PrintingOf(view);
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

// A fresh desktop has no printer: the PDF printer is there, A3 landscape
// after start-up, so that the print window has the paper's size and its
// outline can be seen and placed.
TEST_F(PrintingTest, WithoutAQueueThePdfPrinterPrintsA3LandscapeAndTheOutlineHasItsSize) {
  EXPECT_TRUE(Printer().Selection().IsPdfPrinter());
  EXPECT_TRUE(Printer().Selection().Landscape());
  EXPECT_EQ(Printer().PrintableSize().GetPrintableSize().widthMm, 420);
  EXPECT_EQ(Printer().PrintableSize().GetPrintableSize().heightMm, 297);
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  QCursor::setPos(view.mapToGlobal(QPoint(200, 200)));
  PostMove(&view, QPoint(200, 200));
  const std::optional<OutlineFigure> outline = PrintingOf(view).Outline();
  ASSERT_TRUE(outline);
  // At 70 % (the default set's magnification) the A3 sheet spans 420 / 0.7
  // millimetres of the drawing's paper.
  const double units = (document->Printing().printWindow.xmax - document->Printing().printWindow.xmin);
  EXPECT_NEAR(units, 420 * document->Drawing().UnitsPerMm() / document->Display().OutZoom, 1e-6);
  EXPECT_GT(outline->right - outline->left, 100);
  EXPECT_GT(outline->top - outline->bottom, 70);
}

TEST_F(PrintingTest, SheetsAndMagnificationThenTheOutlinePlacedWithTheMouseThenPrintedThroughTheSaveDialog) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  ViewPrinting& printing = PrintingOf(view);
  Type(Control<QAbstractSpinBox>(printing, printbar::kPercentEdit), QStringLiteral("150"));
  Type(Control<QAbstractSpinBox>(printing, printbar::kAcrossEdit), QStringLiteral("2"));
  Type(Control<QAbstractSpinBox>(printing, printbar::kDownEdit), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(document->Display().OutZoom, 1.5);
  EXPECT_EQ(document->Printing().sheetsAcross, 2);
  EXPECT_EQ(document->Printing().sheetsDown, 2);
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

  // Key 4 in the view prints without the print dialog: the PDF printer asks
  // for the file, named after the drawing in the drawing's folder.
  const QString pdf = folder.filePath(QStringLiteral("out/plan-4.pdf"));
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("out")));
  QString suggested;
  {
    DialogSequence user({SaveAs(pdf, &suggested)});
    view.setFocus();
    PostKey(&view, Qt::Key_4, QStringLiteral("4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf); }));
    EXPECT_EQ(user.Ran(), 1u);
  }
  EXPECT_EQ(QFileInfo(suggested).absoluteFilePath(),
            QFileInfo(folder.filePath(QStringLiteral("plan.pdf"))).absoluteFilePath());
  EXPECT_EQ(PdfPages(pdf), 4);
  EXPECT_EQ(StatusLine(), QString::fromUtf8(printtexts::kPrintedToPdf) + QFileInfo(pdf).absoluteFilePath());
  // The next file is suggested in the folder written into last.
  {
    DialogSequence user({SaveAs(folder.filePath(QStringLiteral("out/again.pdf")), &suggested)});
    view.setFocus();
    PostKey(&view, Qt::Key_4, QStringLiteral("4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath(QStringLiteral("out/again.pdf"))); }));
  }
  EXPECT_EQ(QFileInfo(suggested).absolutePath(), QFileInfo(pdf).absolutePath());

  // Key 3 previews the same four pages.
  int previewPages = 0;
  WithModalDialog(
      [&](QDialog& dialog) {
        ProcessEvents();
        auto* preview = qobject_cast<PrintPreviewDialog*>(&dialog);
        ASSERT_NE(preview, nullptr);
        previewPages = preview->PageCount();
        dialog.reject();
      },
      [&] { printing.Run(kFilePrintPreview); });
  EXPECT_EQ(previewPages, 4);
}

// Ctrl+P: the print dialog with its printer, paper and orientation, then the
// save dialog. What is chosen there prints, and stays for the next job; the
// print window follows a paper chosen there instead of being cut.
TEST_F(PrintingTest, CtrlPPrintsWithTheDialogsChoicesAndKeepsThem) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  document->Display().PrintRect = kFrameRange;
  document->Display().OutZoom = 1;
  ComputePrintWindow(*document, Printer().PrintableSize().GetPrintableSize());
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  view.setFocus();
  PostKey(&view, Qt::Key_2, QStringLiteral("2"));  // does nothing
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}), QStringList());

  // As it comes: the PDF printer on A3 landscape, the lines where they belong.
  const QString a3 = folder.filePath(QStringLiteral("a3.pdf"));
  {
    DialogSequence user({[](QDialog& dialog) {
                           ASSERT_NE(qobject_cast<PrinterChoiceDialog*>(&dialog), nullptr);
                           auto* printer = dialog.findChild<QComboBox*>(QStringLiteral("printer"));
                           EXPECT_EQ(printer->currentText().toStdString(), printtexts::kPdfPrinterLabel);
                           EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("paper"))->currentText(),
                                     QStringLiteral("A3"));
                           EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("landscape"))->isChecked());
                           dialog.accept();
                         },
                         SaveAs(a3)});
    h.Frame().Actions().Action(kFilePrint)->trigger();
    EXPECT_EQ(user.Ran(), 2u);
  }
  EXPECT_NEAR(PdfPageMm(a3).width(), 420, 0.1);
  EXPECT_NEAR(PdfPageMm(a3).height(), 297, 0.1);
  ExpectLinesInPlace(a3, *document, Printer().Selection().JobPage());

  // A4 portrait, two copies at 50 %.
  document->Display().OutZoom = 0.5;
  ComputePrintWindow(*document, Printer().PrintableSize().GetPrintableSize());
  const QString a4 = folder.filePath(QStringLiteral("a4.pdf"));
  {
    DialogSequence user({[](QDialog& dialog) {
                           auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("paper"));
                           paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
                           emit paper->activated(paper->currentIndex());
                           dialog.findChild<QRadioButton*>(QStringLiteral("portrait"))->click();
                           dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
                           EXPECT_EQ(
                               dialog.findChild<QLabel*>(QStringLiteral("printable"))->text().toStdString(),
                               std::string(printtexts::kPrintableArea) + "210.0 x 297.0" + printtexts::kMillimetres);
                           dialog.accept();
                         },
                         SaveAs(a4)});
    h.Frame().Actions().Action(kFilePrint)->trigger();
    EXPECT_EQ(user.Ran(), 2u);
  }
  EXPECT_EQ(PdfPages(a4), 2);
  EXPECT_NEAR(PdfPageMm(a4).width(), 210, 0.1);
  EXPECT_NEAR(PdfPageMm(a4).height(), 297, 0.1);
  // The print window has the new paper's size, about the frame's centre.
  const DrawingWindow& w = document->Printing().printWindow;
  EXPECT_NEAR(w.xmax - w.xmin, 210 * document->Drawing().UnitsPerMm() / 0.5, 1e-6);
  EXPECT_NEAR(w.ymax - w.ymin, 297 * document->Drawing().UnitsPerMm() / 0.5, 1e-6);
  ExpectLinesInPlace(a4, *document, Printer().Selection().JobPage());
  // Kept: the printer is on A4 portrait now, its printable size too.
  EXPECT_EQ(Printer().Selection().ReadSettings(), (PrinterSettingsRecord{9, kPortrait, kQualityMedium}));
  EXPECT_EQ(Printer().PrintableSize().GetPrintableSize().widthMm, 210);
}

// Printer setup (kPrinterSetup, key 1 in the bar): printer, paper, orientation and
// quality; the printable size is read again afterwards, also after Cancel.
TEST_F(PrintingTest, PrinterSetupChoosesPaperOrientationAndQualityAndReadsThePrintableSizeAgain) {
  QStringList printers, papers;
  WithModalDialog(
      [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), printtexts::kSetupTitle);
        auto* printer = dialog.findChild<QComboBox*>(QStringLiteral("printer"));
        auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("paper"));
        for (int i = 0; i < printer->count(); ++i) printers << printer->itemText(i);
        for (int i = 0; i < paper->count(); ++i) papers << paper->itemText(i);
        paper->setCurrentIndex(paper->findText(QStringLiteral("B4")));
        emit paper->activated(paper->currentIndex());
        dialog.findChild<QRadioButton*>(QStringLiteral("portrait"))->click();
        auto* quality = dialog.findChild<QComboBox*>(QStringLiteral("quality"));
        quality->setCurrentIndex(quality->findText(QString::fromUtf8(printtexts::kQualityHigh)));
        emit quality->activated(quality->currentIndex());
        PostClickOnButton(dialog, QString::fromUtf8(printtexts::kOkButton));
      },
      [&] { h.Frame().OnCommand(kPrinterSetup); });
  EXPECT_EQ(printers, QStringList{QString::fromUtf8(printtexts::kPdfPrinterLabel)});
  EXPECT_TRUE(papers.contains(QStringLiteral("A3")) && papers.contains(QStringLiteral("A0")))
      << papers.join(' ').toStdString();
  EXPECT_EQ(Printer().Selection().ReadSettings(), (PrinterSettingsRecord{12, kPortrait, kQualityHigh}));
  EXPECT_EQ(Printer().PrintableSize().GetPrintableSize().widthMm, 257);
  EXPECT_EQ(Printer().PrintableSize().GetPrintableSize().heightMm, 364);

  // Cancel keeps the choice; the size is read again all the same.
  Printer().Selection().SetLandscape(true);
  WithModalDialog(
      [](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("portrait"))->click();
        dialog.reject();
      },
      [&] { h.Frame().OnCommand(kPrinterSetup); });
  EXPECT_TRUE(Printer().Selection().Landscape());
  EXPECT_EQ(Printer().PrintableSize().GetPrintableSize().widthMm, 364);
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
  EXPECT_EQ(PrintDocumentToFile(*document, Services(), old, &h.Frame()).result, PrintLoopResult::Cancelled);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("old"));
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("plan.pdf")});
  EXPECT_EQ(StatusLine().toStdString(), printtexts::kJobCancelled);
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
    const PrintLoopResult result = PrintDocumentToFile(*document, Services(), pdf, &h.Frame()).result;
    ASSERT_FALSE(h.prompts.shown.empty());
    EXPECT_EQ(h.prompts.shown[0], pdf.toStdString() + printtexts::kReplaceReadOnlyPdf);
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

// A job whose file cannot be made (its folder is gone) says so at once and
// draws nothing: no page, no progress.
TEST_F(PrintingTest, AJobThatCannotStartSaysWhyAndDrawsNothing) {
  Open(QStringLiteral("plan.jwc"));
  document->Printing().sheetsAcross = 4;
  const QString pdf = folder.filePath(QStringLiteral("Documents/plan.pdf"));
  ProgressWatch progress;
  EXPECT_EQ(PrintDocumentToFile(*document, Services(), pdf, &h.Frame()).result, PrintLoopResult::Failed);
  EXPECT_FALSE(progress.Seen());
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{std::string(printtexts::kPdfNotWritten) + pdf.toStdString() +
                                                      "\nファイルまたはフォルダが見つかりません"});
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Documents"))));
}

// The same drawing with the same settings printed by the desktop's job and
// by tarvo-cli print: the same pages, line for line and byte for byte.
TEST_F(PrintingTest, TheDesktopAndTheCommandLineToolPrintTheSamePages) {
  struct Case {
    int percent, across, down, precision;
  };
  const Case cases[] = {{100, 1, 1, 0}, {150, 2, 2, 1}, {35, 1, 2, 0}};
  const QString sample = QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc");
  document = h.app->OpenOrdinaryDocument(sample);
  ASSERT_NE(document, nullptr);
  CJwView& view = *ViewOfWindow(h.Frame().MdiArea().activeSubWindow());
  WaitForPicture(view);
  // The window has sorted its lines (longest first), as it does while shown.
  ASSERT_TRUE(QTest::qWaitFor([&] { return document->SortLineOrderStep(-1) == 0; }));
  QTemporaryDir config;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    // The settings made in the print bar (which keeps a percentage as
    // percent x 0.01, as tarvo-cli does), which computes the print window.
    document->Display().OutZoom = c.percent * 0.01;
    document->Display().PrintRect = kFrameRange;
    document->Printing().sheetsAcross = c.across;
    document->Printing().sheetsDown = c.down;
    document->Printing().twipsPrecision = c.precision;
    h.Frame().OnCommand(kPrint);
    ProcessEvents();
    h.Frame().OnCommand(kReleaseCommandBar);
    ProcessEvents();
    const QString desktop = folder.filePath(QStringLiteral("desktop.pdf"));
    const QString cli = folder.filePath(QStringLiteral("cli.pdf"));
    ASSERT_EQ(PrintDocumentToFile(*document, Services(), desktop, &h.Frame()).result, PrintLoopResult::Printed);
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());  // the same default property set
    tool.setProcessEnvironment(env);
    tool.start(
        QStringLiteral(TARVO_CLI),
        {QStringLiteral("print"), sample, QStringLiteral("-o"), cli, QStringLiteral("--zoom"),
         QString::number(c.percent), QStringLiteral("--sheets"), QStringLiteral("%1x%2").arg(c.across).arg(c.down),
         QStringLiteral("--range"), QStringLiteral("frame"), QStringLiteral("--precision"),
         c.precision == 1 ? QStringLiteral("1440dpi") : QStringLiteral("0.1mm"), QStringLiteral("--paper"),
         QStringLiteral("A3"), QStringLiteral("--orientation"), QStringLiteral("landscape")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    ASSERT_EQ(PdfPages(desktop), c.across * c.down);
    ASSERT_EQ(PdfPages(cli), c.across * c.down);
    for (int page = 1; page <= c.across * c.down; ++page) {
      const std::vector<Segment> mine = Segments(desktop, page), theirs = Segments(cli, page);
      ASSERT_EQ(mine.size(), theirs.size()) << "page " << page;
      ASSERT_FALSE(mine.empty());
      for (std::size_t i = 0; i < mine.size(); ++i) {
        const QPointF d = mine[i].a - theirs[i].a, e = mine[i].b - theirs[i].b;
        EXPECT_LE(std::max({std::abs(d.x()), std::abs(d.y()), std::abs(e.x()), std::abs(e.y())}), 0.01)
            << "page " << page << ", segment " << i;
      }
    }
    QFile a(desktop), b(cli);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll()) << "the two PDFs differ";
  }
}

// The view's pixels that the outline's pens leave on a plain background,
// each within a few pixels of where the outline of the print window lies
// under the view's mapping now: the rectangle and its divisions, nothing
// left of an earlier outline.
void ExpectOutlineAt(CJwView& view, const CJwDoc& doc, const DrawingWindow& window, int across, int down) {
  const QImage picture = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const ScreenMapping mapping = *view.LastMapping();
  const OutlineFigure f = OutlineOf(OutlineWindow{window, across, down}, mapping.scale);
  const AxisTransform t = ComputeMappingTransform(mapping.mapping, 96, 96);
  const double left = t.DeviceX(f.left), right = t.DeviceX(f.right), top = t.DeviceY(f.top),
               bottom = t.DeviceY(f.bottom);
  std::vector<double> columns{left, right}, rows{top, bottom};
  for (const LogicalLine& l : f.divisions) {
    if (l.x1 == l.x2) columns.push_back(t.DeviceX(l.x1));
    if (l.y1 == l.y2) rows.push_back(t.DeviceY(l.y1));
  }
  const Colour background = doc.Display().WColorBK;
  const auto notXor = [&](Colour c) {
    return qRgb(255 - ((c & 0xFF) ^ (background & 0xFF)), 255 - (((c >> 8) & 0xFF) ^ ((background >> 8) & 0xFF)),
                255 - (((c >> 16) & 0xFF) ^ ((background >> 16) & 0xFF)));
  };
  const QRgb outline = notXor(kOutlineColour), division = notXor(kDivisionColour);
  int onLines = 0, stray = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
      if (p != (outline & 0xFFFFFF) && p != (division & 0xFFFFFF)) continue;
      const bool inX = x >= left - 3 && x <= right + 3,
                 inY = y >= std::min(top, bottom) - 3 && y <= std::max(top, bottom) + 3;
      const bool onColumn =
          inY && std::any_of(columns.begin(), columns.end(), [&](double c) { return std::abs(x - c) <= 3; });
      const bool onRow = inX && std::any_of(rows.begin(), rows.end(), [&](double r) { return std::abs(y - r) <= 3; });
      (onColumn || onRow ? onLines : stray)++;
    }
  }
  EXPECT_GT(onLines, 200);
  EXPECT_EQ(stray, 0) << "outline pixels away from the outline";
}

TEST_F(PrintingTest, TheOutlineFollowsZoomsPansAndResizesWithoutStrayLines) {
  CJwView& view = Open(QStringLiteral("plan.jwc"));
  OpenBarOfTwoByTwoSheets(view);
  const auto over = [&](QPoint at) {
    QCursor::setPos(view.mapToGlobal(at));
    PostMove(&view, at);
  };
  over({450, 320});
  const DrawingWindow window = document->Printing().printWindow;
  ExpectOutlineAt(view, *document, window, 2, 2);

  // Zoomed in with the wheel about a point off the centre.
  const QPoint at(250, 200);
  QCoreApplication::postEvent(&view, new QWheelEvent(QPointF(at), QPointF(view.mapToGlobal(at)), {}, QPoint(0, 120),
                                                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
  ProcessEvents();
  WaitForPicture(view);
  over({450, 320});
  ExpectOutlineAt(view, *document, window, 2, 2);

  // Dragged with the middle button.
  QTest::mousePress(&view, Qt::MiddleButton, {}, QPoint(400, 300));
  QTest::mouseMove(&view, QPoint(300, 250));
  QTest::mouseRelease(&view, Qt::MiddleButton, {}, QPoint(300, 250));
  ProcessEvents();
  WaitForPicture(view);
  over({450, 320});
  ExpectOutlineAt(view, *document, window, 2, 2);

  // The window made smaller.
  h.Frame().MdiArea().activeSubWindow()->resize(700, 520);
  ProcessEvents();
  WaitForPicture(view);
  over({300, 240});
  ExpectOutlineAt(view, *document, window, 2, 2);
}

// While the pass of a zoom draws, the outline is drawn over the moved
// picture at the new window's mapping, and stays there with the exact one.
TEST_F(PrintingTest, TheOutlineGoesWithThePictureMovedToANewWindowWhileItsPassDraws) {
  CJwView& view = Open(QStringLiteral("heap.jwc"), 600'000);
  OpenBarOfTwoByTwoSheets(view);
  QCursor::setPos(view.mapToGlobal(QPoint(450, 320)));
  PostMove(&view, QPoint(450, 320));
  WaitForPicture(view);
  const DrawingWindow window = document->Printing().printWindow;
  ExpectOutlineAt(view, *document, window, 2, 2);

  const double scale = view.LastMapping()->scale;
  QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier));
  QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Plus, Qt::NoModifier));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.LastMapping()->scale != scale; }));
  ASSERT_TRUE(view.PassPending()) << "the pass of the new window ended before the outline could be looked at";
  ExpectOutlineAt(view, *document, window, 2, 2);
  ASSERT_TRUE(view.PassPending());
  WaitForPicture(view);
  ExpectOutlineAt(view, *document, window, 2, 2);
}

// Continuous printing on the PDF printer: the folder is asked for once, and
// every job writes a file of its own there, never over one.
TEST_F(PrintingTest, ContinuousPrintingIntoPdfFilesAsksForTheFolderOnceAndReplacesNothing) {
  for (const char* name : {"B.jwc", "A.jwc"}) {
    ASSERT_NE(h.app->OpenOrdinaryDocument(h.WriteDrawing(QString::fromLatin1(name))), nullptr);
  }
  ProcessEvents();
  const QString out = folder.filePath(QStringLiteral("pdfs"));
  ASSERT_TRUE(QDir().mkpath(out));
  QFile existing(out + QStringLiteral("/A.pdf"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("the user's");
  existing.close();
  {
    DialogSequence user({[](QDialog& dialog) {
                           static_cast<ContinuousPrintDialog&>(dialog).Copies().SetText(QStringLiteral("2"));
                           PostClickOnButton(dialog, QString::fromUtf8(printtexts::kPrintButton));
                         },
                         [&](QDialog& dialog) {
                           auto* files = qobject_cast<QFileDialog*>(&dialog);
                           ASSERT_NE(files, nullptr);
                           files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(out);
                           static_cast<QDialog*>(files)->accept();
                         }});
    h.Frame().OnCommand(kContinuousPrint);
    EXPECT_EQ(user.Ran(), 2u);
  }
  EXPECT_EQ(QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name),
            (QStringList{"A (2).pdf", "A (3).pdf", "A.pdf", "B (2).pdf", "B.pdf"}));
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), QByteArray("the user's"));
  EXPECT_EQ(PdfPages(out + QStringLiteral("/B (2).pdf")), 1);
}

// A cupsd of the test's own with a cups-pdf queue (the server's default)
// and a queue without a driver description; skipped, with the reason, where
// it cannot start. Each test starts from both queues enabled, accepting and
// empty.
class PrivateQueue {
 public:
  explicit PrivateQueue(const QString& folder) : folder_(folder) {
    QProcess start;
    start.start(QStringLiteral("/usr/bin/python3"), {Script("private_cups.py"), QStringLiteral("start"), folder_});
    start.waitForFinished(60000);
    output_ = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    started_ = start.exitCode() == 0;
  }
  ~PrivateQueue() {
    if (started_) {
      QProcess::execute(QStringLiteral("/usr/bin/python3"),
                        {Script("private_cups.py"), QStringLiteral("stop"), folder_});
    }
  }
  bool Started() const { return started_; }
  QString Reason() const { return output_; }
  QString Socket() const { return output_; }
  void Reset() const {
    QProcess::execute(QStringLiteral("/usr/bin/python3"),
                      {Script("private_cups.py"), QStringLiteral("reset"), folder_});
  }
  // The PDFs cups-pdf wrote for the queue's jobs, in the order of the jobs,
  // once count are there and the queue is done.
  QStringList Wait(int count) const {
    QDir out(folder_ + QStringLiteral("/pdf"));
    for (int i = 0; i < 300; ++i) {
      if (out.entryList({QStringLiteral("*job_*.pdf")}).size() >= count &&
          RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty())
        break;
      QTest::qWait(200);
    }
    QStringList files = out.entryList({QStringLiteral("*job_*.pdf")});
    const auto job = [](const QString& name) {
      return name.section(QStringLiteral("job_"), 1).section('.', 0, 0).toInt();
    };
    std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) { return job(a) < job(b); });
    for (QString& file : files) file = out.filePath(file);
    return files;
  }
  // The document the scheduler kept of job id.
  QString Document(int id) const { return folder_ + QStringLiteral("/spool/d%1-001").arg(id, 5, 10, QChar('0')); }
  // A job's attributes, name=value a line.
  QString Attributes(int id) const {
    return RunTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import sys; sys.path.insert(0, '%1'); from private_cups import PrivateCups\n"
             "for k, v in sorted(PrivateCups('%2').job_attributes(%3).items()): print(k + '=' + ','.join(map(str, v)))")
             .arg(Script(""), folder_)
             .arg(id)});
  }

 private:
  QString folder_;
  QString output_;
  bool started_ = false;
};

// The queue's job of a status line ("印刷ジョブ tarvo-pdf-7 を..."): 7.
int JobOfStatus(const QString& status, const QString& queue) {
  const int at = status.indexOf(queue + QStringLiteral("-"));
  if (at < 0) return 0;
  return status.mid(at + queue.size() + 1).section(' ', 0, 0).toInt();
}

class QueueTest : public DesktopPrinting {
 protected:
  static void SetUpTestSuite() {
    cupsFolder_ = new QTemporaryDir;
    QFile::setPermissions(cupsFolder_->path(), QFile::permissions(cupsFolder_->path()) | QFile::ExeOther |
                                                   QFile::ReadOther | QFile::ExeGroup);
    queue_ = new PrivateQueue(cupsFolder_->path() + QStringLiteral("/cups"));
  }
  static void TearDownTestSuite() {
    delete queue_;
    delete cupsFolder_;
  }
  void SetUp() override {
    if (!queue_->Started()) GTEST_SKIP() << "no private cupsd: " << queue_->Reason().toStdString();
    queue_->Reset();
    StartOn(queue_->Socket().toUtf8());
  }
  // At 100 %, the frame as the range.
  CJwView& OpenAtFullSize(const QString& name) {
    CJwView& view = Open(name);
    document->Display().PrintRect = kFrameRange;
    document->Display().OutZoom = 1;
    ComputePrintWindow(*document, h.app->Printing().Printer().PrintableSize().GetPrintableSize());
    return view;
  }

  static inline QTemporaryDir* cupsFolder_ = nullptr;
  static inline PrivateQueue* queue_ = nullptr;
};

class PrintingOnAQueue : public QueueTest {};

// The server's default queue is the application's printer, A3 landscape
// after start-up. The job goes to it as a PDF of A3 landscape pages with its
// options; the queue prints it on A3, turned, the lines where they belong.
TEST_F(PrintingOnAQueue, AnA3LandscapeJobComesOutA3LandscapeWithItsLinesInPlace) {
  PrinterSelection& printer = h.app->Printing().Printer().Selection();
  EXPECT_EQ(printer.Queue(), "tarvo-pdf");
  EXPECT_EQ(printer.ReadSettings(), (PrinterSettingsRecord{8, kLandscape, kQualityMedium}));
  CJwView& view = OpenAtFullSize(QStringLiteral("plan.jwc"));
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  view.setFocus();
  PostKey(&view, Qt::Key_4, QStringLiteral("4"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StatusLine().isEmpty(); }));
  // The status bar names the queue's job.
  const int job = JobOfStatus(StatusLine(), QStringLiteral("tarvo-pdf"));
  ASSERT_GT(job, 0) << StatusLine().toStdString();
  EXPECT_EQ(StatusLine().toStdString(), std::string(printtexts::kSentJob) + "tarvo-pdf-" + std::to_string(job) +
                                            printtexts::kSentJobTo + "tarvo-pdf" + printtexts::kSentJobEnd);
  const QStringList written = queue_->Wait(1);
  ASSERT_EQ(written.size(), 1);
  const QString attributes = queue_->Attributes(job);
  EXPECT_TRUE(attributes.contains(QStringLiteral("\nmedia=iso_a3_297x420mm\n"))) << attributes.toStdString();
  EXPECT_TRUE(attributes.contains(QStringLiteral("\norientation-requested=4\n"))) << attributes.toStdString();
  EXPECT_TRUE(attributes.contains(QStringLiteral("document-format=application/pdf"))) << attributes.toStdString();

  // What the queue got: A3 landscape pages of the program's own PDF.
  const JobPaper paper = printer.JobPage();
  const QString sent = queue_->Document(job);
  // The queue's own A3 (its driver has it as 842 x 1191 points).
  EXPECT_NEAR(PdfPageMm(sent).width(), paper.widthMm, 0.01);
  EXPECT_NEAR(PdfPageMm(sent).height(), paper.heightMm, 0.01);
  EXPECT_NEAR(paper.widthMm, 420, 0.5);
  EXPECT_NEAR(paper.heightMm, 297, 0.5);
  ExpectLinesInPlace(sent, *document, paper);
  // What the queue wrote: the A3 sheet as it leaves the printer, upright,
  // the landscape page turned onto it counter-clockwise.
  EXPECT_NEAR(PdfPageMm(written[0]).width(), 297, 0.5);
  EXPECT_NEAR(PdfPageMm(written[0]).height(), 420, 0.5);
  const std::vector<Segment> segments = Segments(written[0], 1);
  const auto turned = [&](double x, double y) {
    const QPointF p = OnPaper(*document, paper, x, y);
    return QPointF(p.y(), 420 - p.x());
  };
  for (const double* line : {kAcross, kDown}) {
    const QPointF a = turned(line[0], line[1]), b = turned(line[2], line[3]);
    // The queue's own PDF writer rounds to its points: a little more room.
    EXPECT_TRUE(std::any_of(segments.begin(), segments.end(),
                            [&](const Segment& s) {
                              const auto near = [](QPointF p, QPointF q) {
                                return std::abs(p.x() - q.x()) < 0.5 && std::abs(p.y() - q.y()) < 0.5;
                              };
                              return (near(s.a, a) && near(s.b, b)) || (near(s.a, b) && near(s.b, a));
                            }))
        << "no line from " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y();
  }
}

// The preview shows the pages the queue gets: its picture of the first page
// has ink where the job's PDF, drawn at the same resolution, has it.
TEST_F(PrintingOnAQueue, ThePreviewShowsWhatTheQueueGets) {
  CJwView& view = OpenAtFullSize(QStringLiteral("plan.jwc"));
  view.Printing().Run(kFilePrintDirect);
  const int job = JobOfStatus(StatusLine(), QStringLiteral("tarvo-pdf"));
  ASSERT_GT(job, 0) << StatusLine().toStdString();
  const QString sent = queue_->Document(job);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(sent); }));
  QImage preview;
  WithModalDialog(
      [&](QDialog& dialog) {
        auto& p = static_cast<PrintPreviewDialog&>(dialog);
        EXPECT_EQ(p.PageCount(), 1);
        preview = p.DrawPage(1, 50);
        dialog.reject();
      },
      [&] { h.Frame().OnCommand(kFilePrintPreview); });
  ASSERT_FALSE(preview.isNull());
  EXPECT_NEAR(preview.width() / static_cast<double>(preview.height()), 420.0 / 297, 0.01);
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), sent, folder.filePath(QStringLiteral("sent"))});
  const QImage printed = QImage(folder.filePath(QStringLiteral("sent.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_NEAR(printed.width(), preview.width(), 1);
  const auto inked = [](const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 200;
  };
  const auto lonely = [&](const QImage& a, const QImage& b) {
    int count = 0, ink = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (!inked(a, x, y)) continue;
        ++ink;
        bool near = false;
        for (int dy = -2; dy <= 2 && !near; ++dy) {
          for (int dx = -2; dx <= 2 && !near; ++dx) near = inked(b, x + dx, y + dy);
        }
        count += !near;
      }
    }
    EXPECT_GT(ink, 500);
    return count;
  };
  EXPECT_EQ(lonely(preview, printed), 0);
  EXPECT_EQ(lonely(printed, preview), 0);
}

// A queue without a driver description chosen in the print dialog: the job
// has its paper as the scheduler states it.
TEST_F(PrintingOnAQueue, AQueueWithoutADriverDescriptionGetsItsOwnPaper) {
  OpenAtFullSize(QStringLiteral("plan.jwc"));
  {
    DialogSequence user({[](QDialog& dialog) {
      auto* printer = dialog.findChild<QComboBox*>(QStringLiteral("printer"));
      QStringList names;
      for (int i = 0; i < printer->count(); ++i) names << printer->itemText(i);
      EXPECT_EQ(names, (QStringList{"tarvo-pdf", "tarvo-plain", QString::fromUtf8(printtexts::kPdfPrinterLabel)}));
      printer->setCurrentIndex(1);
      emit printer->activated(1);
      // A3 stays: the queue takes it; no margins, as the scheduler says none.
      EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("paper"))->currentText(), QStringLiteral("A3"));
      EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("printable"))->text().toStdString(),
                std::string(printtexts::kPrintableArea) + "420.0 x 297.0" + printtexts::kMillimetres);
      dialog.accept();
    }});
    h.Frame().Actions().Action(kFilePrint)->trigger();
    EXPECT_EQ(user.Ran(), 1u);
  }
  const int job = JobOfStatus(StatusLine(), QStringLiteral("tarvo-plain"));
  ASSERT_GT(job, 0) << StatusLine().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(queue_->Document(job)); }));
  EXPECT_NEAR(PdfPageMm(queue_->Document(job)).width(), 420, 0.1);
  EXPECT_NEAR(PdfPageMm(queue_->Document(job)).height(), 297, 0.1);
  // The queue's own default, read from the scheduler alone.
  PrinterSelection plain = h.app->Printing().Printer().Selection();
  plain.UsePrinterDefaults();
  EXPECT_EQ(plain.Paper(), (QueueMedia{"iso_a3_297x420mm", 297, 420, {}}));
  EXPECT_FALSE(plain.Landscape());
}

TEST_F(PrintingOnAQueue, AStoppedQueueSaysWhyAndGetsNoJob) {
  CJwView& view = OpenAtFullSize(QStringLiteral("plan.jwc"));
  QProcess::execute(QStringLiteral("cupsdisable"), {QStringLiteral("tarvo-pdf")});
  h.Frame().OnCommand(kPrint);
  ProcessEvents();
  view.setFocus();
  PostKey(&view, Qt::Key_4, QStringLiteral("4"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !h.prompts.shown.empty(); }));
  EXPECT_EQ(
      h.prompts.shown[0].rfind(
          std::string(printtexts::kQueueOpen) + "tarvo-pdf" + printtexts::kQueueClose + printtexts::kQueueStopped, 0),
      0u)
      << h.prompts.shown[0];
  EXPECT_TRUE(RunTool(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")})
                  .trimmed()
                  .isEmpty());
}

// Pictures for a person to look at: printer setup with the queues, the
// preview of an A3 landscape job on the queue, and the first page of the PDF
// the queue got and of the one it wrote, drawn by pdftocairo.
TEST_F(PrintingOnAQueue, Screenshots) {
  CJwView& view = OpenAtFullSize(QStringLiteral("plan.jwc"));
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  WithModalDialog(
      [](QDialog& dialog) {
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/printer-setup-queues.png"));
        dialog.reject();
      },
      [&] { h.Frame().OnCommand(kPrinterSetup); });
  WithModalDialog(
      [](QDialog& dialog) {
        dialog.resize(1100, 800);
        QTest::qWait(200);
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/print-preview-queue-a3-landscape.png"));
        dialog.reject();
      },
      [&] { view.Printing().Run(kFilePrintPreview); });
  view.Printing().Run(kFilePrintDirect);
  const int job = JobOfStatus(StatusLine(), QStringLiteral("tarvo-pdf"));
  ASSERT_GT(job, 0) << StatusLine().toStdString();
  const QStringList written = queue_->Wait(1);
  ASSERT_EQ(written.size(), 1);
  EXPECT_TRUE(h.Frame().grab().save(TARVO_ARTIFACT_DIR "/print-queue-status-bar.png"));
  for (const auto& [pdf, name] :
       {std::pair{queue_->Document(job), "print-queue-sent"}, std::pair{written[0], "print-queue-written"}}) {
    RunTool(QStringLiteral("pdftocairo"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-singlefile"), pdf,
             QStringLiteral(TARVO_ARTIFACT_DIR "/") + QString::fromLatin1(name)});
    EXPECT_TRUE(
        QFile::exists(QStringLiteral(TARVO_ARTIFACT_DIR "/") + QString::fromLatin1(name) + QStringLiteral(".png")));
  }
}

class ContinuousPrintingOnAQueue : public QueueTest {};

TEST_F(ContinuousPrintingOnAQueue, ThreeDrawingsTwoCopiesPrintCollated) {
  ASSERT_EQ(h.app->Printing().Printer().Selection().Queue(), "tarvo-pdf");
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
  const QStringList printed = queue_->Wait(6);
  QStringList order;
  for (const QString& file : printed) order << QFileInfo(file).fileName().left(1);
  EXPECT_EQ(order, (QStringList{"A", "B", "C", "A", "B", "C"})) << printed.join(' ').toStdString();
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Pictures for a person to look at (run under a display server, xvfb-run, for
// real window frames): the print bar over the A3 sample at 150 % on 2 x 2
// sheets, floating and docked, its outline before and after a zoom, printer
// setup, the preview, and the first page of the PDF printed, drawn by
// pdftocairo.
TEST(Screenshot, PrintBarSetupAndPreview) {
  QTemporaryDir folder;
  qputenv("CUPS_SERVER", folder.filePath(QStringLiteral("no-cups.sock")).toUtf8());
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().setGeometry(40, 40, 1280, 860);
  h.Frame().show();
  CJwDoc* document = h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
  ASSERT_NE(document, nullptr);
  QMdiSubWindow* window = h.Frame().MdiArea().activeSubWindow();
  window->resize(1000, 680);
  CJwView& view = *ViewOfWindow(window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.PassPending() && !view.Picture().isNull(); }));
  h.Frame().OnCommand(commands::kPrint);
  ProcessEvents();
  PrintCommandBar& bar = *view.Printing().Bar();
  PrintBarWidget& widget = *PrintingOf(view).BarWidget();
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
  EXPECT_TRUE(PrintingOf(view).BarDock()->grab().save(TARVO_ARTIFACT_DIR "/print-bar-floating.png"));
  EXPECT_TRUE(window->grab().save(TARVO_ARTIFACT_DIR "/print-bar-outline.png"));
  bar.OnViewLeftButtonUp();
  // Zoomed in about a point: the outline goes with the drawing.
  view.ZoomAbout(QPoint(300, 250), 1.5);
  ProcessEvents();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.PassPending(); }));
  bar.OnViewMouseMove({500, 350});
  ProcessEvents();
  EXPECT_TRUE(window->grab().save(TARVO_ARTIFACT_DIR "/print-bar-outline-zoomed.png"));
  WithModalDialog(
      [](QDialog& dialog) {
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/printer-setup.png"));
        dialog.reject();
      },
      [&] { h.Frame().OnCommand(commands::kPrinterSetup); });
  WithModalDialog(
      [](QDialog& dialog) {
        dialog.resize(1100, 800);
        QTest::qWait(200);
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/print-preview.png"));
        dialog.reject();
      },
      [&] { view.Printing().Run(commands::kFilePrintPreview); });
  const QString pdf = QStringLiteral(TARVO_ARTIFACT_DIR "/print-plan-a3.pdf");
  QFile::remove(pdf);
  ASSERT_EQ(PrintDocumentToFile(*document, h.app->Printing().PrintServices(), pdf, &h.Frame()).result,
            PrintLoopResult::Printed);
  RunTool(QStringLiteral("pdftocairo"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-singlefile"), pdf,
           QStringLiteral(TARVO_ARTIFACT_DIR "/print-plan-a3-page1")});
  EXPECT_TRUE(QFile::exists(QStringLiteral(TARVO_ARTIFACT_DIR "/print-plan-a3-page1.png")));
}

}  // namespace
}  // namespace tarvo::testing
