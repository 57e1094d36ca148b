#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/document/DocumentServerClassId.h"
#include "core/model/LittleEndian.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/GsfCompoundFile.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Any class id will do; its fields are distinct so that a swapped byte order shows.
constexpr ClassId kClassId{0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A, 0xF0, 0xDE,
                           0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const std::string kContents = "Contents";
const std::string kDebianPython = "/usr/bin/python3";

std::vector<std::uint8_t> ContainerWithLines(std::size_t lineCount) {
  fixtures::DrawingFields described;
  for (std::size_t i = 0; i < lineCount; ++i) {
    described.entities.lines.push_back({0, static_cast<float>(i), 100, static_cast<float>(i)});
  }
  return fixtures::BuildContainerStream(fixtures::BuildDrawing(described));
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string hex;
  for (const std::uint8_t b : bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", b);
    hex += pair;
  }
  return hex;
}

// What a command prints on its standard output, and its exit status.
std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, output};
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  return {pclose(pipe), output};
}

class GsfCompoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string PathOf(const std::string& name) const { return fs::path(dir_.path().toStdString()) / name; }
  // The "Contents" stream when it reads whole.
  std::optional<std::vector<std::uint8_t>> Contents(const std::string& path) {
    StreamRead read = compound_.ReadStream(path, kContents);
    if (read.status != StreamRead::Status::Ok) return std::nullopt;
    return std::move(read.bytes);
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path().toStdString())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  QTemporaryDir dir_;
  GsfCompoundFile compound_;
};

// Streams below 4096 bytes live in the mini stream, larger ones in sectors
// of their own: both layouts, and an empty stream.
class GsfRoundTripTest : public GsfCompoundFileTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(GsfRoundTripTest, StreamAndClassIdReadBack) {
  const std::vector<std::uint8_t> contents =
      GetParam() == 0 ? std::vector<std::uint8_t>{} : ContainerWithLines(GetParam());
  const std::string path = PathOf("plan.tvo");
  ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, contents, kClassId).Written());

  EXPECT_TRUE(compound_.IsCompoundFile(path));
  EXPECT_EQ(Contents(path), contents);
  EXPECT_EQ(compound_.ReadRootClassId(path), kClassId);
  EXPECT_EQ(compound_.ReadStream(path, "Other").status, StreamRead::Status::NoSuchStream);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plan.tvo"}) << "a temporary file was left behind";
  // The file type's content rule finds the stream's first bytes in the first
  // sector after the header, in the mini stream as in sectors of its own.
  const std::vector<std::uint8_t> file = ReadFile(path);
  const std::size_t head = std::min<std::size_t>(contents.size(), 64);
  ASSERT_GE(file.size(), 512 + head);
  EXPECT_TRUE(std::equal(contents.begin(), contents.begin() + head, file.begin() + 512));
}

INSTANTIATE_TEST_SUITE_P(StreamSizes, GsfRoundTripTest, ::testing::Values(0, 3, 2000));

TEST_F(GsfCompoundFileTest, RewritingReplacesTheWholeFile) {
  const std::string path = PathOf("plan.tvo");
  ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, ContainerWithLines(2000), kClassId).Written());
  const std::vector<std::uint8_t> smaller = ContainerWithLines(1);
  ClassId otherId = kClassId;
  otherId[0] ^= 0xFF;
  ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, smaller, otherId).Written());

  EXPECT_EQ(Contents(path), smaller);
  EXPECT_EQ(compound_.ReadRootClassId(path), otherId);
  EXPECT_LT(fs::file_size(path), 2000u * 22) << "the old, longer file was not replaced";
}

