/*
 * Checks the text record of an installation, which lists the folders and files that were made so
 * they can be removed later. Paths are tidied when added, written one per line with special
 * characters escaped, and read back by a parser that turns down the whole text if one line is
 * wrong. That strictness matters because the paths it returns are meant for deletion.
 */
#include <gtest/gtest.h>

#include "core/install/InstallRecord.h"

namespace tarvo {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(InstallRecord, ReadsBackWhatItWrote) {
  InstallRecord record;
  record.AddFolder("/home/u/.local/opt/TARVO/");
  record.AddFolder("/home/u/.local/opt/TARVO/a\\b\nc d");
  record.AddFile(WrittenFileOf("/home/u/.local/opt/TARVO/tarvo", Bytes("program")));
  // The doubled slash and the /./ are taken out on adding, so one file can't be listed under two
  // spellings.
  record.AddFile(WrittenFileOf("/home/u/.local/opt//TARVO/./a\\b\nc d/図面.txt", Bytes("")));
  const std::optional<InstallRecord> read = InstallRecord::Parse(record.Text());
  ASSERT_TRUE(read) << record.Text();
  EXPECT_EQ(read->Folders(),
            (std::vector<std::string>{"/home/u/.local/opt/TARVO", "/home/u/.local/opt/TARVO/a\\b\nc d"}));
  ASSERT_EQ(read->Files().size(), 2u);
  EXPECT_EQ(read->Files()[0], WrittenFileOf("/home/u/.local/opt/TARVO/tarvo", Bytes("program")));
  EXPECT_EQ(read->Files()[1].path, "/home/u/.local/opt/TARVO/a\\b\nc d/図面.txt") << "kept without . or //";
  // The path holds a real line break before "c d"; if it reached the text unescaped, the parser
  // would see two lines.
  EXPECT_EQ(record.Text().find("\nc d"), std::string::npos) << "a line break in a path stays on its line";
}

TEST(InstallRecord, ALaterWriteOfAFileReplacesTheEarlierOne) {
  InstallRecord record;
  record.AddFile(WrittenFileOf("/d/tarvodf.txt", Bytes("")));
  record.AddFile(WrittenFileOf("/d/tarvodf.txt", Bytes("notes")));
  ASSERT_EQ(record.Files().size(), 1u);
  EXPECT_EQ(record.Files()[0], WrittenFileOf("/d/tarvodf.txt", Bytes("notes")));
  // Same path and same size, so nothing but the digest can differ.
  EXPECT_NE(WrittenFileOf("/d/a", Bytes("abc")), WrittenFileOf("/d/a", Bytes("abd"))) << "the digest tells them apart";
}

TEST(InstallRecord, RefusesWhatIsNotARecordOrNamesAPathOfAnotherKind) {
  const std::string head = "TARVO installation\n";
  // After the first two, which lack the header, the cases spoil one line after a good header:
  // relative or untidy paths, the root itself, a missing path, a size or digest that isn't a
  // number, a backslash with nothing after it, an unknown escape and an unknown word.
  for (const std::string& text : {
           std::string(""),
           std::string("folder /home/u\n"),
           head + "folder home/u\n",
           head + "folder /home/u/../etc\n",
           head + "folder /home/u/./x\n",
           head + "folder /home//u\n",
           head + "folder /\n",
           head + "file 3 abc\n",
           head + "file x abc /home/u/a\n",
           head + "file 3 xyz /home/u/a\n",
           head + "file 3 abc /home/u/a\\\n",
           head + "file 3 abc /home/u/a\\t\n",
           head + "remove /home/u\n",
       }) {
    EXPECT_FALSE(InstallRecord::Parse(text)) << text;
  }
  // The counterpart to the cases above: a blank line is skipped, and the short digest abc is
  // accepted because it is hexadecimal.
  EXPECT_TRUE(InstallRecord::Parse(head + "\nfolder /home/u\nfile 3 abc /home/u/a\n"));
}

}  // namespace
}  // namespace tarvo
