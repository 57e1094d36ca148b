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
int RunFind(const Arguments& args);

}  // namespace tarvo::cli
