#include "core/shell/CommandLine.h"

#include "core/ProductVersion.h"

namespace tarvo {
namespace {

constexpr char kEmbedding[] = "--embedding";
constexpr char kAutomation[] = "--automation";
constexpr char kUninstall[] = "--uninstall";

// Each form on a line of its own with its meaning indented below it: a
// message box's proportional font keeps no columns in line.
constexpr char kUsage[] =
    "使い方:\n"
    "  tarvo\n"
    "      図面を閲覧するブラウズウィンドウを開きます\n"
    "  tarvo [--] 図面ファイルまたはフォルダ...\n"
    "      図面を開きます (フォルダはフォルダツリーで選びます)\n"
    "  tarvo --embedding FILE.tvo\n"
    "      他のプログラムのために TVO ファイルを編集します\n"
    "  tarvo --automation\n"
    "      オートメーション用に起動します\n"
    "  tarvo --uninstall\n"
    "      このユーザーのためのインストールを削除します\n"
    "  tarvo --help\n"
    "      この説明を表示します\n"
    "  tarvo --version\n"
    "      バージョンを表示します\n";

CommandLineRequest Usage(std::string problem) {
  CommandLineRequest request;
  request.kind = CommandLineRequest::Kind::UsageError;
  request.problem = std::move(problem);
  return request;
}

bool EndsWithTvo(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".tvo";
}

bool IsSwitch(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineRequest request;
  if (arguments.empty()) return request;
  const std::string& first = arguments[0];
  if (first == "--help" || first == "-h") {
    request.kind = CommandLineRequest::Kind::Help;
    return request;
  }
  if (first == "--version") {
    request.kind = CommandLineRequest::Kind::Version;
    return request;
  }
  if (first == kEmbedding) {
    if (arguments.size() != 2 || IsSwitch(arguments[1]))
      return Usage("--embedding にはファイルを一つ指定してください。");
    if (!EndsWithTvo(arguments[1])) return Usage("--embedding に指定できるのは .tvo ファイルだけです: " + arguments[1]);
    request.kind = CommandLineRequest::Kind::Embedding;
    request.paths = {arguments[1]};
    return request;
  }
  if (first == kAutomation) {
    if (arguments.size() != 1) return Usage("--automation には引数を指定できません。");
    request.kind = CommandLineRequest::Kind::Automation;
    return request;
  }
  if (first == kUninstall) {
    if (arguments.size() != 1) return Usage("--uninstall には引数を指定できません。");
    request.kind = CommandLineRequest::Kind::Uninstall;
    return request;
  }
  // Drawings to open, each in a window of its own (a folder is chosen in the
  // folder tree); after "--" every argument is a file, even one that starts
  // with "-".
  bool filesOnly = false;
  for (const std::string& argument : arguments) {
    if (!filesOnly && argument == "--") {
      filesOnly = true;
    } else if (!filesOnly && IsSwitch(argument)) {
      return Usage("不明なオプションです: " + argument);
    } else {
      request.paths.push_back(argument);
    }
  }
  if (request.paths.empty()) return Usage("ファイルを指定してください。");
  request.kind = CommandLineRequest::Kind::OpenFile;
  return request;
}

std::string UsageMessage(const CommandLineRequest& request) { return request.problem + "\n\n" + kUsage; }

std::optional<std::string> PrintOnlyText(const CommandLineRequest& request) {
  if (request.kind == CommandLineRequest::Kind::Help) {
    return std::string("TARVO: JW_CAD 図面 (JWC, JWK, TVO) の表示・閲覧・印刷\n\n") + kUsage;
  }
  if (request.kind == CommandLineRequest::Kind::Version) return std::string("tarvo ") + kProductVersion + "\n";
  return std::nullopt;
}

}  // namespace tarvo
