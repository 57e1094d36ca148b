#include <gtest/gtest.h>

#include "core/shell/ManualPage.h"

namespace tarvo {
namespace {

TEST(ManualPage, TheManMacrosBecomeHeadingsParagraphsTagsAndFonts) {
  const std::string html = ManualPageHtml(
      ".TH TARVO 1 \"2026\"\n"
      ".SH NAME\n"
      "tarvo \\- view <drawings> & print\n"
      ".SH KEYS\n"
      ".TP\n"
      ".BR PageDown \", \" PageUp\n"
      "the next page;\n"
      "in a grid.\n"
      ".PP\n"
      "Use \\fBCtrl\\fR too, or\n"
      ".I FILE\n"
      ".RS\n"
      ".nf\n"
      "a  b \\e\n"
      ".fi\n"
      ".RE\n");
  EXPECT_EQ(html,
            "<h1>TARVO</h1><h2>NAME</h2><p>tarvo - view &lt;drawings&gt; &amp; print</p><h2>KEYS</h2>"
            "<p><b><b>PageDown</b>, <b>PageUp</b></b></p><div style=\"margin-left:2em\"><p>the next page; in a "
            "grid.</p></div><p>Use <b>Ctrl</b> too, or <i>FILE</i></p><div style=\"margin-left:2em\"><pre>a  b \\\n"
            "</pre></div>");
}

TEST(ManualPage, AFontLeftOpenIsClosedAtTheEndOfItsText) {
  EXPECT_EQ(ManualPageHtml("a \\fBbold\n"), "<p>a <b>bold</b></p>");
  EXPECT_EQ(ManualPageHtml(".nf\nunclosed\n"), "<pre>unclosed\n</pre>");
}

}  // namespace
}  // namespace tarvo
