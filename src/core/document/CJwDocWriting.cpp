// Writing a drawing document's container stream: the JWC data byte for byte
// plus the display state.
#include <cstring>

#include "core/document/CJwDoc.h"
#include "core/document/DisplayStateBytes.h"
#include "core/document/DocumentServerClassId.h"
#include "core/model/LittleEndian.h"
#include "core/model/ShiftJis.h"

namespace tarvo {

std::string CJwDoc::StoredContainerPath() const {
  if (drawing_.IsContainer()) return drawing_.ContainerPath();
  const std::string& path = !shell_.SourcePath().empty() ? shell_.SourcePath() : shell_.PathName();
  return env_.codec->FromUtf8(path);
}

std::vector<std::uint8_t> CJwDoc::ContainerStreamBytes() const {
  std::vector<std::uint8_t> bytes(jwc::kContainerHeaderLength, 0);
  std::memcpy(bytes.data(), jwc::kContainerSignature.data(), jwc::kContainerSignature.size());
  StoreLE<std::int32_t>(bytes.data() + jwc::kContainerVersionOffset, jwc::kContainerVersion);
  // The path keeps its terminating NUL inside the field, never splitting a character.
  const std::string path = StoredContainerPath();
  const std::string_view kept = CutShiftJis(path, jwc::kContainerPathLength - 1);
  std::memcpy(bytes.data() + jwc::kContainerPathOffset, kept.data(), kept.size());
  StoreLE<std::int32_t>(bytes.data() + jwc::kContainerHeaderLengthOffset,
                        static_cast<std::int32_t>(drawing_.JwcHeaderLength()));
  StoreLE<std::int32_t>(bytes.data() + jwc::kContainerEntityLengthOffset,
                        static_cast<std::int32_t>(drawing_.EntityArea().size()));
  StoreLE<std::int32_t>(bytes.data() + jwc::kContainerStateLengthOffset,
                        static_cast<std::int32_t>(jwc::kDisplayStateLength));
  const std::vector<std::uint8_t> jwcBytes = drawing_.PlainJwcBytes();
  bytes.insert(bytes.end(), jwcBytes.begin(), jwcBytes.end());
  const DisplayStateBytes state = EncodeDisplayState(display_);
  bytes.insert(bytes.end(), state.begin(), state.end());
  bytes.resize(bytes.size() + 4, 0);  // no embedded items
  return bytes;
}

WriteResult CJwDoc::OnSaveDocument(const std::string& path, const WriteRequest& request) {
  if (!isLoaded_) return {FileProblem::Other, "no drawing to write"};
  const std::vector<std::uint8_t> stream = ContainerStreamBytes();
  WriteResult result = env_.compoundFiles->WriteSingleStream(path, "Contents", stream, kDocumentServerClassId, request);
  if (result.Written()) shell_.SetModified(false);
  return result;
}

}  // namespace tarvo
