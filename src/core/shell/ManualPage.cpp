#include "core/shell/ManualPage.h"

#include <vector>

namespace tarvo {
namespace {

void AppendEscaped(std::string& html, char c) {
  switch (c) {
    case '<':
      html += "&lt;";
      break;
    case '>':
      html += "&gt;";
      break;
    case '&':
      html += "&amp;";
      break;
    default:
      html += c;
  }
}

// One piece of text with its inline escapes: font changes, the minus sign,
// the backslash; the rest as it stands, made safe for HTML.
std::string InlineText(std::string_view text) {
  std::string html;
  std::string open;  // the closing tag of the font in effect
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      AppendEscaped(html, text[i]);
      continue;
    }
    const char next = text[++i];
    if (next == 'f' && i + 1 < text.size()) {
      const char font = text[++i];
      html += open;
      open.clear();
      if (font == 'B') html += "<b>", open = "</b>";
      if (font == 'I') html += "<i>", open = "</i>";
    } else if (next == '-' || next == 'e' || next == ' ') {
      html += next == 'e' ? '\\' : next;
    } else if (next != '&') {
      AppendEscaped(html, next);
    }
  }
  return html + open;
}

// The arguments of a request: words, or text between double quotes.
std::vector<std::string> Arguments(std::string_view line) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    std::string argument;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) argument += line[i];
      ++i;
    } else {
      for (; i < line.size() && line[i] != ' '; ++i) argument += line[i];
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

std::string InFont(char font, const std::string& text) {
  if (font == 'B') return "<b>" + InlineText(text) + "</b>";
  if (font == 'I') return "<i>" + InlineText(text) + "</i>";
  return InlineText(text);
}

class Page {
 public:
  void Request(std::string_view name, std::string_view rest) {
    const std::vector<std::string> arguments = Arguments(rest);
    if (name == "TH") {
      Close();
      html_ += "<h1>" + InlineText(arguments.empty() ? std::string() : arguments.front()) + "</h1>";
    } else if (name == "SH" || name == "SS") {
      Close();
      const char* level = name == "SH" ? "h2" : "h3";
      html_ += std::string("<") + level + ">" + InlineText(rest) + "</" + level + ">";
    } else if (name == "PP" || name == "P" || name == "LP") {
      Close();
    } else if (name == "TP") {
      Close();
      term_ = true;
    } else if (name == "br") {
      html_ += "<br>";
    } else if (name == "nf") {
      Close();
      html_ += "<pre>";
      unfilled_ = true;
    } else if (name == "fi") {
      if (unfilled_) html_ += "</pre>";
      unfilled_ = false;
    } else if (name == "RS") {
      Close();
      html_ += "<div style=\"margin-left:2em\">";
    } else if (name == "RE") {
      Close();
      html_ += "</div>";
    } else if (name.size() == 1 && (name[0] == 'B' || name[0] == 'I')) {
      std::string text;
      for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
      Text(InFont(name[0], text));
    } else if (name.size() == 2 && std::string_view("BIR").find(name[0]) != std::string_view::npos &&
               std::string_view("BIR").find(name[1]) != std::string_view::npos) {
      // Alternating fonts, the words joined without spaces.
      std::string text;
      for (std::size_t k = 0; k < arguments.size(); ++k) text += InFont(name[k % 2], arguments[k]);
      Text(text);
    }
  }

  void Line(std::string_view line) {
    if (unfilled_) {
      html_ += InlineText(line) + "\n";
    } else {
      Text(InlineText(line));
    }
  }

  std::string Finish() {
    Close();
    if (unfilled_) html_ += "</pre>";
    return html_;
  }

 private:
  // Text in the current paragraph; the first line after a tagged paragraph
  // request is its tag, the lines after it its body.
  void Text(const std::string& html) {
    if (term_) {
      html_ += "<p><b>" + html + "</b></p><div style=\"margin-left:2em\"><p>";
      term_ = false;
      open_ = "</p></div>";
      spaceBefore_ = false;
      return;
    }
    if (open_.empty()) {
      html_ += "<p>";
      open_ = "</p>";
      spaceBefore_ = false;
    }
    if (spaceBefore_) html_ += ' ';
    html_ += html;
    spaceBefore_ = true;
  }

  void Close() {
    html_ += open_;
    open_.clear();
  }

  std::string html_;
  std::string open_;  // what closes the paragraph being written
  bool term_ = false;
  bool spaceBefore_ = false;  // the paragraph holds text: the next line follows after a space
  bool unfilled_ = false;
};

}  // namespace

std::string ManualPageHtml(std::string_view roff) {
  Page page;
  std::size_t start = 0;
  while (start < roff.size()) {
    const std::size_t end = std::min(roff.find('\n', start), roff.size());
    const std::string_view line = roff.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.front() == '.') {
      const std::size_t space = line.find(' ');
      const std::string_view name = line.substr(1, space == std::string_view::npos ? line.npos : space - 1);
      page.Request(name, space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
    } else {
      page.Line(line);
    }
  }
  return page.Finish();
}

}  // namespace tarvo
