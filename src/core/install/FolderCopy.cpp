#include "core/install/FolderCopy.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/document/DocumentMessages.h"
#include "core/install/InstallRecord.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Makes folder and the folders missing on the way, noting each one made.
bool MakeFolders(const fs::path& folder, std::vector<std::string>& created, std::error_code& ec) {
  std::vector<fs::path> missing;
  for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (fs::create_directory(*at, ec)) {
      created.push_back(at->string());
    } else if (!fs::is_directory(*at)) {  // made meanwhile by another, it is not ours
      return false;
    }
  }
  return fs::is_directory(folder, ec);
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
  CopyOutcome outcome;
  const auto fail = [&outcome](const fs::path& path, std::string reason) {
    outcome.result = CopyOutcome::Result::Failed;
    outcome.failedPath = path.string();
    outcome.reason = std::move(reason);
    return outcome;
  };
  // An installation replaces what an earlier one left, read-only or not.
  WriteRequest replaceAll;
  replaceAll.replaceReadOnly = true;
  std::error_code ec;
  const fs::path from(source);
  // The folders made and the files written are recorded by absolute paths, without a trailing separator.
  fs::path to = fs::absolute(destination, ec).lexically_normal();
  if (to.filename().empty() && to.has_parent_path() && to != to.root_path()) to = to.parent_path();
  // A copy into itself would copy its own copies again.
  if (IsWithin(to, from)) return fail(to, "インストール先が配布フォルダーの中にあります");

  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->status(ec);  // through links, as the shell copies
    if (ec) return fail(it->path(), ec.message());
    if (fs::is_directory(status)) {
      entries.push_back({fs::relative(it->path(), from), true, 0});
    } else if (fs::is_regular_file(status)) {
      const std::uintmax_t size = it->file_size(ec);
      if (ec) return fail(it->path(), ec.message());
      entries.push_back({fs::relative(it->path(), from), false, size});
      total += size;
    } else {
      return fail(it->path(), "通常のファイルではありません");
    }
  }
  if (ec) return fail(from, ec.message());

  progress.Begin(total);
  if (!MakeFolders(to, outcome.createdFolders, ec)) return fail(to, ec.message());
  std::uintmax_t done = 0;
  for (const Entry& entry : entries) {
    if (!progress.Advance(entry.relative.string(), done)) {
      outcome.result = CopyOutcome::Result::Interrupted;
      return outcome;
    }
    const fs::path target = to / entry.relative;
    if (entry.folder) {
      if (!MakeFolders(target, outcome.createdFolders, ec)) return fail(target, ec.message());
      continue;
    }
    std::ifstream in(from / entry.relative, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) return fail(from / entry.relative, "読み込めませんでした");
    const WriteResult written = files.WriteFile(target.string(), bytes, replaceAll);
    if (!written.Written()) {
      return fail(target, "書き込めませんでした: " + messages::FileProblemText(written.problem, written.detail));
    }
    outcome.files.push_back(WrittenFileOf(target.string(), bytes));
    fs::permissions(target, fs::status(from / entry.relative).permissions(), ec);
    if (ec) return fail(target, ec.message());
    done += entry.size;
  }
  progress.Advance({}, done);
  return outcome;
}

}  // namespace tarvo
