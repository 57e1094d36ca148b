#include <gtest/gtest.h>

#include <QDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "GuiHarness.h"
#include "core/shell/ToolBarLayout.h"

namespace tarvo::testing {
namespace {

class LayerBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    document = h.app->OpenOrdinaryDocument(h.WriteDrawing("plan.jwc"));
    ASSERT_NE(document, nullptr);
    ProcessEvents();
  }
  void Press(CLayerToolBar& bar, int buttonIndex, Qt::MouseButton button) {
    QWidget* widget = bar.widgetForAction(bar.ButtonAction(buttonIndex));
    QTest::mousePress(widget, button);
    QTest::mouseRelease(widget, button);
    ProcessEvents();
  }
  int Image(CLayerToolBar& bar, int n) { return bar.ImageOfButton(2 + n); }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  CJwDoc* document = nullptr;
};

TEST_F(LayerBarTest, ButtonsCarryTheirCommandsTextsAndFirstImages) {
  CLayerToolBar& groups = h.Frame().Bars().GroupBar();
  EXPECT_EQ(groups.objectName(), "138");
  EXPECT_EQ(groups.windowTitle(), "ﾚｲﾔｰ ｸﾞﾙｰﾌﾟ");
  EXPECT_EQ(h.Frame().Bars().LayerBar().windowTitle(), "ﾚｲﾔｰ");
  EXPECT_EQ(groups.ButtonAction(0)->data().toInt(), 33034);
  EXPECT_EQ(groups.ButtonAction(1), nullptr);
  EXPECT_EQ(groups.ButtonAction(7)->data().toInt(), 33023);
  EXPECT_EQ(groups.ButtonAction(7)->toolTip(), "Group 5");
  EXPECT_EQ(groups.ButtonAction(7)->statusTip(), "ﾚｲﾔｰｸﾞﾙｰﾌﾟ5");
  EXPECT_EQ(groups.ImageOfButton(0), kAllImage);
  EXPECT_EQ(h.Frame().Bars().LayerBar().ButtonAction(17)->toolTip(), "Layer F");
}

TEST_F(LayerBarTest, ARightPressMakesTheWriteGroupALeftPressCycles) {
  CLayerToolBar& groups = h.Frame().Bars().GroupBar();
  ASSERT_EQ(document->Display().writeGroup, 0);
  EXPECT_EQ(Image(groups, 0), 32) << "the write group shows the write image after the read";
  EXPECT_TRUE(groups.ButtonAction(2)->isChecked());

  Press(groups, 7, Qt::RightButton);
  EXPECT_EQ(h.Frame().Bars().GroupBar().LastPress(), MouseButton::Right);
  EXPECT_EQ(document->Display().writeGroup, 5);
  EXPECT_EQ(Image(groups, 5), 32 + 5);
  EXPECT_EQ(Image(groups, 0), 16) << "the former write group shows as editable";
  EXPECT_TRUE(groups.ButtonAction(7)->isChecked());
  EXPECT_FALSE(groups.ButtonAction(2)->isChecked());

  Press(groups, 2 + 3, Qt::LeftButton);  // editable -> hidden
  EXPECT_EQ(h.Frame().Bars().GroupBar().LastPress(), MouseButton::Left);
  EXPECT_EQ(document->Drawing().LayerStates().groupVisible[3], 0);
  EXPECT_EQ(Image(groups, 3), kHiddenImage);
  Press(groups, 2 + 3, Qt::LeftButton);  // hidden -> display-only
  EXPECT_NE(document->Drawing().LayerStates().groupVisible[3], 0);
  EXPECT_EQ(document->Drawing().LayerStates().groupEditable[3], 0);
  EXPECT_EQ(Image(groups, 3), 3);
}

