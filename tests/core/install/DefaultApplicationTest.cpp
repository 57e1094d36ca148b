/*
 * Checks two decisions about the program that opens a file type: whether a desktop entry found for
 * it is worth starting, and where that entry's file is looked for. Both functions get what they
 * need as arguments, the folder variables included, so the cases are plain tables and need no
 * desktop.
 */
#include <gtest/gtest.h>

#include "core/install/DefaultApplication.h"

namespace tarvo::desktop {
namespace {

TEST(DefaultApplication, OnlyAnotherProgramForATypeOfItsOwnIsStarted) {
  struct Case {
    const char* type;
    const char* id;
    bool starts;
  };
  for (const auto& [type, id, starts] : std::initializer_list<Case>{
           {"application/x-jwc-drawing", "jwcad-editor.desktop", true},
           {"application/x-jwc-drawing", "com.quorvik.Tarvo.desktop", false},  // this program
           {"application/x-jwc-drawing", "", false},                           // none
           {"application/octet-stream", "hexedit.desktop", false},             // a guess from the bytes being binary
           {"text/plain", "vim.desktop", true},
           {"", "vim.desktop", false},  // the type could not be told
       }) {
    EXPECT_EQ(StartsAnotherProgram(type, id), starts) << type << " / " << id;
  }
}

TEST(DefaultApplication, AnEntryIsSearchedInTheUsersFolderThenTheSystems) {
  // The user's data folder comes before the colon-separated system ones. Within a folder the plain
  // name comes before the one whose dash is read as a subfolder: kde-kate.desktop, then
  // kde/kate.desktop.
  EXPECT_EQ(DesktopEntryCandidates("kde-kate.desktop", "/home/u/data", "/opt/share:/usr/share", "/home/u"),
            (std::vector<std::string>{
                "/home/u/data/applications/kde-kate.desktop", "/home/u/data/applications/kde/kate.desktop",
                "/opt/share/applications/kde-kate.desktop", "/opt/share/applications/kde/kate.desktop",
                "/usr/share/applications/kde-kate.desktop", "/usr/share/applications/kde/kate.desktop"}));
  EXPECT_EQ(
      DesktopEntryCandidates("vim.desktop", "", "", "/home/u"),
      (std::vector<std::string>{"/home/u/.local/share/applications/vim.desktop",
                                "/usr/local/share/applications/vim.desktop", "/usr/share/applications/vim.desktop"}))
      << "the folders the desktop assumes when the variables are not set";
  // An empty id or one holding a slash gives no candidates, so joining it to a folder can't lead
  // out of applications.
  for (const char* id : {"", "../../bin/sh", "/usr/bin/sh"}) {
    EXPECT_TRUE(DesktopEntryCandidates(id, "/d", "/s", "/h").empty()) << id;
  }
}

}  // namespace
}  // namespace tarvo::desktop
