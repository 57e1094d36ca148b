#include "core/install/FolderCopy.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/document/DocumentMessages.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

CopyOutcome Failure(const fs::path& path, std::string reason) {
  return {CopyOutcome::Result::Failed, path.string(), std::move(reason)};
}

// True when inner is folder itself or lies below it.
bool IsWithin(const fs::path& inner, const fs::path& folder) {
  std::error_code ec;
  fs::path a = fs::weakly_canonical(inner, ec), b = fs::weakly_canonical(folder, ec);
  if (a.filename().empty()) a = a.parent_path();  // a trailing separator
  if (b.filename().empty()) b = b.parent_path();
  const auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

struct Entry {
  fs::path relative;
  bool folder = false;
  std::uintmax_t size = 0;
};

}  // namespace

CopyOutcome CopyFolderTree(const std::string& source, const std::string& destination, CopyProgress& progress,
                           FileAccess& files) {
  // An installation replaces what an earlier one left, read-only or not.
  WriteRequest replaceAll;
  replaceAll.replaceReadOnly = true;
  const fs::path from(source), to(destination);
  // A copy into itself would copy its own copies again.
  if (IsWithin(to, from)) return Failure(to, "インストール先が配布フォルダーの中にあります");

  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->status(ec);  // through links, as the shell copies
    if (ec) return Failure(it->path(), ec.message());
    if (fs::is_directory(status)) {
      entries.push_back({fs::relative(it->path(), from), true, 0});
    } else if (fs::is_regular_file(status)) {
      const std::uintmax_t size = it->file_size(ec);
      if (ec) return Failure(it->path(), ec.message());
      entries.push_back({fs::relative(it->path(), from), false, size});
      total += size;
    } else {
      return Failure(it->path(), "通常のファイルではありません");
    }
  }
  if (ec) return Failure(from, ec.message());

  progress.Begin(total);
  if (!fs::is_directory(to) && !fs::create_directories(to, ec)) return Failure(to, ec.message());
  std::uintmax_t done = 0;
  for (const Entry& entry : entries) {
    if (!progress.Advance(entry.relative.string(), done)) return {CopyOutcome::Result::Interrupted, {}, {}};
    const fs::path target = to / entry.relative;
    if (entry.folder) {
      if (!fs::is_directory(target) && !fs::create_directories(target, ec)) return Failure(target, ec.message());
      continue;
    }
    std::ifstream in(from / entry.relative, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) return Failure(from / entry.relative, "読み込めませんでした");
    const WriteResult written = files.WriteFile(target.string(), bytes, replaceAll);
    if (!written.Written()) {
      return Failure(target, "書き込めませんでした: " + messages::FileProblemText(written.problem, written.detail));
    }
    fs::permissions(target, fs::status(from / entry.relative).permissions(), ec);
    if (ec) return Failure(target, ec.message());
    done += entry.size;
  }
  progress.Advance({}, done);
  return {};
}

}  // namespace tarvo
