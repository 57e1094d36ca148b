#include <gtest/gtest.h>

#include "core/automation/AutomationObjects.h"

namespace tarvo {
namespace {

constexpr AutomationKind kBrowser = AutomationKind::Browser;
constexpr AutomationKind kDocument = AutomationKind::Document;
constexpr AutomationKind kPrinter = AutomationKind::PrintDevice;

TEST(AutomationPaths, EachKindHasItsPathAndReadsBack) {
  const struct {
    AutomationAddress address;
    const char* path;
  } cases[] = {{{kBrowser, 1}, "/com/quorvik/Tarvo/Browser/1"},
               {{kDocument, 27}, "/com/quorvik/Tarvo/Document/27"},
               {{kPrinter, 18446744073709551615u}, "/com/quorvik/Tarvo/PrintDevice/18446744073709551615"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ObjectPathOf(c.address), c.path);
    EXPECT_EQ(ParseObjectPath(c.path), c.address) << c.path;
  }
}

TEST(AutomationPaths, OtherPathsNameNoObject) {
  for (const char* path :
       {"/", "/com/quorvik/Tarvo/Application", "/com/quorvik/Tarvo/Browser", "/com/quorvik/Tarvo/Browser/",
        "/com/quorvik/Tarvo/Browser/0", "/com/quorvik/Tarvo/Browser/01", "/com/quorvik/Tarvo/Browser/1/2",
        "/com/quorvik/Tarvo/Browser/x", "/com/quorvik/Tarvo/Browsers/1",
        "/com/quorvik/Tarvo/Document/18446744073709551616", "/com/quorvik/Tarvo/Document/-1"}) {
    EXPECT_EQ(ParseObjectPath(path), std::nullopt) << path;
  }
}

TEST(AutomationObjects, EachCallMakesANewObjectNumberedPerKind) {
  AutomationObjects objects;
  EXPECT_EQ(objects.Make(kBrowser, ":1.5"), (AutomationAddress{kBrowser, 1}));
  EXPECT_EQ(objects.Make(kBrowser, ":1.5"), (AutomationAddress{kBrowser, 2}));
  EXPECT_EQ(objects.Make(kPrinter, ":1.5"), (AutomationAddress{kPrinter, 1}));
  EXPECT_TRUE(objects.Exists({kBrowser, 1}));
  EXPECT_TRUE(objects.Exists({kBrowser, 2}));
  EXPECT_FALSE(objects.Exists({kBrowser, 3}));
}

TEST(AutomationObjects, ADocumentHasOneObjectWhoeverAsks) {
  AutomationObjects objects;
  int plan = 0, detail = 0;
  const AutomationAddress first = objects.ObjectOfDocument(&plan, ":1.5");
  EXPECT_EQ(first, (AutomationAddress{kDocument, 1}));
  EXPECT_EQ(objects.ObjectOfDocument(&plan, ":1.6"), first);
  EXPECT_EQ(objects.HoldersOf(first), (std::set<ClientName>{":1.5", ":1.6"}));
  EXPECT_EQ(objects.ObjectOfDocument(&detail, ":1.5"), (AutomationAddress{kDocument, 2}));
  EXPECT_EQ(objects.DocumentOf(first), &plan);
  EXPECT_EQ(objects.DocumentOf({kBrowser, 1}), nullptr);
}

TEST(AutomationObjects, AClosedDocumentTakesItsObjectAndTheNumberIsNotGivenAgain) {
  AutomationObjects objects;
  int plan = 0;
  const AutomationAddress gone = objects.ObjectOfDocument(&plan, ":1.5");
  EXPECT_EQ(objects.DocumentClosed(&plan), gone);
  EXPECT_FALSE(objects.Exists(gone));
  EXPECT_FALSE(objects.Use(gone, ":1.5"));
  EXPECT_EQ(objects.DocumentClosed(&plan), std::nullopt);
  // A new document at the same address is another document: a new number.
  EXPECT_EQ(objects.ObjectOfDocument(&plan, ":1.5"), (AutomationAddress{kDocument, 2}));
}

TEST(AutomationObjects, ABrowserIsNoDocument) {
  AutomationObjects objects;
  const AutomationAddress browser = objects.Make(kBrowser, ":1.5");
  // A browser has no document: no closing document may take it.
  EXPECT_EQ(objects.DocumentClosed(nullptr), std::nullopt);
  EXPECT_TRUE(objects.Exists(browser));
}

TEST(AutomationObjects, ObjectsOfALeavingClientAreReleasedThenRemoved) {
  AutomationObjects objects;
  const AutomationAddress mine = objects.Make(kBrowser, ":1.5");
  const AutomationAddress shared = objects.Make(kBrowser, ":1.5");
  const AutomationAddress theirs = objects.Make(kPrinter, ":1.6");
  ASSERT_TRUE(objects.Use(shared, ":1.6"));

  EXPECT_EQ(objects.ClientLeft(":1.5", 1), std::vector<AutomationAddress>{mine});
  // Released, not yet removed: a path kept by the caller still works.
  EXPECT_TRUE(objects.Exists(mine));
  EXPECT_EQ(objects.RemoveReleased(1), std::vector<AutomationAddress>{mine});
  EXPECT_FALSE(objects.Exists(mine));
  EXPECT_TRUE(objects.Exists(shared));
  EXPECT_TRUE(objects.Exists(theirs));
  EXPECT_EQ(objects.HoldersOf(shared), std::set<ClientName>{":1.6"});
}

TEST(AutomationObjects, AReleasedObjectUsedAgainStays) {
  AutomationObjects objects;
  const AutomationAddress browser = objects.Make(kBrowser, ":1.5");
  objects.ClientLeft(":1.5", 1);
  // The next process of the same script takes it up.
  ASSERT_TRUE(objects.Use(browser, ":1.7"));
  EXPECT_TRUE(objects.RemoveReleased(1).empty());
  EXPECT_TRUE(objects.Exists(browser));
  objects.ClientLeft(":1.7", 2);
  EXPECT_TRUE(objects.RemoveReleased(1).empty()) << "an earlier release does not remove a later one";
  EXPECT_EQ(objects.RemoveReleased(2), std::vector<AutomationAddress>{browser});
  EXPECT_TRUE(objects.Empty());
}

TEST(AutomationObjects, AClientThatHeldNothingReleasesNothing) {
  AutomationObjects objects;
  objects.Make(kBrowser, ":1.5");
  EXPECT_TRUE(objects.ClientLeft(":1.9", 1).empty());
  EXPECT_TRUE(objects.RemoveReleased(1).empty());
  EXPECT_FALSE(objects.Empty());
}

}  // namespace
}  // namespace tarvo
