#include <gtest/gtest.h>

#include "core/shell/RecentFileList.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo {
namespace {

TEST(RecentFileList, NewestFirstWithoutRepeatsAndAtMostSixteen) {
  RecentFileList list;
  for (int i = 0; i < 20; ++i) list.Add("/d/" + std::to_string(i) + ".jwc");
  ASSERT_EQ(list.Files().size(), 16u);
  EXPECT_EQ(list.Files().front(), "/d/19.jwc");
  EXPECT_EQ(list.Files().back(), "/d/4.jwc");
  list.Add("/d/10.jwc");
  EXPECT_EQ(list.Files().size(), 16u);
  EXPECT_EQ(list.Files()[0], "/d/10.jwc");
  EXPECT_EQ(list.Files()[1], "/d/19.jwc");
  list.Remove("/d/19.jwc");
  EXPECT_EQ(list.Files()[1], "/d/18.jwc");
}

TEST(RecentFileList, RoundTripsThroughTheSettingsAndDropsStaleEntries) {
  fixtures::MemorySettingsStore store;
  RecentFileList list;
  for (const char* path : {"/a.jwc", "/b.tvo", "/c.jwk"}) list.Add(path);
  store.WriteString("Recent File List", "File9", "/old.jwc");
  list.Save(store);
  EXPECT_EQ(store.sections["Recent File List"]["File1"], "/c.jwk");
  EXPECT_EQ(store.sections["Recent File List"]["File3"], "/a.jwc");
  EXPECT_EQ(store.sections["Recent File List"].count("File9"), 0u);

  RecentFileList again;
  again.Load(store);
  EXPECT_EQ(again.Files(), (std::vector<std::string>{"/c.jwk", "/b.tvo", "/a.jwc"}));
}

TEST(RecentFileList, LoadSkipsGapsAndDuplicates) {
  fixtures::MemorySettingsStore store;
  store.WriteString("Recent File List", "File1", "/a.jwc");
  store.WriteString("Recent File List", "File2", "");
  store.WriteString("Recent File List", "File4", "/a.jwc");
  store.WriteString("Recent File List", "File16", "/z.jwc");
  store.WriteString("Recent File List", "File17", "/beyond.jwc");
  RecentFileList list;
  list.Load(store);
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/a.jwc", "/z.jwc"}));
}

TEST(RecentFileList, MenuTextsNumberTheEntriesAndKeepAmpersands) {
  EXPECT_EQ(RecentFileList::MenuText(0, "/d/plan.jwc"), "&1 /d/plan.jwc");
  EXPECT_EQ(RecentFileList::MenuText(9, "/d/x.jwc"), "1&0 /d/x.jwc");
  EXPECT_EQ(RecentFileList::MenuText(15, "/d/R&D.jwc"), "16 /d/R&&D.jwc");
}

}  // namespace
}  // namespace tarvo
