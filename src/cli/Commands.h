#pragma once
// The subcommands of tarvo-cli. Each takes the arguments after its name and
// returns the process exit status.
#include <string>
#include <vector>

namespace tarvo::cli {

using Arguments = std::vector<std::string>;

int RunInfo(const Arguments& args);
int RunSaveTvo(const Arguments& args);
int RunExportJwc(const Arguments& args);
int RunRender(const Arguments& args);
int RunThumbnail(const Arguments& args);
int RunPages(const Arguments& args);
int RunPrint(const Arguments& args);
int RunRemote(const Arguments& args);

// Usage text shared by --help and argument errors.
extern const char kUsage[];

// Says on standard error why the command's arguments were refused, then the
// usage; returns the exit status of a wrong argument (2).
int RefuseArguments(const char* command, const std::string& why);

}  // namespace tarvo::cli
