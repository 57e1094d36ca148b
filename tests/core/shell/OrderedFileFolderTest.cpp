#include <gtest/gtest.h>

#include "core/model/LittleEndian.h"
#include "core/shell/COrderedFileFolder.h"
#include "fixtures/AsciiCodec.h"
#include "fixtures/MemoryFileFolder.h"
#include "fixtures/PaddedByteSource.h"

namespace tarvo {
namespace {

using Names = std::vector<std::string>;

constexpr char kFolder[] = "/sets";
constexpr char kOrderFile[] = "/sets/HintSort.sys";

struct OrderedFolderTest : ::testing::Test {
  void PutSets(const Names& files) {
    files_.folders.insert(kFolder);
    for (const std::string& name : files) files_.Put(std::string(kFolder) + "/" + name);
  }
  void PutOrder(const Names& names) { files_.Put(kOrderFile, WriteOrderFile(names)); }
  Names OrderWritten() {
    const auto bytes = files_.ReadFile(kOrderFile);
    return bytes ? ReadOrderFile(*bytes) : Names{"(no order file)"};
  }
  static Names NamesOf(const COrderedFileFolder& list) {
    Names names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.NameAt(i));
    return names;
  }
  // Opens, lists, and lets the folder go (which writes the order).
  Names OpenAndClose() {
    COrderedFileFolder list(files_, codec_);
    EXPECT_TRUE(list.Open(kFolder, ".bpd"));
    return NamesOf(list);
  }

  fixtures::MemoryFileFolder files_;
  fixtures::AsciiCodec codec_;
};

TEST_F(OrderedFolderTest, TheOrderFileDecidesNewFilesJoinAtTheEndAndGoneOnesDropOut) {
  PutSets({"A.BPD", "C.BPD", "D.BPD", "notes.txt"});
  PutOrder({"B", "A", "C"});
  EXPECT_EQ(OpenAndClose(), (Names{"A", "C", "D"}));
  EXPECT_EQ(OrderWritten(), (Names{"A", "C", "D"}));
}

TEST_F(OrderedFolderTest, NamesCompareExactlyButTheExtensionIgnoresCase) {
  PutSets({"a.bpd", "x.Bpd", "C.BPD"});
  PutOrder({"C", "A"});
  COrderedFileFolder list(files_, codec_);
  ASSERT_TRUE(list.Open(kFolder, ".BPD"));
  EXPECT_EQ(NamesOf(list), (Names{"C", "a", "x"}));
  EXPECT_EQ(list.Extension(), ".BPD");
  // The path is that of the file as it is named, whatever the case of its extension.
  EXPECT_EQ(list.FullPath(2), "/sets/x.Bpd");
  EXPECT_EQ(list.FullPath(0), "/sets/C.BPD");
}

TEST_F(OrderedFolderTest, ANameOf300BytesIsKeptInTheOrderFile) {
  const std::string longName(300, 'L');
  PutSets({longName + ".BPD", "S.BPD"});
  PutOrder({"S", longName});
  EXPECT_EQ(OpenAndClose(), (Names{"S", longName}));
  const auto bytes = files_.ReadFile(kOrderFile);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin() + 10, bytes->begin() + 13),
            (std::vector<std::uint8_t>{0xFF, 0x2C, 0x01}));
  EXPECT_EQ(OrderWritten(), (Names{"S", longName}));
}

// The header of an order file announcing count names.
std::vector<std::uint8_t> OrderHeader(std::uint32_t count) {
  std::vector<std::uint8_t> bytes;
  AppendLE<std::uint32_t>(bytes, 0);
  AppendLE<std::uint32_t>(bytes, count);
  return bytes;
}

