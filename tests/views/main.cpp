// The view tests run each QtTest class in one QApplication; the offscreen
// platform serves when no display is set. TARVO_VIEW_TEST_CLASS names the
// one class to run (the high-DPI one, on a screen scaled twice).
#include <QApplication>
#include <QtTest>

#include "views/ViewTests.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QByteArray only = qgetenv("TARVO_VIEW_TEST_CLASS");
  int failures = 0;
  int run = 0;
  for (const auto& makeTest : tarvo::test::ViewTestRegistry()) {
    const std::unique_ptr<QObject> test = makeTest();
    if (!only.isEmpty() && only != test->metaObject()->className()) continue;
    ++run;
    failures += QTest::qExec(test.get(), argc, argv);
  }
  if (run == 0) return 1;  // a class named that does not exist
  return failures == 0 ? 0 : 1;
}
