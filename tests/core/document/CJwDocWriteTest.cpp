#include <gtest/gtest.h>

#include "core/document/DocumentServerClassId.h"
#include "core/document/JwcReader.h"
#include "core/model/LittleEndian.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::BuildDrawing;
using fixtures::DocumentHarness;

std::vector<std::uint8_t> Drawing(bool extended) {
  fixtures::DrawingFields s;
  s.extended = extended;
  s.title = "T";
  s.entities.lines = {{1, 2, 3, 4, 5, 6, 7}};
  s.entities.texts = {{0, 0, 1, 0, "abc"}};
  return BuildDrawing(s);
}

TEST(CJwDocWrite, ContainerReadsBackWithIdenticalJwcBytes) {
  for (bool extended : {false, true}) {
    const auto original = Drawing(extended);
    DocumentHarness h;
    ASSERT_TRUE(h.Load(original, "src.jwc"));
    const auto path = (h.folder / "out.tvo").string();
    ASSERT_TRUE(h.doc->OnSaveDocument(path).Written());
    const auto& stored = h.compoundFiles.files.at(path);
    EXPECT_EQ(stored.streamName, "Contents");
    EXPECT_EQ(stored.classId, kDocumentServerClassId);

    DocumentHarness again;
    again.compoundFiles.files[path] = stored;
    ASSERT_TRUE(again.doc->OnOpenDocument(path));
    EXPECT_TRUE(again.doc->Drawing().IsContainer());
    EXPECT_EQ(again.doc->Drawing().PlainJwcBytes(), original) << extended;
  }
}

TEST(CJwDocWrite, ContainerHeaderFields) {
  DocumentHarness h;
  const auto original = Drawing(false);
  ASSERT_TRUE(h.Load(original, "src.jwc"));
  const auto stream = h.doc->ContainerStreamBytes();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.data()), 31),
            std::string("TARVO(c)_KeyCode1998..........\0", 31));
  EXPECT_EQ(LoadLE<std::int32_t>(stream.data() + 32), 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.data() + 36)), h.doc->Shell().SourcePath());
  EXPECT_EQ(LoadLE<std::int32_t>(stream.data() + 296), 2389);
  EXPECT_EQ(LoadLE<std::int32_t>(stream.data() + 300), static_cast<std::int32_t>(original.size() - 2389));
  EXPECT_EQ(LoadLE<std::int32_t>(stream.data() + 304), 768);
  EXPECT_EQ(stream.size(), 308 + original.size() + 768 + 4);
  EXPECT_EQ(LoadLE<std::uint32_t>(stream.data() + stream.size() - 4), 0u);
}

TEST(CJwDocWrite, ContainerKeepsThePathItCameFromAndTheCurrentState) {
  fixtures::ContainerFields c;
  c.path = "C:\\old\\first.jwc";
  DocumentHarness h;
  ASSERT_TRUE(h.doc->OnOpenDocument(h.File("a.tvo", fixtures::BuildContainerStream(Drawing(false), c))));
  h.doc->Display().OutZoom = 1.5;
  const auto stream = h.doc->ContainerStreamBytes();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.data() + 36)), c.path);
  MemoryByteSource source(stream);
  const auto read = ReadJwcStream(source);
  ASSERT_EQ(read.status, JwcReadStatus::Ok);
  EXPECT_DOUBLE_EQ(LoadLE<double>(read.displayState.data() + 16), 1.5);
}

TEST(CJwDocWrite, LongPathIsCutInsideItsFieldWithoutSplittingACharacter) {
  DocumentHarness h;
  // A path whose double-byte character would straddle byte 259, where the
  // field's terminating NUL must stay.
  const std::string folder = (h.folder / std::string(200, 'a')).string();
  std::filesystem::create_directories(folder);
  const std::size_t pad = 258 - (folder.size() + 1);
  const std::string path = folder + "/" + std::string(pad, 'b') + "\x93\xfa.jwc";
  fixtures::WriteBytes(path, Drawing(false));
  ASSERT_TRUE(h.doc->LoadFile(path));
  const auto stream = h.doc->ContainerStreamBytes();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.data() + 36)), path.substr(0, 258));
  EXPECT_EQ(stream[36 + 259], 0);
}

TEST(CJwDocWrite, NothingIsSavedWithoutADrawing) {
  DocumentHarness h;
  EXPECT_FALSE(h.doc->OnSaveDocument((h.folder / "x.tvo").string()).Written());
  EXPECT_TRUE(h.compoundFiles.files.empty());
}

}  // namespace
}  // namespace tarvo
