// The worker thread of a view's screen passes: a pass that runs out of memory
// is delivered as a null picture, and the thread goes on drawing the next.
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

#include "gui/views/ScreenPassWorker.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

// What the worker delivered, in order, as the view's queued signal would get it.
struct Deliveries {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<std::uint64_t, QImage>> pictures;

  bool WaitFor(std::size_t count) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, std::chrono::seconds(30), [&] { return pictures.size() >= count; });
  }
};

ScreenPassWorker::Pass PassDrawing(std::uint64_t generation, std::function<QImage()> draw) {
  ScreenPassWorker::Pass pass;
  pass.generation = generation;
  pass.input = std::make_shared<InputRecord>();
  pass.draw = [draw = std::move(draw)](InterruptTest&) { return draw(); };
  return pass;
}

class ScreenPassWorkerTest : public QObject {
  Q_OBJECT

 private slots:
  void aPassOutOfMemoryIsANullPictureAndTheNextIsDrawn() {
    Deliveries deliveries;
    ScreenPassWorker worker([&](std::uint64_t generation, QImage picture) {
      std::lock_guard lock(deliveries.mutex);
      deliveries.pictures.emplace_back(generation, std::move(picture));
      deliveries.arrived.notify_all();
    });
    worker.Submit(PassDrawing(1, []() -> QImage { throw std::bad_alloc(); }));
    QVERIFY(deliveries.WaitFor(1));
    worker.Submit(PassDrawing(2, [] {
      QImage image(8, 8, QImage::Format_RGB32);
      image.fill(Qt::white);
      return image;
    }));
    QVERIFY(deliveries.WaitFor(2));
    std::lock_guard lock(deliveries.mutex);
    QCOMPARE(deliveries.pictures[0].first, std::uint64_t{1});
    QVERIFY(deliveries.pictures[0].second.isNull());
    QCOMPARE(deliveries.pictures[1].first, std::uint64_t{2});
    QCOMPARE(deliveries.pictures[1].second.pixelColor(3, 3), QColor(Qt::white));
  }
};

const RegisterViewTest<ScreenPassWorkerTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "ScreenPassWorkerTest.moc"
