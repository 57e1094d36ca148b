// The usage text of tarvo-cli, shared by --help and the commands' argument errors.
#include <iostream>

#include "cli/Commands.h"
#include "cli/PrintableText.h"

namespace tarvo::cli {

const char kUsage[] =
    "usage: tarvo-cli info [--json] FILE...\n"
    "       tarvo-cli save-tvo IN OUT.tvo\n"
    "       tarvo-cli export-jwc IN OUT.jwc\n"
    "       tarvo-cli render FILE -o OUT.png|OUT.svg|OUT.pdf [--width W] [--height H]\n"
    "                        [--window XMIN,YMAX,XMAX,YMIN] [--mode screen|print|metafile]\n"
    "                        [--property-set TITLE] [--png-level 0-9]\n"
    "       tarvo-cli thumbnail [-s SIZE] IN OUT.png\n"
    "       tarvo-cli pages FILE [--wizard groups|layers] [--set FILE.BPD] [--json]\n"
    "       tarvo-cli print FILE... (-o OUT.pdf | --printer QUEUE) [--zoom PERCENT]\n"
    "                       [--sheets ACROSSxDOWN] [--range user|frame|auto]\n"
    "                       [--precision 0.1mm|1440dpi] [--paper A4|A3|A2|A1|A0]\n"
    "                       [--orientation portrait|landscape]\n"
    "                       [--pages wizard-groups|wizard-layers|SET.BPD] [--copies N]\n"
    "                       [--property-set TITLE] [--active-settings]\n"
    "       tarvo-cli remote view FILE | close-all | print-active | draw-property TITLE DOCUMENT | quit\n"
    "       tarvo-cli --help | --version\n"
    "A \"--\" ends the options; the arguments after it are file names.\n";

int RefuseArguments(const char* command, const std::string& why) {
  std::cerr << "tarvo-cli " << command << ": " << PrintableText(why) << "\n" << kUsage;
  return 2;
}

}  // namespace tarvo::cli
