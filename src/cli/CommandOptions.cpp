#include "cli/CommandOptions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tarvo::cli {
namespace {

template <typename Options>
OptionsParse<Options> Refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

// Splits the arguments into options and operands: after "--" every argument
// is an operand, and so is "-" (standard input's usual name) and anything
// not starting with a dash.
bool IsOption(const std::string& argument) { return argument.starts_with("-") && argument != "-"; }

// "XMIN,YMAX,XMAX,YMIN": four finite numbers and nothing else, with some width and height.
std::optional<DrawingWindow> ParseWindow(const std::string& text) {
  std::istringstream in(text);
  DrawingWindow w;
  char c1 = 0, c2 = 0, c3 = 0;
  if (!(in >> w.xmin >> c1 >> w.ymax >> c2 >> w.xmax >> c3 >> w.ymin) || c1 != ',' || c2 != ',' || c3 != ',') {
    return std::nullopt;
  }
  if (!(in >> std::ws).eof()) return std::nullopt;  // a fifth value, or anything else after the fourth
  if (!std::isfinite(w.xmin) || !std::isfinite(w.ymax) || !std::isfinite(w.xmax) || !std::isfinite(w.ymin)) {
    return std::nullopt;
  }
  if (!(w.xmax > w.xmin) || !(w.ymax > w.ymin)) return std::nullopt;
  return w;
}

// A whole number of decimal digits only, from lowest to highest.
std::optional<int> WholeNumberIn(const std::string& text, int lowest, int highest) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

OptionsParse<InfoOptions> ParseInfoOptions(const Arguments& args) {
  InfoOptions o;
  bool optionsEnded = false;
  for (const std::string& a : args) {
    if (optionsEnded || !IsOption(a)) {
      o.files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--json") {
      o.json = true;
    } else {
      return Refused<InfoOptions>("unknown option " + a);
    }
  }
  if (o.files.empty()) return Refused<InfoOptions>("no file given");
  return {std::move(o), {}};
}

OptionsParse<ConvertOptions> ParseConvertOptions(const Arguments& arguments) {
  // IN and OUT, after an optional "--" that lets them begin with a dash.
  Arguments args = arguments;
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (args.size() != 2) return Refused<ConvertOptions>("expects IN and OUT");
  return {ConvertOptions{args[0], args[1]}, {}};
}

OptionsParse<RenderOptions> ParseRenderOptions(const Arguments& args) {
  RenderOptions o;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--" && !optionsEnded) {
      optionsEnded = true;
    } else if (optionsEnded || !a.starts_with("-")) {
      if (!o.input.empty()) return Refused<RenderOptions>("one drawing at a time");
      o.input = a;
    } else if (a == "-o" || a == "--width" || a == "--height" || a == "--window" || a == "--mode" ||
               a == "--property-set" || a == "--png-level") {
      if (i + 1 == args.size()) return Refused<RenderOptions>(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "-o") {
        o.output = v;
      } else if (a == "--property-set") {
        o.propertySet = v;
      } else if (a == "--png-level") {
        const auto level = WholeNumberIn(v, 0, 9);
        if (!level || v.size() != 1) return Refused<RenderOptions>("--png-level takes a level from 0 to 9");
        o.pngLevel = *level;
      } else if (a == "--window") {
        o.window = ParseWindow(v);
        if (!o.window) {
          return Refused<RenderOptions>(
              "--window takes four numbers XMIN,YMAX,XMAX,YMIN with XMAX > XMIN and YMAX > YMIN");
        }
      } else if (a == "--mode") {
        if (v == "screen") {
          o.mode = RenderOptions::Mode::Screen;
        } else if (v == "print") {
          o.mode = RenderOptions::Mode::Print;
        } else if (v == "metafile") {
          o.mode = RenderOptions::Mode::Metafile;
        } else {
          return Refused<RenderOptions>("--mode is screen, print or metafile");
        }
      } else {
        const auto size = WholeNumberIn(v, 1, kLargestRenderSide);
        if (!size) {
          return Refused<RenderOptions>(a + " takes a whole number of pixels from 1 to " +
                                        std::to_string(kLargestRenderSide));
        }
        (a == "--width" ? o.width : o.height) = *size;
      }
    } else {
      return Refused<RenderOptions>("unknown option " + a);
    }
  }
  if (o.input.empty() || o.output.empty()) return Refused<RenderOptions>("needs FILE and -o OUT");
  return {std::move(o), {}};
}

