#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/shell/ActiveDocumentCommand.h"

namespace tarvo {
namespace {

using namespace commands;

struct Case {
  int id;
  ActiveDocumentCommand kind;
};

class ActiveDocumentCommandTest : public ::testing::TestWithParam<Case> {};

TEST_P(ActiveDocumentCommandTest, SortsTheCommandByWhatItActsOn) {
  EXPECT_EQ(ActiveDocumentCommandOf(GetParam().id), GetParam().kind) << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ActiveDocumentCommandTest,
    ::testing::Values(Case{kEditCopy, ActiveDocumentCommand::Copy}, Case{kPrint, ActiveDocumentCommand::ViewPrint},
                      Case{kReleaseCommandBar, ActiveDocumentCommand::ViewPrint},
                      Case{kFilePrintPreview, ActiveDocumentCommand::ViewPrint},
                      Case{kZoomWholePaper, ActiveDocumentCommand::Zoom},
                      Case{kDrawProperties, ActiveDocumentCommand::DrawProperties},
                      // The set slots, first and last, and either side of them.
                      Case{kDrawPropertySetFirst, ActiveDocumentCommand::PropertySet},
                      Case{kDrawPropertySetFirst + kDrawPropertySetCount - 1, ActiveDocumentCommand::PropertySet},
                      Case{kDrawPropertySetFirst - 1, ActiveDocumentCommand::None},
                      Case{kDrawPropertySetFirst + kDrawPropertySetCount, ActiveDocumentCommand::None},
                      Case{kFileOpen, ActiveDocumentCommand::None}));

}  // namespace
}  // namespace tarvo