TEST(OrderFile, NamesBeyondWhatAFolderCanHoldAreDamageAndStayUnread) {
  // Count 0xFFFFFFFF, then 50 MB of empty names: the first names are kept,
  // and reading stops at the most names an order file holds.
  fixtures::PaddedByteSource endless(OrderHeader(0xFFFFFFFF), 50'000'000);
  EXPECT_EQ(ReadOrderFile(endless), Names(kMostOrderedNames, ""));
  EXPECT_LT(endless.BytesRead(), 100'000u);

  // A name longer than any ordered name ends the names read.
  std::vector<std::uint8_t> bytes = WriteOrderFile(Names{"A", std::string(kLongestOrderedName + 1, 'L'), "B"});
  EXPECT_EQ(ReadOrderFile(bytes), Names{"A"});
  bytes = WriteOrderFile(Names{"A", std::string(kLongestOrderedName, 'L'), "B"});
  EXPECT_EQ(ReadOrderFile(bytes).size(), 3u);
}

TEST_F(OrderedFolderTest, ADamagedOrderFileKeepsItsFirstNamesAndTheFolderIsListedWhole) {
  PutSets({"A.BPD", "B.BPD", "C.BPD"});
  // 20,000 names announced and present, the last two of them sets of the folder.
  Names names(kMostOrderedNames + 9998, "gone");
  names[0] = "C";
  names.push_back("B");
  names.push_back("A");
  files_.Put(kOrderFile, WriteOrderFile(names));
  EXPECT_EQ(OpenAndClose(), (Names{"C", "A", "B"})) << "A and B join in the folder's order";
  EXPECT_EQ(OrderWritten(), (Names{"C", "A", "B"})) << "the order file is whole again";
}

TEST_F(OrderedFolderTest, IndicesOutsideTheListGiveNothing) {
  PutSets({"A.BPD"});
  COrderedFileFolder list(files_, codec_);
  ASSERT_TRUE(list.Open(kFolder, ".BPD"));
  EXPECT_EQ(list.NameAt(-1), "");
  EXPECT_EQ(list.NameAt(list.Count()), "");
  EXPECT_EQ(list.FullPath(1), "");
  EXPECT_NE(list.Delete(1), 0);
  EXPECT_NE(list.Rename(-1, "B"), 0);
  list.Swap(0, 5);
  EXPECT_EQ(NamesOf(list), Names{"A"});
}

TEST_F(OrderedFolderTest, ASwapIsWrittenWhenTheFolderGoes) {
  PutSets({"A.BPD", "B.BPD", "C.BPD"});
  {
    COrderedFileFolder list(files_, codec_);
    ASSERT_TRUE(list.Open(kFolder, ".BPD"));
    list.Swap(0, 2);
    EXPECT_EQ(NamesOf(list), (Names{"C", "B", "A"}));
    EXPECT_EQ(list.FullPath(0), "/sets/C.BPD");
  }
  EXPECT_EQ(OrderWritten(), (Names{"C", "B", "A"}));
  EXPECT_EQ(OpenAndClose(), (Names{"C", "B", "A"}));
}

TEST_F(OrderedFolderTest, AMissingFolderFailsAndWritesNothing) {
  {
    COrderedFileFolder list(files_, codec_);
    EXPECT_FALSE(list.Open(kFolder, ".BPD"));
    EXPECT_EQ(list.Count(), 0);
  }
  EXPECT_EQ(files_.writes, 0);
}

TEST_F(OrderedFolderTest, ADamagedOrderFileKeepsTheNamesBeforeTheDamage) {
  PutSets({"A.BPD", "B.BPD", "C.BPD"});
  std::vector<std::uint8_t> order = WriteOrderFile(Names{"C", "B", "A"});
  order.resize(order.size() - 1);  // "A" is cut
  files_.Put(kOrderFile, order);
  EXPECT_EQ(OpenAndClose(), (Names{"C", "B", "A"}));
  files_.Put(kOrderFile, {1, 2, 3});
  EXPECT_EQ(OpenAndClose(), (Names{"A", "B", "C"})) << "shorter than its header: the folder's own order";
  PutOrder({"C", "A", "B"});
  files_.unreadable.insert(kOrderFile);
  EXPECT_EQ(OpenAndClose(), (Names{"A", "B", "C"})) << "unreadable: the folder's own order";
}

TEST_F(OrderedFolderTest, DeleteAndRenameActOnTheFilesAndChangeTheListOnlyWhenTheyWork) {
  PutSets({"A.BPD", "B.BPD", "C.BPD"});
  {
    COrderedFileFolder list(files_, codec_);
    ASSERT_TRUE(list.Open(kFolder, ".BPD"));
    files_.undeletable.insert("/sets/B.BPD");
    EXPECT_NE(list.Delete(1), 0);
    EXPECT_EQ(NamesOf(list), (Names{"A", "B", "C"}));
    EXPECT_EQ(list.Delete(0), 0);
    EXPECT_FALSE(files_.Has("/sets/A.BPD"));
    EXPECT_EQ(NamesOf(list), (Names{"B", "C"}));

    EXPECT_NE(list.Rename(0, "C"), 0) << "an existing set is never replaced";
    EXPECT_NE(list.Rename(0, "../B"), 0) << "a name that is no file name here";
    EXPECT_EQ(list.Rename(0, "E"), 0);
    EXPECT_TRUE(files_.Has("/sets/E.BPD"));
    EXPECT_FALSE(files_.Has("/sets/B.BPD"));
    EXPECT_EQ(NamesOf(list), (Names{"E", "C"}));
    EXPECT_EQ(list.FullPath(0), "/sets/E.BPD");
  }
  EXPECT_EQ(OrderWritten(), (Names{"E", "C"}));
}

TEST_F(OrderedFolderTest, NamesThatCouldNotBeFileNamesStayOut) {
  PutSets({"ok.BPD", "tab\t.BPD", "..BPD"});
  EXPECT_EQ(OpenAndClose(), (Names{"ok"}));
}

}  // namespace
}  // namespace tarvo
