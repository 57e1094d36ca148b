#include "core/browser/PngText.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarvo {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderChunkEnd = 8 + 4 + 4 + 13 + 4;  // the signature and the IHDR chunk

std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t ReadBig(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBig(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig(out, Crc(std::span(out).subspan(typeAt)));
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Latin1ToUtf8(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b < 0x80) {
      text.push_back(static_cast<char>(b));
    } else {
      text.push_back(static_cast<char>(0xC0 | (b >> 6)));
      text.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return text;
}

std::string AsString(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// A tEXt chunk: key, a zero, the Latin-1 value.
std::optional<PngText> TextChunk(std::span<const std::uint8_t> data) {
  const auto zero = std::find(data.begin(), data.end(), 0);
  if (zero == data.end()) return std::nullopt;
  const auto keyLength = static_cast<std::size_t>(zero - data.begin());
  return PngText{AsString(data.first(keyLength)), Latin1ToUtf8(data.subspan(keyLength + 1))};
}

// An iTXt chunk: key, a zero, the compression flag and method, the language
// tag and the translated key each ended by a zero, the UTF-8 value.
std::optional<PngText> InternationalTextChunk(std::span<const std::uint8_t> data) {
  auto zero = std::find(data.begin(), data.end(), 0);
  if (zero == data.end() || data.end() - zero < 3 || zero[1] != 0) return std::nullopt;  // compressed
  PngText text{AsString(data.first(static_cast<std::size_t>(zero - data.begin()))), {}};
  auto at = zero + 3;
  for (int field = 0; field < 2; ++field) {
    at = std::find(at, data.end(), 0);
    if (at == data.end()) return std::nullopt;
    ++at;
  }
  text.value = AsString(data.subspan(static_cast<std::size_t>(at - data.begin())));
  return text;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

}  // namespace

std::optional<std::vector<PngText>> ReadPngText(std::span<const std::uint8_t> png) {
  if (png.size() < kHeaderChunkEnd || !std::equal(kSignature.begin(), kSignature.end(), png.begin())) {
    return std::nullopt;
  }
  std::vector<PngText> texts;
  std::size_t at = kSignature.size();
  bool first = true;
  while (png.size() - at >= 12) {
    const std::uint32_t length = ReadBig(png, at);
    if (length > png.size() - at - 12) return std::nullopt;
    const auto typed = png.subspan(at + 4, 4 + length);
    if (Crc(typed) != ReadBig(png, at + 8 + length)) return std::nullopt;
    const std::string type = AsString(typed.first(4));
    const auto data = typed.subspan(4);
    if (first != (type == "IHDR")) return std::nullopt;
    first = false;
    if (type == "IEND") return texts;
    std::optional<PngText> text;
    if (type == "tEXt") text = TextChunk(data);
    if (type == "iTXt") text = InternationalTextChunk(data);
    if (text) texts.push_back(std::move(*text));
    at += 12 + length;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> WithPngText(std::span<const std::uint8_t> png, const std::vector<PngText>& texts) {
  if (png.size() < kHeaderChunkEnd || !std::equal(kSignature.begin(), kSignature.end(), png.begin()) ||
      std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
    return {};
  }
  std::vector<std::uint8_t> out(png.begin(), png.begin() + kHeaderChunkEnd);
  for (const PngText& text : texts) {
    std::vector<std::uint8_t> data(text.key.begin(), text.key.end());
    data.push_back(0);
    if (IsAscii(text.value)) {
      data.insert(data.end(), text.value.begin(), text.value.end());
      PutChunk(out, "tEXt", data);
    } else {
      data.insert(data.end(), {0, 0, 0, 0});  // not compressed, no language, no translated key
      data.insert(data.end(), text.value.begin(), text.value.end());
      PutChunk(out, "iTXt", data);
    }
  }
  out.insert(out.end(), png.begin() + kHeaderChunkEnd, png.end());
  return out;
}

std::vector<std::uint8_t> OnePixelPng() {
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  // 1 x 1, 8-bit RGBA.
  const std::uint8_t header[] = {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0};
  PutChunk(out, "IHDR", header);
  // The row (no filter, one transparent pixel) in one stored zlib block.
  const std::uint8_t row[] = {0, 0, 0, 0, 0};
  std::vector<std::uint8_t> stream = {0x78, 0x01, 0x01, 5, 0, 0xFA, 0xFF};
  stream.insert(stream.end(), std::begin(row), std::end(row));
  PutBig(stream, Adler32(row));
  PutChunk(out, "IDAT", stream);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace tarvo
