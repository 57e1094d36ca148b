/*
 * Checks which of its two paths a shell document gives for the caption, and what clearing it
 * leaves behind. A browse document uses the source path, while an ordinary one prefers the path
 * name and falls back to the source path when that is empty.
 */
#include <gtest/gtest.h>

#include "core/model/ShellDocument.h"

namespace tarvo {
namespace {

TEST(ShellDocument, TheCaptionNamesTheFileTheWindowShows) {
  struct Case {
    bool browse;
    const char* pathName;
    const char* sourcePath;
    const char* expected;
  };
  const Case cases[] = {
      {true, "/a/opened.tvo", "/a/loaded.jwc", "/a/loaded.jwc"},  // a browse window shows what it loaded
      {false, "/a/opened.tvo", "/a/loaded.jwc", "/a/opened.tvo"},
      {false, "", "/a/loaded.jwc", "/a/loaded.jwc"},  // never opened by the framework
      {true, "", "", ""},
  };
  for (const Case& c : cases) {
    ShellDocument shell(c.browse);
    shell.SetPathName(c.pathName);
    shell.SetSourcePath(c.sourcePath);
    EXPECT_EQ(shell.CaptionPath(), c.expected) << c.browse << ' ' << c.pathName;
  }
}

TEST(ShellDocument, ClearingForgetsTheLoadedFileButNotWhereItWasOpened) {
  ShellDocument shell(false);
  shell.SetPathName("/a/opened.tvo");
  shell.SetSourcePath("/a/loaded.jwc");
  shell.SetModified(true);
  shell.Cleared();
  EXPECT_EQ(shell.SourcePath(), "");
  EXPECT_EQ(shell.PathName(), "/a/opened.tvo");
  // Clearing leaves the modified mark as it was, so a caller that wants it reset has to do so
  // itself.
  EXPECT_TRUE(shell.IsModified());
  EXPECT_FALSE(shell.IsBrowseDocument());
}

}  // namespace
}  // namespace tarvo