TEST_F(GsfCompoundFileTest, RefusedWriteLeavesTheOldFileWhole) {
  const std::string path = PathOf("plan.tvo");
  ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, ContainerWithLines(3), kClassId).Written());
  const std::vector<std::uint8_t> before = ReadFile(path);

  for (const std::string& badName : std::vector<std::string>{"", "a/b", "x\\y", "n:m", "bang!", std::string(32, 'L')}) {
    EXPECT_FALSE(compound_.WriteSingleStream(path, badName, ContainerWithLines(1), kClassId).Written()) << badName;
  }
  EXPECT_EQ(compound_.WriteSingleStream(PathOf("missing-folder/plan.tvo"), kContents, before, kClassId).problem,
            FileProblem::Missing);

  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plan.tvo"});
}

TEST_F(GsfCompoundFileTest, PlainFilesAndMissingFilesAreNotCompoundFiles) {
  const std::string plain = PathOf("plan.jwc");
  fixtures::WriteBytes(plain, fixtures::BuildDrawing({}));
  const std::string signatureOnly = PathOf("head.tvo");
  fixtures::WriteBytes(signatureOnly, {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A});  // one byte short

  const std::string fifo = PathOf("fifo.tvo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);  // opening it for reading would wait for a writer
  struct Case {
    std::string path;
    StreamRead::Status status;
    FileProblem problem;
  };
  for (const Case& c : {Case{plain, StreamRead::Status::Damaged, FileProblem::None},
                        Case{signatureOnly, StreamRead::Status::Damaged, FileProblem::None},
                        Case{PathOf("absent.tvo"), StreamRead::Status::CannotOpen, FileProblem::Missing},
                        Case{dir_.path().toStdString(), StreamRead::Status::CannotOpen, FileProblem::NotRegularFile},
                        Case{fifo, StreamRead::Status::CannotOpen, FileProblem::NotRegularFile}}) {
    EXPECT_FALSE(compound_.IsCompoundFile(c.path)) << c.path;
    const StreamRead read = compound_.ReadStream(c.path, kContents);
    EXPECT_EQ(read.status, c.status) << c.path;
    EXPECT_EQ(read.problem, c.problem) << c.path;
    EXPECT_EQ(compound_.ReadRootClassId(c.path), std::nullopt) << c.path;
  }
}

// The root directory entry of a written file, and the offset of its left and
// right sibling links; the root of a compound file has no siblings.
std::size_t RootEntry(const std::vector<std::uint8_t>& bytes) {
  const unsigned shift = LoadLE<std::uint16_t>(bytes.data() + 0x1E);
  return std::max<std::size_t>(512, std::size_t{1} << shift) +
         (std::size_t{LoadLE<std::uint32_t>(bytes.data() + 0x30)} << shift);
}

// A root that names its own child "Contents" (entry 1) as a sibling: libgsf
// would read that entry apart from any folder, lose it on every open and miss
// the stream. The stream reads as the file holds it.
class GsfRootSiblingTest : public GsfCompoundFileTest,
                           public ::testing::WithParamInterface<std::pair<std::size_t, std::uint32_t>> {};

TEST_P(GsfRootSiblingTest, TheStreamStillReads) {
  const std::string path = PathOf("sibling.tvo");
  for (const std::size_t lines : {3u, 2000u}) {  // the mini stream, and sectors of their own
    const std::vector<std::uint8_t> contents = ContainerWithLines(lines);
    ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, contents, kClassId).Written());
    std::vector<std::uint8_t> bytes = ReadFile(path);
    const auto [link, entry] = GetParam();
    StoreLE<std::uint32_t>(bytes.data() + RootEntry(bytes) + link, entry);
    fixtures::WriteBytes(path, bytes);
    EXPECT_EQ(Contents(path), contents) << lines;
    EXPECT_EQ(compound_.ReadRootClassId(path), kClassId) << lines;
  }
}

INSTANTIATE_TEST_SUITE_P(Links, GsfRootSiblingTest,
                         ::testing::Values(std::pair<std::size_t, std::uint32_t>{0x44, 1},
                                           std::pair<std::size_t, std::uint32_t>{0x48, 1}));

