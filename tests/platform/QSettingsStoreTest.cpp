#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/QSettingsStore.h"

namespace tarvo {
namespace {

class QSettingsStoreTest : public ::testing::Test {
 protected:
  QString Path() const { return folder.filePath("TARVO.ini"); }
  QTemporaryDir folder;
};

TEST_F(QSettingsStoreTest, ValuesSurviveANewStoreOverTheSameFile) {
  {
    QSettingsStore store(Path());
    store.WriteString("Settings", "WindowPos", "2:3:-1:-1:-1:-1:10:20:810:620");
    store.WriteString("DlgLinClrData0", "Title", "標準セット");
    store.WriteString("ControlBars\\State", "MainWindowState", "AAAA");
    store.WriteString("Setup", "Path", "");
    ASSERT_TRUE(store.Flush());
  }
  const QSettingsStore again(Path());
  EXPECT_EQ(again.ReadString("Settings", "WindowPos"), "2:3:-1:-1:-1:-1:10:20:810:620");
  EXPECT_EQ(again.ReadString("DlgLinClrData0", "Title"), "標準セット");
  EXPECT_EQ(again.ReadString("ControlBars\\State", "MainWindowState"), "AAAA");
  EXPECT_EQ(again.ReadString("Setup", "Path"), "") << "an empty value is still a value";
  EXPECT_EQ(again.ReadString("Setup", "Missing"), std::nullopt);
  EXPECT_EQ(again.ReadString("Nowhere", "Path"), std::nullopt);
}

// A value edited by hand with an unquoted comma is a list to QSettings; the
// store gives back the text as it stands in the file.
TEST_F(QSettingsStoreTest, AHandEditedValueWithACommaReadsAsItsText) {
  {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[DlgLinClrData3]\nTitle=Plan, Big\nFont=a,b ,  c\n"
        "[Recent%20File%20List]\nFile1=/home/u/plans, old/a.jwc\n"
        "[ControlBars]\nState\\Bar=x, y\n"
        "[DlgLinClrData4]\nTitle=\xe5\x9b\xb3\xe9\x9d\xa2, \xe5\xa4\xa7\n");
  }
  const QSettingsStore store(Path());
  EXPECT_EQ(store.ReadString("DlgLinClrData3", "Title"), "Plan, Big");
  EXPECT_EQ(store.ReadString("DlgLinClrData3", "Font"), "a,b ,  c");
  EXPECT_EQ(store.ReadString("Recent File List", "File1"), "/home/u/plans, old/a.jwc");
  EXPECT_EQ(store.ReadString("ControlBars\\State", "Bar"), "x, y");
  EXPECT_EQ(store.ReadString("DlgLinClrData4", "Title"), "図面, 大");
}

TEST_F(QSettingsStoreTest, NestedSectionIsApartFromItsParentAndSiblings) {
  QSettingsStore store(Path());
  store.WriteString("ControlBars\\State", "MainWindowState", "bars");
  store.WriteString("ControlBars", "MainWindowState", "parent");
  store.WriteString("DlgLinClrData1", "Title", "one");
  store.WriteString("DlgLinClrData", "DefaultSelection", "two");
  EXPECT_EQ(store.ReadString("ControlBars\\State", "MainWindowState"), "bars");
  EXPECT_EQ(store.ReadString("ControlBars", "MainWindowState"), "parent");
  store.RemoveSection("DlgLinClrData");
  EXPECT_FALSE(store.HasSection("DlgLinClrData"));
  EXPECT_TRUE(store.HasSection("DlgLinClrData1"));
  store.RemoveSection("ControlBars\\State");
  EXPECT_FALSE(store.HasSection("ControlBars\\State"));
  EXPECT_EQ(store.ReadString("ControlBars", "MainWindowState"), "parent");
}

TEST_F(QSettingsStoreTest, RemoveValueLeavesTheRestOfTheSection) {
  QSettingsStore store(Path());
  store.WriteString("BestFolder", "0_F", "/home/a");
  store.WriteString("BestFolder", "0_T", "a");
  store.RemoveValue("BestFolder", "0_F");
  EXPECT_EQ(store.ReadString("BestFolder", "0_F"), std::nullopt);
  EXPECT_EQ(store.ReadString("BestFolder", "0_T"), "a");
  EXPECT_TRUE(store.HasSection("BestFolder"));
  EXPECT_FALSE(store.HasSection("Recent File List"));
}

TEST_F(QSettingsStoreTest, IntegersUseTheProfileForm) {
  QSettingsStore store(Path());
  store.WriteInt("ExFindBarStatus", "ExFindFlag", 34);
  store.WriteString("ExFindBarStatus", "Broken", "x1");
  EXPECT_EQ(store.ReadInt("ExFindBarStatus", "ExFindFlag", 1), 34);
  EXPECT_EQ(store.ReadInt("ExFindBarStatus", "Broken", 1), 1);
  EXPECT_EQ(store.ReadInt("ExFindBarStatus", "Missing", 7), 7);
}

TEST(QSettingsStoreDefault, LivesInAnIniFileOfTheApplication) {
  const QSettingsStore store;
  EXPECT_TRUE(store.FileName().endsWith("Quorvik TARVO/TARVO.ini")) << store.FileName().toStdString();
}

}  // namespace
}  // namespace tarvo
