// tarvo-cli: reports on drawings and converts them, without a window.
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <new>

#include "cli/Commands.h"
#include "cli/PrintableText.h"
#include "cli/QtNoticeFilter.h"
#include "cli/UsageText.h"
#include "core/ProductVersion.h"

namespace tarvo::cli {

namespace {

// Runs the command; running out of memory anywhere ends it with a message,
// and so does standard output that could not take the report (a full disk,
// /dev/full): a command never reports success for output that was lost.
int RunReported(const std::string& name, int (*command)(const Arguments&), const Arguments& args) {
  int status = 0;
  try {
    status = command(args);
  } catch (const std::bad_alloc&) {
    std::cerr << "tarvo-cli " << name << ": out of memory; the command stopped and nothing was written\n";
    return 1;
  }
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "tarvo-cli " << name << ": standard output could not be written: " << std::strerror(errno) << '\n';
    return status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace

}  // namespace tarvo::cli

int main(int argc, char** argv) {
  using namespace tarvo::cli;
  const std::map<std::string, int (*)(const Arguments&)> commands = {
      {"info", RunInfo},     {"save-tvo", RunSaveTvo},    {"export-jwc", RunExportJwc},
      {"render", RunRender}, {"thumbnail", RunThumbnail}, {"pages", RunPages},
      {"print", RunPrint},   {"remote", RunRemote},       {"find", RunFind}};
  if (argc < 2) {
    std::cerr << FullUsage();
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    std::cout << FullUsage();
    return 0;
  }
  if (name == "--version") {
    std::cout << "tarvo-cli " << tarvo::kProductVersion << "\n";
    return 0;
  }
  const auto command = commands.find(name);
  if (command == commands.end()) {
    std::cerr << "tarvo-cli: unknown command " << PrintableText(name) << "\n" << FullUsage();
    return 2;
  }
  // Pictures need fonts and images, which need a GUI application object; it
  // needs no display. The bus library wants an application object too.
  std::unique_ptr<QCoreApplication> application;
  if (name == "remote") application = std::make_unique<QCoreApplication>(argc, argv);
  if (name == "render" || name == "thumbnail" || name == "print") {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    InstallQtNoticeFilter();
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  return RunReported(name, command->second, Arguments(argv + 2, argv + argc));
}