// One way of damaging a written file, in place.
struct Damage {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> apply;
  // libgsf drops a directory entry that claims more than the file holds, so
  // the stream is then missing rather than unreadable.
  StreamRead::Status read = StreamRead::Status::Damaged;
};

void Truncate(std::vector<std::uint8_t>& bytes, std::size_t length) { bytes.resize(length); }

// Header fields of a compound file: 0x1E sector shift, 0x30 first directory
// sector, 0x4C the first sector of the allocation table.
void PatchHeader(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  StoreLE<std::uint32_t>(bytes.data() + offset, value);
}

// The stream size of the "Contents" directory entry lies 0x78 bytes into it.
void ClaimStreamSize(std::vector<std::uint8_t>& bytes, std::uint32_t size) {
  const std::string name("C\0o\0n\0t\0e\0n\0t\0s\0", 16);
  const auto entry = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(entry, bytes.end());
  StoreLE<std::uint32_t>(&*entry + 0x78, size);
}

class GsfDamageTest : public GsfCompoundFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(GsfDamageTest, RefusedWithoutCrash) {
  const std::string path = PathOf("damaged.tvo");
  ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, ContainerWithLines(2000), kClassId).Written());
  std::vector<std::uint8_t> bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 0x8000u);
  GetParam().apply(bytes);
  fixtures::WriteBytes(path, bytes);

  const StreamRead read = compound_.ReadStream(path, kContents);
  EXPECT_EQ(read.status, GetParam().read);
  EXPECT_TRUE(read.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, GsfDamageTest,
    ::testing::Values(Damage{"SignatureOnly", [](auto& b) { Truncate(b, 8); }},
                      Damage{"HeaderOnly", [](auto& b) { Truncate(b, 512); }},
                      Damage{"HalfTheFile", [](auto& b) { Truncate(b, b.size() / 2); }},
                      Damage{"ImpossibleSectorShift", [](auto& b) { PatchHeader(b, 0x1E, 0x0040); }},
                      Damage{"DirectoryBeyondTheEnd", [](auto& b) { PatchHeader(b, 0x30, 0x7FFFFF); }},
                      Damage{"AllocationTableBeyondTheEnd", [](auto& b) { PatchHeader(b, 0x4C, 0x7FFFFF); }},
                      Damage{"StreamLongerThanTheFile", [](auto& b) { ClaimStreamSize(b, 0x7FFFFFF0); },
                             StreamRead::Status::NoSuchStream},
                      Damage{"StreamJustBeyondTheFile", [](auto& b) { ClaimStreamSize(b, b.size() + 1); },
                             StreamRead::Status::NoSuchStream}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GsfCompoundFileTest, WrittenFileReadsInOlefile) {
  // Debian's interpreter: python3-olefile installs the module for it.
  if (RunCommand(kDebianPython + " -c 'import olefile' 2>/dev/null").first != 0) {
    GTEST_SKIP() << "python3-olefile is not installed";
  }
  const std::vector<std::uint8_t> contents = ContainerWithLines(200);
  const std::string path = PathOf("plan.tvo");
  ASSERT_TRUE(compound_.WriteSingleStream(path, kContents, contents, kDocumentServerClassId).Written());
  // olefile prints a class id as its registry text without the braces.
  const std::string classIdText(kDocumentServerClassIdText + 1, sizeof kDocumentServerClassIdText - 3);

  const auto [status, output] = RunCommand(kDebianPython +
                                           " -c 'import sys, olefile\n"
                                           "ole = olefile.OleFileIO(sys.argv[1])\n"
                                           "print(ole.root.clsid)\n"
                                           "print(ole.listdir())\n"
                                           "print(ole.openstream(\"Contents\").read().hex())' '" +
                                           path + "'");
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output, classIdText + "\n[['Contents']]\n" + Hex(contents) + "\n");
}

}  // namespace
}  // namespace tarvo
