#include <gtest/gtest.h>

#include "core/model/LittleEndian.h"
#include "core/pages/PageSetFile.h"
#include "core/pages/PagesHarness.h"
#include "fixtures/PaddedByteSource.h"

namespace tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using pages_testing::UniformPage;

constexpr std::size_t kRecordAfterName = 16 + 256 + 1 + 16;

Bytes Header(std::int32_t count) {
  Bytes out;
  AppendLE<std::uint32_t>(out, 0x12345678);  // ignored when read
  AppendLE<std::int32_t>(out, count);
  return out;
}

TEST(PageSetFile, HoldsThePagesAfterTheBasePage) {
  Page page = UniformPage("ab", 1, 7);
  page.groupStates[2] = 3;
  page.layerStates[0xFF] = 2;
  const Bytes bytes = WritePageSet(std::vector<Page>{UniformPage("base", 3), page});

  ASSERT_EQ(bytes.size(), 8 + 1 + 2 + kRecordAfterName);
  EXPECT_EQ(LoadLE<std::uint32_t>(&bytes[0]), 0u);
  EXPECT_EQ(LoadLE<std::int32_t>(&bytes[4]), 1);
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 11), (Bytes{2, 'a', 'b'}));
  EXPECT_EQ(bytes[11 + 2], 3) << "group 2";
  EXPECT_EQ(bytes[11 + 16 + 0xFF], 2) << "layer FF";
  EXPECT_EQ(bytes[11 + 16 + 256], 7) << "write group";
  EXPECT_EQ(bytes[11 + 16 + 256 + 1 + 3], 0x31) << "write layer of group 3";

  const PageSetRead read = ReadPageSet(bytes);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.pages, std::vector<Page>{page});
}

TEST(PageSetFile, OnlyABasePageWritesNoRecord) {
  for (const std::vector<Page>& pages : {std::vector<Page>{}, std::vector<Page>{UniformPage("base", 3)}}) {
    const Bytes bytes = WritePageSet(pages);
    EXPECT_EQ(bytes, Bytes(8, 0));
    const PageSetRead read = ReadPageSet(bytes);
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(read.pages.empty());
  }
}

TEST(PageSetFile, ANameOf300BytesTakesTheLongerPrefix) {
  const Page page = UniformPage(std::string(300, 'n'), 3);
  const Bytes bytes = WritePageSet(std::vector<Page>{page, page});
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 11), (Bytes{0xFF, 0x2C, 0x01}));
  EXPECT_EQ(bytes.size(), 8 + 3 + 300 + kRecordAfterName);
  EXPECT_EQ(ReadPageSet(bytes).pages, std::vector<Page>{page});
}

TEST(PageSetFile, ATruncatedFileKeepsThePagesReadBeforeTheEnd) {
  const std::vector<Page> pages{UniformPage("base", 3), UniformPage("one", 1), UniformPage("two", 0),
                                UniformPage("three", 3)};
  const Bytes whole = WritePageSet(pages);
  // Cut inside the third record.
  const Bytes cut(whole.begin(), whole.end() - 10);
  const PageSetRead read = ReadPageSet(cut);
  EXPECT_FALSE(read.complete);
  EXPECT_EQ(read.pages, (std::vector<Page>{pages[1], pages[2]}));
}

TEST(PageSetFile, ACountBeyondTheBytesOrANegativeOneReadsWhatIsThere) {
  Bytes huge = Header(0x7FFFFFFF);
  const Bytes one = WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("p", 1)});
  huge.insert(huge.end(), one.begin() + 8, one.end());
  const PageSetRead manyAnnounced = ReadPageSet(huge);
  EXPECT_FALSE(manyAnnounced.complete);
  EXPECT_EQ(manyAnnounced.pages.size(), 1u);

  Bytes negative = Header(-5);
  negative.insert(negative.end(), one.begin() + 8, one.end());
  const PageSetRead none = ReadPageSet(negative);
  EXPECT_TRUE(none.complete);
  EXPECT_TRUE(none.pages.empty());
}

TEST(PageSetFile, AFileShorterThanItsHeaderIsDamaged) {
  for (std::size_t size : {0u, 4u, 7u}) {
    const Bytes bytes(size, 0);
    EXPECT_FALSE(ReadPageSet(bytes).complete) << size;
  }
  // A name announced longer than the file.
  Bytes bytes = Header(1);
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
  EXPECT_FALSE(ReadPageSet(bytes).complete);
}

TEST(PageSetFile, IsReadAsAStreamThatStopsAfterItsPages) {
  // One page followed by 3 GiB of zeros, as a sparse file on disk.
  const Bytes one = WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("p", 1)});
  fixtures::PaddedByteSource file(one, std::uint64_t{3} << 30);
  const PageSetRead read = ReadPageSet(file);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.pages.size(), 1u);
  EXPECT_EQ(file.BytesRead(), one.size()) << "nothing after the announced pages is read";
}

// A file that goes beyond what a set can hold is damaged there: the pages
// before stay, and reading never goes further than the largest set reaches.
struct BeyondCase {
  const char* what;
  std::int32_t count;
  std::size_t nameLength;
  std::size_t pagesKept;
};

class PageSetBeyondItsLimits : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(PageSetBeyondItsLimits, IsDamagedWhereTheLimitIsPassed) {
  const BeyondCase& c = GetParam();
  Bytes bytes = Header(c.count);
  const Bytes record = WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("p", 1)});
  for (std::size_t i = 0; i < c.pagesKept; ++i) bytes.insert(bytes.end(), record.begin() + 8, record.end());
  const Bytes longNamed =
      WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage(std::string(c.nameLength, 'n'), 1)});
  bytes.insert(bytes.end(), longNamed.begin() + 8, longNamed.end());
  // Bytes enough for every page announced: only the limits stop the reader.
  fixtures::PaddedByteSource file(bytes, std::uint64_t{1} << 40, 0);
  const PageSetRead read = ReadPageSet(file);
  EXPECT_FALSE(read.complete) << c.what;
  EXPECT_EQ(read.pages.size(), c.pagesKept) << c.what;
  EXPECT_LT(file.BytesRead(), std::uint64_t{8} << 20) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PageSetBeyondItsLimits,
                         ::testing::Values(BeyondCase{"more pages than a set holds", 0x7FFFFFFF, 1, kMostPagesInSet},
                                           BeyondCase{"a name longer than a page name can be", 3, kLongestPageName + 1,
                                                      1},
                                           BeyondCase{"a 32-bit name length", 2, 70000, 0}));

TEST(PageSetFile, TheLargestSetFitsAndOneMorePageOrByteOfNameDoesNot) {
  std::vector<Page> pages(static_cast<std::size_t>(kMostPagesInSet) + 1, UniformPage("p", 1));
  pages.back().name.assign(kLongestPageName, 'n');
  ASSERT_TRUE(PageSetFits(pages));
  const PageSetRead read = ReadPageSet(WritePageSet(pages));
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.pages.size(), static_cast<std::size_t>(kMostPagesInSet));

  std::vector<Page> longer = pages;
  longer.back().name += 'n';
  EXPECT_FALSE(PageSetFits(longer));
  pages.push_back(UniformPage("one more", 1));
  EXPECT_FALSE(PageSetFits(pages));
}

}  // namespace
}  // namespace tarvo
