#include "platform/GsfCompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>

#include "core/model/LittleEndian.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {
namespace {

constexpr std::array<std::uint8_t, 8> kOleSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// A directory entry holds at most 31 UTF-16 units and a NUL; these four
// characters are not allowed in an element name.
constexpr std::size_t kMaxStreamNameLength = 31;
constexpr std::string_view kForbiddenNameCharacters = "/\\:!";

struct GObjectUnref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GsfPtr = std::unique_ptr<T, GObjectUnref>;

// libgsf reads the siblings that a damaged root directory entry names as
// entries of no folder and never frees them: every open of such a file loses
// their memory (123 bytes for one stream's entry). The root of a compound file
// has no siblings, so a file whose root names some is handed over from memory
// with those two links cleared; its folders and streams read as before.
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr std::size_t kLeftSibling = 0x44, kRightSibling = 0x48;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

// Where the root entry lies when it names a sibling; nothing otherwise (and
// for a header libgsf refuses anyway).
std::optional<std::uint64_t> RootWithSiblings(int fd, std::uint64_t fileSize) {
  std::array<std::uint8_t, kHeaderSize> header{};
  if (::pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) return std::nullopt;
  const unsigned shift = LoadLE<std::uint16_t>(header.data() + 0x1E);
  if (shift < 6 || shift > 30) return std::nullopt;
  const std::uint64_t sector = std::uint64_t{1} << shift;
  const std::uint64_t root = std::max<std::uint64_t>(kHeaderSize, sector) +
                             (std::uint64_t{LoadLE<std::uint32_t>(header.data() + 0x30)} << shift);
  std::array<std::uint8_t, kDirectoryEntrySize> entry{};
  if (root + entry.size() > fileSize ||
      ::pread(fd, entry.data(), entry.size(), static_cast<off_t>(root)) != static_cast<ssize_t>(entry.size())) {
    return std::nullopt;
  }
  if (LoadLE<std::uint32_t>(entry.data() + kLeftSibling) == kNoStream &&
      LoadLE<std::uint32_t>(entry.data() + kRightSibling) == kNoStream) {
    return std::nullopt;
  }
  return root;
}

// The whole file in memory with the root's sibling links cleared, as libgsf's
// input; null when memory or the read fails (problem says which).
GsfInput* WithoutRootSiblings(int fd, std::uint64_t fileSize, std::uint64_t root, FileProblem& problem) {
  auto* bytes = static_cast<guint8*>(g_try_malloc(static_cast<gsize>(fileSize)));
  if (bytes == nullptr) {
    problem = FileProblem::OutOfMemory;
    return nullptr;
  }
  for (std::uint64_t done = 0; done < fileSize;) {
    const ssize_t got = ::pread(fd, bytes + done, static_cast<std::size_t>(fileSize - done), static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      g_free(bytes);
      problem = FileProblem::Other;
      return nullptr;
    }
    done += static_cast<std::uint64_t>(got);
  }
  StoreLE<std::uint32_t>(bytes + root + kLeftSibling, kNoStream);
  StoreLE<std::uint32_t>(bytes + root + kRightSibling, kNoStream);
  return gsf_input_memory_new(bytes, static_cast<gsf_off_t>(fileSize), TRUE);  // frees bytes when it goes
}

// A compound file opened as every input is: without waiting, and only when
// it is a regular file.
struct OpenedInfile {
  GsfPtr<GsfInfile> infile;  // empty when the file cannot be opened or its structure is broken
  std::uint64_t fileSize = 0;
  FileProblem problem = FileProblem::None;  // why it could not be opened
};

OpenedInfile OpenInfile(const std::string& path) {
  OpenedInfile opened;
  RegularFile file = OpenRegularFile(path);
  opened.problem = file.problem;
  if (file.problem != FileProblem::None) return opened;
  opened.fileSize = file.size;
  GError* error = nullptr;
  if (const auto root = RootWithSiblings(file.fd.Get(), file.size)) {
    GsfPtr<GsfInput> input(WithoutRootSiblings(file.fd.Get(), file.size, *root, opened.problem));
    if (input) opened.infile.reset(gsf_infile_msole_new(input.get(), &error));
    g_clear_error(&error);
    return opened;
  }
  std::FILE* stream = ::fdopen(file.fd.Get(), "rb");
  if (stream == nullptr) {
    opened.problem = FileProblem::OutOfMemory;
    return opened;
  }
  file.fd.Release();  // the stream owns it now, and libgsf the stream
  GsfPtr<GsfInput> input(gsf_input_stdio_new_FILE(path.c_str(), stream, FALSE));
  if (!input) {
    std::fclose(stream);
    opened.problem = FileProblem::Other;
    return opened;
  }
  opened.infile.reset(gsf_infile_msole_new(input.get(), &error));  // takes its own reference
  g_clear_error(&error);
  return opened;
}

bool IsStorage(GsfInput* element) {
  return GSF_IS_INFILE(element) && gsf_infile_num_children(GSF_INFILE(element)) >= 0;
}

// ASCII names only: the names containers use, and a length that is then the
// UTF-16 length too.
bool IsValidStreamName(const std::string& name) {
  if (name.empty() || name.size() > kMaxStreamNameLength) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u >= 0x80 || kForbiddenNameCharacters.find(c) != std::string_view::npos;
  });
}

