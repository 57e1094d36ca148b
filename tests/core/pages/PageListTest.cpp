#include <gtest/gtest.h>

#include "core/model/PageList.h"
#include "core/pages/PageTexts.h"

namespace tarvo {
namespace {

// A list of pages named B (the base page), 1, 2, ... count - 1.
PageList Named(int count) {
  PageList list;
  for (int i = 0; i < count; ++i) {
    Page page;
    page.name = i == 0 ? "B" : std::to_string(i);
    page.writeGroup = static_cast<std::uint8_t>(i);
    list.Append(page);
  }
  return list;
}

std::vector<std::string> NamesOf(const PageList& list) {
  std::vector<std::string> names;
  for (const Page& page : list.Pages()) names.push_back(page.name);
  return names;
}

struct DeleteCase {
  const char* what;
  int current;
  std::vector<int> selected;
  std::vector<std::string> left;
  std::string currentAfter;  // the name of the current page afterwards
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.what; }

class PageListDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(PageListDelete, RemovesTheSelectionButTheBasePageAndKeepsTheCurrentPage) {
  const DeleteCase& c = GetParam();
  PageList list = Named(5);
  ASSERT_TRUE(list.SetCurrent(c.current));
  list.DeleteSelected(c.selected);
  EXPECT_EQ(NamesOf(list), c.left);
  ASSERT_NE(list.Current(), nullptr);
  EXPECT_EQ(list.Current()->name, c.currentAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageListDelete,
    ::testing::Values(DeleteCase{"base and 3 selected", 0, {0, 3}, {"B", "1", "2", "4"}, "B"},
                      DeleteCase{"current page follows its page down", 4, {1, 2}, {"B", "3", "4"}, "4"},
                      DeleteCase{"current page deleted falls back to the base page", 2, {2}, {"B", "1", "3", "4"}, "B"},
                      DeleteCase{"the last pages deleted while current", 4, {3, 4}, {"B", "1", "2"}, "B"},
                      DeleteCase{"a page above the current one", 1, {3}, {"B", "1", "2", "4"}, "1"},
                      DeleteCase{"unsorted, repeated and outside the list", 3, {4, 1, 4, 9, -1}, {"B", "2", "3"}, "3"},
                      DeleteCase{"nothing selected", 2, {}, {"B", "1", "2", "3", "4"}, "2"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PageList, CopiesTheSelectionInSelectionOrder) {
  PageList list = Named(4);
  list.CopySelected(std::vector<int>{3, 1, 7}, "+");
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"B", "1", "2", "3", "3+", "1+"}));
  EXPECT_EQ(list.Pages()[4].writeGroup, 3) << "a copy holds the states of its page";
}

TEST(PageList, CopyWithNothingSelectedCopiesTheBasePage) {
  PageList list;
  Page base;
  base.name = pagetexts::kBasePageName;
  list.Append(base);
  list.CopySelected({}, pagetexts::kCopySuffix);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Pages()[1].name, std::string(pagetexts::kBasePageName) + pagetexts::kCopySuffix);
}

TEST(PageList, TheCurrentPageIsAlwaysAnEntry) {
  PageList list = Named(3);
  EXPECT_FALSE(list.SetCurrent(3));
  EXPECT_FALSE(list.SetCurrent(-1));
  EXPECT_TRUE(list.SetCurrent(2));
  list.Clear();
  EXPECT_EQ(list.CurrentIndex(), 0);
  EXPECT_EQ(list.Current(), nullptr);
}

}  // namespace
}  // namespace tarvo
