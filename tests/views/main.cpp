// The view tests run each QtTest class in one QApplication; the offscreen
// platform serves when no display is set.
#include <QApplication>
#include <QtTest>

#include "views/ViewTests.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int failures = 0;
  for (const auto& makeTest : tarvo::test::ViewTestRegistry()) {
    const std::unique_ptr<QObject> test = makeTest();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