// The whole compound file in memory, or nothing when libgsf refuses.
std::optional<std::vector<std::uint8_t>> BuildCompoundFile(const std::string& streamName,
                                                           std::span<const std::uint8_t> bytes,
                                                           const ClassId& rootClassId) {
  GsfPtr<GsfOutput> sink(gsf_output_memory_new());
  GsfPtr<GsfOutfile> outfile(gsf_outfile_msole_new(sink.get()));
  if (!outfile || !gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(outfile.get()), rootClassId.data())) {
    return std::nullopt;
  }
  GsfPtr<GsfOutput> stream(gsf_outfile_new_child(outfile.get(), streamName.c_str(), FALSE));
  if (!stream) return std::nullopt;
  const bool streamWritten =
      (bytes.empty() || gsf_output_write(stream.get(), bytes.size(), bytes.data())) && gsf_output_close(stream.get());
  if (!gsf_output_close(GSF_OUTPUT(outfile.get())) || !streamWritten) return std::nullopt;

  const gsf_off_t size = gsf_output_size(sink.get());
  const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
  if (size <= 0 || data == nullptr) return std::nullopt;
  return std::vector<std::uint8_t>(data, data + size);
}

// libgsf reports each inconsistency of a damaged file on standard error in
// its own words ("ole_seek_block: assertion ... failed"); the file's reader
// says once that the container is damaged instead.
void QuietLibraryReport(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

GsfCompoundFile::GsfCompoundFile() {
  static std::once_flag gsfInitialised;
  std::call_once(gsfInitialised, [] {
    gsf_init();
    g_log_set_handler("libgsf:msole", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                      QuietLibraryReport, nullptr);
  });
}

bool GsfCompoundFile::IsCompoundFile(const std::string& path) {
  const RegularFile file = OpenRegularFile(path);
  if (file.problem != FileProblem::None) return false;
  std::array<std::uint8_t, kOleSignature.size()> head{};
  return ::pread(file.fd.Get(), head.data(), head.size(), 0) == static_cast<ssize_t>(head.size()) &&
         head == kOleSignature;
}

StreamRead GsfCompoundFile::ReadStream(const std::string& path, const std::string& streamName) {
  using Status = StreamRead::Status;
  const OpenedInfile opened = OpenInfile(path);
  if (opened.problem != FileProblem::None) return {Status::CannotOpen, opened.problem, {}};
  if (!opened.infile) return {Status::Damaged, FileProblem::None, {}};
  const GsfPtr<GsfInput> stream(gsf_infile_child_by_name(opened.infile.get(), streamName.c_str()));
  if (!stream || IsStorage(stream.get())) return {Status::NoSuchStream, FileProblem::None, {}};

  // A damaged directory entry can claim any size: no stream is longer than
  // the file that holds it.
  const gsf_off_t size = gsf_input_size(stream.get());
  if (size < 0 || static_cast<std::uint64_t>(size) > opened.fileSize) return {Status::Damaged, FileProblem::None, {}};

  StreamRead read{Status::Ok, FileProblem::None, std::vector<std::uint8_t>(static_cast<std::size_t>(size))};
  if (!read.bytes.empty() && gsf_input_read(stream.get(), read.bytes.size(), read.bytes.data()) == nullptr) {
    return {Status::Damaged, FileProblem::None, {}};
  }
  return read;
}

WriteResult GsfCompoundFile::WriteSingleStream(const std::string& path, const std::string& streamName,
                                               std::span<const std::uint8_t> bytes, const ClassId& rootClassId,
                                               const WriteRequest& request) {
  if (!IsValidStreamName(streamName)) return {FileProblem::Other, "invalid stream name"};
  const auto compoundFile = BuildCompoundFile(streamName, bytes, rootClassId);
  if (!compoundFile) return {FileProblem::Other, "the compound file could not be built"};
  return WriteFileSafely(path, *compoundFile, request);
}

std::optional<ClassId> GsfCompoundFile::ReadRootClassId(const std::string& path) {
  const OpenedInfile opened = OpenInfile(path);
  if (!opened.infile) return std::nullopt;
  ClassId id{};
  if (!gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(opened.infile.get()), id.data())) return std::nullopt;
  return id;
}

}  // namespace tarvo