OptionsParse<ThumbnailOptions> ParseThumbnailOptions(const Arguments& args) {
  ThumbnailOptions o;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (optionsEnded || !IsOption(args[i])) {
      files.push_back(args[i]);
    } else if (args[i] == "--") {
      optionsEnded = true;
    } else if (args[i] == "-s" || args[i] == "--size") {
      const auto size = i + 1 < args.size() ? WholeNumberIn(args[++i], 1, kLargestThumbnailSize) : std::nullopt;
      if (!size) {
        return Refused<ThumbnailOptions>("-s takes a size in pixels from 1 to " +
                                         std::to_string(kLargestThumbnailSize));
      }
      o.size = *size;
    } else {
      return Refused<ThumbnailOptions>("unknown option " + args[i]);
    }
  }
  if (files.size() != 2) return Refused<ThumbnailOptions>("expects IN and OUT");
  o.input = files[0];
  o.output = files[1];
  return {std::move(o), {}};
}

OptionsParse<PagesOptions> ParsePagesOptions(const Arguments& args) {
  PagesOptions o;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || !IsOption(a)) {
      files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--wizard" || a == "--set") {
      if (i + 1 == args.size()) return Refused<PagesOptions>(a + " needs a value");
      const std::string& value = args[++i];
      if (a == "--set") {
        if (!o.choice.setFile.empty()) return Refused<PagesOptions>("--set is given twice");
        if (value.empty()) return Refused<PagesOptions>("--set names a page set file");
        o.choice.setFile = value;
      } else if (value != "groups" && value != "layers") {
        return Refused<PagesOptions>("--wizard takes groups or layers, not " + value);
      } else if (o.choice.wizard) {
        return Refused<PagesOptions>("--wizard is given twice");
      } else {
        o.choice.wizard = PageWizardChoice{value == "groups" ? PageWizardMode::Groups : PageWizardMode::Layers, true};
      }
    } else {
      return Refused<PagesOptions>("unknown option " + a);
    }
  }
  if (!o.choice.setFile.empty() && o.choice.wizard) {
    return Refused<PagesOptions>("--set and --wizard each give all the pages; name one of them");
  }
  if (files.size() != 1) return Refused<PagesOptions>("expects one FILE");
  o.file = files[0];
  return {std::move(o), {}};
}

OptionsParse<RemoteOptions> ParseRemoteOptions(const Arguments& args) {
  if (args.empty()) return Refused<RemoteOptions>("names no command");
  RemoteOptions o{args[0], Arguments(args.begin() + 1, args.end())};
  // A "--" before the operands lets one start with a dash.
  if (!o.operands.empty() && o.operands[0] == "--") o.operands.erase(o.operands.begin());
  const struct {
    const char* name;
    std::size_t operands;
    const char* takes;
  } kCommands[] = {{"view", 1, "FILE"},
                   {"close-all", 0, "nothing more"},
                   {"print-active", 0, "nothing more"},
                   {"draw-property", 2, "TITLE DOCUMENT"},
                   {"quit", 0, "nothing more"}};
  const auto known =
      std::find_if(std::begin(kCommands), std::end(kCommands), [&](const auto& c) { return o.command == c.name; });
  if (known == std::end(kCommands)) return Refused<RemoteOptions>("unknown command " + o.command);
  if (o.operands.size() != known->operands) return Refused<RemoteOptions>(o.command + " takes " + known->takes);
  return {std::move(o), {}};
}

}  // namespace tarvo::cli
