// The view's menus, the copy to the clipboard and the child frame.
#include <QClipboard>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "core/document/CJwDoc.h"
#include "core/render/PictureSize.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwSrvrItem.h"
#include "gui/views/DrawingWindowFactory.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

QStringList TextsOf(const QMenu& menu, bool enabledOnly) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator() && (!enabledOnly || action->isEnabled())) texts << action->text();
  }
  return texts;
}

void CloseMenu() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QCoreApplication::processEvents();
}

class MenuClipboardViewTest : public QObject {
  Q_OBJECT

 private slots:
  void rightClickOnABrowseDocumentOpensTheContextMenu() {
    ViewHarness h(true);
    QVERIFY(h.Load(CrossDrawing()));
    h.Press(Qt::RightButton, {50, 50});
    h.Release(Qt::RightButton, {50, 50});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(TextsOf(*menu, false), (QStringList{"編集モードで開く", "拡張子関連付けアプリケーションで開く",
                                                 "このページの全ファイルを編集モードで開く"}));
    QCOMPARE(TextsOf(*menu, true), TextsOf(*menu, false));
    // The chosen command goes out once the menu has gone, so that it may close the window.
    QSignalSpy chosen(h.view.get(), &CJwView::BrowseCommandChosen);
    menu->actions().at(1)->trigger();
    QCOMPARE(chosen.count(), 0);
    CloseMenu();
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 33201);
  }

  void doubleClickWhileEmbeddedAsksForTheHandOff() {
    ViewHarness plain(true), embedded(false, true);
    QVERIFY(plain.Load(CrossDrawing()));
    QVERIFY(embedded.Load(CrossDrawing()));
    QSignalSpy plainAsked(plain.view.get(), &CJwView::ExternalEditRequested);
    QSignalSpy embeddedAsked(embedded.view.get(), &CJwView::ExternalEditRequested);
    for (ViewHarness* h : {&plain, &embedded}) {
      QTest::mouseDClick(h->view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    }
    QTRY_COMPARE(embeddedAsked.count(), 1);
    QCOMPARE(plainAsked.count(), 0);
  }

  void rightClickWhileEmbeddedOffersTheZoomPopup() {
    ViewHarness h(false, true);
    QVERIFY(h.Load(CrossDrawing()));
    h.documents.doc->Shell().SetModified(false);
    h.Press(Qt::RightButton, {50, 50});
    h.Release(Qt::RightButton, {50, 50});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().size(), 19);
    QCOMPARE(menu->actions().at(2)->text(), QString("現在 70.00%"));
    QAction* fifty = menu->actions().at(6);
    QCOMPARE(fifty->text(), QString("50.00%"));
    fifty->trigger();
    CloseMenu();
    QCOMPARE(h.documents.doc->Display().OutZoom, 0.5);
    // An embedded view marks its document modified when it has painted.
    h.documents.doc->Shell().SetModified(false);
    h.view->resize(300, 300);
    h.Repaint();
    QVERIFY(h.documents.doc->Shell().IsModified());
  }

  void copyPutsPicturesAndContainerOnTheClipboard() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    QVERIFY(h.view->CanCopy());
    h.view->CopyToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QImage png;
    QVERIFY(png.loadFromData(data->data("image/png"), "PNG"));
    const ItemExtent extent = CJwSrvrItem(*h.documents.doc).Extent();
    QCOMPARE(png.width(), qRound(extent.cx / 2540.0 * 96));
    // Black lines of the cross on white.
    QCOMPARE(png.pixelColor(png.width() / 2, png.height() / 2), QColor(Qt::black));
    QCOMPARE(png.pixelColor(png.width() / 2, 3), QColor(Qt::white));
    QVERIFY(data->data(kSvgMimeType).contains("<svg"));
    const std::vector<std::uint8_t> container = h.documents.doc->ContainerStreamBytes();
    QCOMPARE(data->data(kContainerMimeType),
             QByteArray(reinterpret_cast<const char*>(container.data()), static_cast<qsizetype>(container.size())));
  }

  // A view window far larger than the paper (a damaged container's) would ask
  // for a picture of gigabytes: the clipboard's is shrunk to the limits,
  // keeping the proportions.
  void aHugeViewWindowGivesAPictureWithinTheLimits() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    h.documents.doc->ViewWindows().SetViewWindow({0, 8000, 8000, 0});
    const QImage image = CJwSrvrItem(*h.documents.doc).DrawToImage();
    QVERIFY(!image.isNull());
    QVERIFY(double(image.width()) * image.height() <= kRasterPictureLimits.area);
    QCOMPARE(image.width(), image.height());
  }

  void unloadedDocumentCannotBeCopied() {
    ViewHarness h;
    QVERIFY(!h.view->CanCopy());
    QVERIFY(CJwSrvrItem(*h.documents.doc).DrawToImage().isNull());
  }

  void factoryMakesTheSingleBrowseWindow() {
    fixtures::DocumentHarness documents(true);
    QVERIFY(documents.Load(CrossDrawing(), "plan.jwc"));
    QMdiArea area;
    area.resize(640, 480);
    area.show();
    CJwDoc* document = documents.doc.get();
    QMdiSubWindow* window =
        CreateDrawingWindow(area, std::move(documents.doc), {.browseWindow = true, .maximised = true});
    QCOMPARE(DocumentOfWindow(window), document);
    QVERIFY(window->isMaximized());
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(ViewOfWindow(window) != nullptr);
    QVERIFY(window->windowTitle().contains("plan"));
    QCOMPARE(DocumentOfWindow(nullptr), nullptr);
    window->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(area.subWindowList().isEmpty());
  }

  void ordinaryWindowHasAFrame() {
    fixtures::DocumentHarness documents;
    QMdiArea area;
    QMdiSubWindow* window = CreateDrawingWindow(area, std::move(documents.doc), {});
    QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(window->windowTitle(), QString("新規図面"));
    delete window;
  }
};

const RegisterViewTest<MenuClipboardViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "MenuClipboardViewTest.moc"