TEST_F(LayerBarTest, LayerPressesActOnTheWriteGroupsLayers) {
  Press(h.Frame().Bars().GroupBar(), 2 + 3, Qt::RightButton);
  CLayerToolBar& layers = h.Frame().Bars().LayerBar();
  Press(layers, 2 + 5, Qt::RightButton);
  EXPECT_EQ(h.Frame().Bars().LayerBar().LastPress(), MouseButton::Right);
  EXPECT_EQ(document->Drawing().LayerStates().groupWriteLayer[3], 0x35);
  EXPECT_EQ(Image(layers, 5), 32 + 5);
  Press(layers, 0, Qt::LeftButton);  // ALL: the reference layer 0x30 is editable, so all but 0x35 hide
  EXPECT_EQ(document->Drawing().LayerStates().layerVisible[0x31], 0);
  EXPECT_NE(document->Drawing().LayerStates().layerVisible[0x35], 0);
  EXPECT_EQ(Image(layers, 1), kHiddenImage);
}

TEST_F(LayerBarTest, WithoutALoadedDocumentTheButtonsAreDisabled) {
  h.Frame().OnCommand(32784);  // close all
  ProcessEvents();
  h.Frame().UpdateCommandUI();
  for (int index : {0, 2, 17}) {
    EXPECT_FALSE(h.Frame().Bars().GroupBar().ButtonAction(index)->isEnabled()) << index;
    EXPECT_FALSE(h.Frame().Bars().LayerBar().ButtonAction(index)->isEnabled()) << index;
  }
}

TEST_F(LayerBarTest, ActivatingAWindowShowsItsDocumentsStates) {
  Press(h.Frame().Bars().GroupBar(), 2 + 9, Qt::RightButton);
  QMdiSubWindow* first = h.Frame().MdiArea().activeSubWindow();
  CJwDoc* second = h.app->OpenOrdinaryDocument(h.WriteDrawing("other.jwc"));
  ASSERT_NE(second, nullptr);
  ProcessEvents();
  EXPECT_EQ(Image(h.Frame().Bars().GroupBar(), 0), 32) << "the new window's write group is 0";
  h.Frame().MdiArea().setActiveSubWindow(first);
  ProcessEvents();
  EXPECT_EQ(Image(h.Frame().Bars().GroupBar(), 9), 32 + 9);
  EXPECT_EQ(Image(h.Frame().Bars().GroupBar(), 0), 16);
}

// The pointer goes over a layer button and away: the status bar's prompt
// and the button's hover frame go with it, also when the button was
// disabled meanwhile (the drawing closed under the pointer).
TEST_F(LayerBarTest, ThePromptAndTheHoverFrameGoWhenThePointerLeaves) {
  CLayerToolBar& bar = h.Frame().Bars().LayerBar();
  auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(bar.ButtonAction(2 + 4)));
  ASSERT_NE(button, nullptr);
  for (const int closeMeanwhile : {0, 1, 2}) {
    QTest::mouseMove(button, button->rect().center());
    ProcessEvents();
    ASSERT_EQ(h.Frame().statusBar()->currentMessage(), "ﾚｲﾔｰ4");
    ASSERT_TRUE(button->underMouse());
    if (closeMeanwhile == 2) {
      // A dialog comes up over the pointer; the pointer leaves while it is up.
      QDialog dialog(&h.Frame());
      QTimer::singleShot(50, [&] {
        QTest::mouseMove(&dialog, QPoint(5, 5));
        dialog.accept();
      });
      dialog.exec();
      ProcessEvents();
    } else if (closeMeanwhile == 1) {
      h.app->CloseAllDocuments();
      ProcessEvents();
      h.Frame().UpdateCommandUI();
      ASSERT_FALSE(button->isEnabled());
    }
    QTest::mouseMove(&h.Frame().MdiArea(), QPoint(300, 300));
    ProcessEvents();
    EXPECT_EQ(h.Frame().statusBar()->currentMessage(), "") << (closeMeanwhile ? "closed meanwhile" : "");
    EXPECT_FALSE(button->underMouse()) << (closeMeanwhile ? "closed meanwhile" : "");
  }
}

}  // namespace
}  // namespace tarvo::testing
