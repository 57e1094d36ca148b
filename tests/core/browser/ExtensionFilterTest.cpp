#include <gtest/gtest.h>

#include "core/browser/ExtensionFilter.h"

namespace tarvo {
namespace {

struct ToggleCase {
  unsigned before;
  int command;
  unsigned after;
};

class FilterToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(FilterToggle, FollowsTheToggleRules) {
  EXPECT_EQ(ToggleExtensionFilter(GetParam().before, GetParam().command), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Commands, FilterToggle,
                         ::testing::Values(ToggleCase{1, 32772, 62},   // all off: every type on
                                           ToggleCase{62, 32772, 1},   // all on again: alone
                                           ToggleCase{2, 32772, 1},    // all on from one type
                                           ToggleCase{0, 32772, 1},    // all on from nothing
                                           ToggleCase{1, 32773, 2},    // a type on clears all
                                           ToggleCase{2, 32773, 0},    // the last type off: nothing shown
                                           ToggleCase{2, 32777, 34},   // a second type joins
                                           ToggleCase{62, 32776, 46},  // one type off, others stay
                                           ToggleCase{1, 32777, 32},   // TVO only
                                           ToggleCase{6, 12345, 6}));  // not a filter command

struct PredicateCase {
  unsigned filter;
  const char* name;
  bool passes;
};

class FilterPredicate : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(FilterPredicate, ComparesTheLastFourCharactersWithoutRegardToCase) {
  EXPECT_EQ(PassesExtensionFilter(GetParam().filter, GetParam().name), GetParam().passes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, FilterPredicate,
                         ::testing::Values(PredicateCase{1, "README", true}, PredicateCase{1, "x.txt", true},
                                           PredicateCase{2, "a.jwc", true}, PredicateCase{2, "A.JWC", true},
                                           PredicateCase{2, "a.Jwc", true}, PredicateCase{2, "a.jwc2", false},
                                           PredicateCase{2, "a.bak", false}, PredicateCase{2, ".jwc", true},
                                           PredicateCase{2, "jwc", false}, PredicateCase{32, "p.tvo", true},
                                           PredicateCase{32, "p.jwc", false}, PredicateCase{62, "x.txt", false},
                                           PredicateCase{62, "s.JWK", true}, PredicateCase{62, "d.dxf", true},
                                           PredicateCase{62, "b.BAK", true}, PredicateCase{0, "a.jwc", false},
                                           PredicateCase{4, "\xE5\x9B\xB3.jwk", true}));

TEST(BrowseFileKind, ContainersOpenAsDocumentsAndDrawingsInTheBrowseWindow) {
  EXPECT_EQ(BrowseFileKindOf("/d/plan.tvo"), BrowseFileKind::Container);
  EXPECT_EQ(BrowseFileKindOf("/d/PLAN.TVO"), BrowseFileKind::Container);
  for (const char* path : {"/d/a.jwc", "/d/a.JWK", "/d/a.dxf", "/d/a.bak"}) {
    EXPECT_EQ(BrowseFileKindOf(path), BrowseFileKind::Drawing) << path;
  }
  EXPECT_EQ(BrowseFileKindOf("/d/a.txt"), BrowseFileKind::Other);
  EXPECT_TRUE(IsPagedDrawing("/d/a.tvo"));
  EXPECT_TRUE(IsPagedDrawing("/d/a.jwk"));
  EXPECT_FALSE(IsPagedDrawing("/d/a.dxf")) << "listed, never paged";
}

}  // namespace
}  // namespace tarvo
