// tarvo-cli save-tvo IN OUT.tvo and tarvo-cli export-jwc IN OUT.jwc.
#include "cli/CliServices.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/UsageText.h"

namespace tarvo::cli {

int RunSaveTvo(const Arguments& arguments) {
  const auto parse = ParseConvertOptions(SaveTvoSyntax(), arguments);
  if (!parse.options) return RefuseArguments(SaveTvoSyntax(), parse.error);
  const ConvertOptions& o = *parse.options;
  CliServices services;
  auto doc = services.Open(o.input);
  if (!doc) return 1;
  return ReportWrite(o.output, "the container", doc->OnSaveDocument(o.output, services.OutputRequest()));
}

int RunExportJwc(const Arguments& arguments) {
  const auto parse = ParseConvertOptions(ExportJwcSyntax(), arguments);
  if (!parse.options) return RefuseArguments(ExportJwcSyntax(), parse.error);
  const ConvertOptions& o = *parse.options;
  CliServices services;
  auto doc = services.Open(o.input);
  if (!doc) return 1;
  return ReportWrite(o.output, "the drawing",
                     services.Files().WriteFile(o.output, doc->Drawing().PlainJwcBytes(), services.OutputRequest()));
}

}  // namespace tarvo::cli
