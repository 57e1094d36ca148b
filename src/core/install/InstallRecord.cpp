#include "core/install/InstallRecord.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/install/ContentDigest.h"

namespace tarvo {
namespace {

constexpr std::string_view kHeader = "TARVO installation";
constexpr std::string_view kFolder = "folder ";
constexpr std::string_view kFile = "file ";

std::string Escaped(const std::string& path) {
  std::string text;
  for (const char c : path) {
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else {
      text += c;
    }
  }
  return text;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string path;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      path += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    if (text[i] == '\\') {
      path += '\\';
    } else if (text[i] == 'n') {
      path += '\n';
    } else {
      return std::nullopt;
    }
  }
  return path;
}

// An absolute path whose every part names a file or folder.
bool IsPlainAbsolute(const std::string& path) {
  if (path.size() < 2 || path.front() != '/') return false;
  std::size_t start = 1;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> PathOf(std::string_view text) {
  std::optional<std::string> path = Unescaped(text);
  if (!path || !IsPlainAbsolute(*path)) return std::nullopt;
  return path;
}

template <typename Number>
std::optional<Number> NumberOf(std::string_view text, int base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// "SIZE DIGEST PATH"
std::optional<WrittenFile> FileOf(std::string_view text) {
  const std::size_t first = text.find(' ');
  const std::size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto size = NumberOf<std::uint64_t>(text.substr(0, first), 10);
  const auto digest = NumberOf<std::uint64_t>(text.substr(first + 1, second - first - 1), 16);
  auto path = PathOf(text.substr(second + 1));
  if (!size || !digest || !path) return std::nullopt;
  return WrittenFile{std::move(*path), *size, *digest};
}

// Without "." and ".." parts, doubled separators or a trailing one.
std::string Normal(const std::string& path) {
  std::string normal = std::filesystem::path(path).lexically_normal().string();
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

}  // namespace

WrittenFile WrittenFileOf(const std::string& path, std::span<const std::uint8_t> bytes) {
  return {path, bytes.size(), ContentDigest(bytes)};
}

void InstallRecord::AddFile(const WrittenFile& file) {
  WrittenFile added = file;
  added.path = Normal(file.path);
  const auto same =
      std::find_if(files_.begin(), files_.end(), [&](const WrittenFile& f) { return f.path == added.path; });
  if (same != files_.end()) {
    *same = std::move(added);
  } else {
    files_.push_back(std::move(added));
  }
}

void InstallRecord::AddFolder(const std::string& path) {
  const std::string added = Normal(path);
  if (std::find(folders_.begin(), folders_.end(), added) == folders_.end()) folders_.push_back(added);
}

std::string InstallRecord::Text() const {
  std::string text = std::string(kHeader) + "\n";
  for (const std::string& folder : folders_) text += std::string(kFolder) + Escaped(folder) + "\n";
  for (const WrittenFile& file : files_) {
    char digest[17];
    const auto end = std::to_chars(digest, digest + 16, file.digest, 16).ptr;
    text += std::string(kFile) + std::to_string(file.size) + " " + std::string(digest, end) + " " + Escaped(file.path) +
            "\n";
  }
  return text;
}

std::optional<InstallRecord> InstallRecord::Parse(std::string_view text) {
  if (text.substr(0, kHeader.size() + 1) != std::string(kHeader) + "\n") return std::nullopt;
  InstallRecord record;
  std::size_t start = kHeader.size() + 1;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line.substr(0, kFolder.size()) == kFolder) {
      auto path = PathOf(line.substr(kFolder.size()));
      if (!path) return std::nullopt;
      record.AddFolder(*path);
    } else if (line.substr(0, kFile.size()) == kFile) {
      auto file = FileOf(line.substr(kFile.size()));
      if (!file) return std::nullopt;
      record.AddFile(*file);
    } else {
      return std::nullopt;
    }
  }
  return record;
}

}  // namespace tarvo
