#include "cli/PageOptions.h"

namespace tarvo::cli {

PageOptionsParse ParsePageOptions(const Arguments& args) {
  PageOptionsParse parse;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {  // the file names follow, whatever they look like
      parse.rest.insert(parse.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (a != "--wizard" && a != "--set") {
      parse.rest.push_back(a);
      continue;
    }
    if (i + 1 == args.size()) {
      parse.error = a + " needs a value";
      return parse;
    }
    const std::string& value = args[++i];
    if (a == "--set") {
      if (!parse.choice.setFile.empty()) parse.error = "--set is given twice";
      parse.choice.setFile = value;
    } else if (value == "groups" || value == "layers") {
      if (parse.choice.wizard) parse.error = "--wizard is given twice";
      parse.choice.wizard = PageWizardChoice{value == "groups" ? PageWizardMode::Groups : PageWizardMode::Layers, true};
    } else {
      parse.error = "--wizard takes groups or layers, not " + value;
    }
    if (!parse.error.empty()) return parse;
  }
  if (!parse.choice.setFile.empty() && parse.choice.wizard) {
    parse.error = "--set and --wizard each give all the pages; name one of them";
  }
  return parse;
}

}  // namespace tarvo::cli
