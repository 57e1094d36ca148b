// The printing a drawing view is made with: what the view hands it, and the
// view that has none.
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "core/model/CommandIds.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

using namespace commands;

constexpr int kPrintCommands[] = {kPrint, kReleaseCommandBar, kFilePrint, kFilePrintDirect, kFilePrintPreview};

// What the view asked of its printing, in order.
struct PrintingCalls {
  QWidget* view = nullptr;
  CJwDoc* doc = nullptr;
  std::function<std::optional<ScreenMapping>()> mapping;
  std::vector<std::string> calls;
};

class RecordingPrinting final : public ViewPrintCommands {
 public:
  explicit RecordingPrinting(PrintingCalls& calls) : calls_(calls) {}
  PrintCommandBar* Bar() const override { return nullptr; }
  const std::optional<OutlineWindow>& OutlineShape() const override { return outline_; }
  bool CanRun(int commandId) const override { return commandId == kFilePrintPreview; }
  void Run(int commandId) override { calls_.calls.push_back("run " + std::to_string(commandId)); }

 private:
  PrintingCalls& calls_;
  std::optional<OutlineWindow> outline_;
};

ViewPrintingFactory RecordInto(PrintingCalls& calls) {
  return [&calls](QWidget& view, CJwDoc& doc, std::function<std::optional<ScreenMapping>()> mapping) {
    calls.view = &view;
    calls.doc = &doc;
    calls.mapping = std::move(mapping);
    calls.calls.push_back("made");
    return std::make_unique<RecordingPrinting>(calls);
  };
}

class PrintingAttachmentViewTest : public QObject {
  Q_OBJECT

 private slots:
  void aViewMadeWithoutPrintingRunsNoPrintCommand() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    for (int id : kPrintCommands) QVERIFY2(!h.view->Printing().CanRun(id), qPrintable(QString::number(id)));
    QCOMPARE(h.view->Printing().Bar(), nullptr);
    QVERIFY(!h.view->Printing().OutlineShape());
  }

  void theViewHandsItsPrintingItselfItsDocumentAndItsLatestMapping() {
    PrintingCalls calls;
    {
      ViewHarness h(false, false, {400, 400}, RecordInto(calls));
      QCOMPARE(calls.view, h.view.get());
      QCOMPARE(calls.doc, h.documents.doc.get());
      QVERIFY(h.Load(CrossDrawing()));
      const std::optional<ScreenMapping> mapping = calls.mapping();
      QVERIFY(mapping && h.view->LastMapping());
      QCOMPARE(mapping->scale, h.view->LastMapping()->scale);
      // The view's print commands are its printing's.
      QVERIFY(h.view->Printing().CanRun(kFilePrintPreview));
      QVERIFY(!h.view->Printing().CanRun(kFilePrint));
      calls.calls.clear();
    }
    // The print bar is released as the view goes.
    QCOMPARE(calls.calls, (std::vector<std::string>{"run " + std::to_string(kReleaseCommandBar)}));
  }
};

const RegisterViewTest<PrintingAttachmentViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "PrintingAttachmentViewTest.moc"
