#include "platform/GsfCompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>

#include "core/document/SafeFileWrite.h"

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

GsfPtr<GsfInfile> OpenInfile(const std::string& path) {
  GError* error = nullptr;
  GsfPtr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &error));
  g_clear_error(&error);
  if (!input) return nullptr;
  GsfPtr<GsfInfile> infile(gsf_infile_msole_new(input.get(), &error));  // takes its own reference
  g_clear_error(&error);
  return infile;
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

}  // namespace

GsfCompoundFile::GsfCompoundFile() {
  static std::once_flag gsfInitialised;
  std::call_once(gsfInitialised, gsf_init);
}

bool GsfCompoundFile::IsCompoundFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<char, kOleSignature.size()> head{};
  if (!file.read(head.data(), head.size())) return false;
  return std::equal(head.begin(), head.end(), kOleSignature.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

std::optional<std::vector<std::uint8_t>> GsfCompoundFile::ReadStream(const std::string& path,
                                                                     const std::string& streamName) {
  const GsfPtr<GsfInfile> infile = OpenInfile(path);
  if (!infile) return std::nullopt;
  const GsfPtr<GsfInput> stream(gsf_infile_child_by_name(infile.get(), streamName.c_str()));
  if (!stream || IsStorage(stream.get())) return std::nullopt;

  // A damaged directory entry can claim any size: no stream is longer than
  // the file that holds it.
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
  const gsf_off_t size = gsf_input_size(stream.get());
  if (ec || size < 0 || static_cast<std::uintmax_t>(size) > fileSize) return std::nullopt;

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!bytes.empty() && gsf_input_read(stream.get(), bytes.size(), bytes.data()) == nullptr) return std::nullopt;
  return bytes;
}

bool GsfCompoundFile::WriteSingleStream(const std::string& path, const std::string& streamName,
                                        std::span<const std::uint8_t> bytes, const ClassId& rootClassId) {
  if (!IsValidStreamName(streamName)) return false;
  const auto compoundFile = BuildCompoundFile(streamName, bytes, rootClassId);
  if (!compoundFile) return false;

  return WriteFileSafely(path, *compoundFile);
}

std::optional<ClassId> GsfCompoundFile::ReadRootClassId(const std::string& path) {
  const GsfPtr<GsfInfile> infile = OpenInfile(path);
  if (!infile) return std::nullopt;
  ClassId id{};
  if (!gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(infile.get()), id.data())) return std::nullopt;
  return id;
}

}  // namespace tarvo
