#include <gtest/gtest.h>

#include "core/install/DesktopEntry.h"
#include "core/install/DrawingMimeTypes.h"

namespace tarvo::desktop {
namespace {

TEST(DesktopEntry, ExecArgumentsAreQuotedAndEscapedAsTheEntryFormatAsks) {
  const std::pair<const char*, const char*> cases[] = {
      {"tarvo", "tarvo"},
      {"/home/u/.local/opt/TARVO/tarvo", "/home/u/.local/opt/TARVO/tarvo"},
      {"/home/u/My Apps/tarvo", "\"/home/u/My Apps/tarvo\""},
      {"/home/u/100%/tarvo", "/home/u/100%%/tarvo"},
      {"/home/u/a$b/tarvo", "\"/home/u/a\\\\$b/tarvo\""},
      {"/home/u/say \"hi\"/tarvo", "\"/home/u/say \\\\\"hi\\\\\"/tarvo\""},
      {"/home/u/back\\slash/tarvo", "\"/home/u/back\\\\\\\\slash/tarvo\""},
      {"/home/u/it's/tarvo", "\"/home/u/it's/tarvo\""},
      {"/home/u/図面/tarvo", "/home/u/図面/tarvo"},
  };
  for (const auto& [argument, word] : cases) EXPECT_EQ(ExecArgument(argument), word) << argument;
}

TEST(DesktopEntry, TheEntryNamesTheProgramTheIconAndTheDrawingTypes) {
  const std::string text = ApplicationEntryText({"tarvo", true, false});
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  for (const char* line :
       {"Type=Application\n", "Name=TARVO\n", "GenericName[ja]=JW_CAD 図面ビューア\n", "Exec=tarvo %F\n",
        "TryExec=tarvo\n", "Icon=com.quorvik.Tarvo\n", "Categories=Graphics;Viewer;Engineering;\n",
        "MimeType=application/x-jwc-drawing;application/x-jwc-symbol;"
        "application/x-tarvo-container;\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_NE(text.find("Comment[ja]="), std::string::npos);
  const std::string hidden = ApplicationEntryText({"/opt/My Apps/tarvo", false, true});
  EXPECT_NE(hidden.find("Exec=\"/opt/My Apps/tarvo\" %F\n"), std::string::npos) << hidden;
  EXPECT_NE(hidden.find("TryExec=/opt/My Apps/tarvo\n"), std::string::npos) << hidden;
  EXPECT_NE(hidden.find("NoDisplay=true\n"), std::string::npos);
  EXPECT_EQ(hidden.find("MimeType="), std::string::npos);
}

TEST(DesktopEntry, TheThumbnailerCallsTheToolWithTheFileManagersFields) {
  EXPECT_EQ(ThumbnailerEntryText("tarvo-cli"),
            "[Thumbnailer Entry]\nTryExec=tarvo-cli\nExec=tarvo-cli thumbnail -s %s %i %o\n"
            "MimeType=application/x-jwc-drawing;application/x-jwc-symbol;application/x-tarvo-container;\n");
  EXPECT_NE(ThumbnailerEntryText("/a b/tarvo-cli").find("Exec=\"/a b/tarvo-cli\" thumbnail"), std::string::npos);
}

TEST(DesktopEntry, TheFileTypePackageRecognisesDrawingsByNameAndContent) {
  const std::string xml = MimePackageXml();
  for (const char* part : {
           "<mime-type type=\"application/x-jwc-drawing\">",
           "<match type=\"string\" offset=\"0\" value=\"jw_cad(c)data\"/>",
           "<glob pattern=\"*.jwc\"/>",
           "<mime-type type=\"application/x-jwc-symbol\">",
           "<match type=\"string\" offset=\"0\" value=\"jw_cad(c)sym\"/>",
           "<glob pattern=\"*.jwk\"/>",
           "<mime-type type=\"application/x-tarvo-container\">",
           "<sub-class-of type=\"application/x-ole-storage\"/>",
           // The container's signature, where the writer puts it, inside a compound file only.
           "<match type=\"string\" offset=\"0\" value=\"\\320\\317\\021\\340\\241\\261\\032\\341\">"
           "<match type=\"string\" offset=\"512\" value=\"TARVO(c)_KeyCode1998..........\"/></match>",
           "<glob pattern=\"*.tvo\"/>",
           "<comment xml:lang=\"ja\">JW_CAD 図面</comment>",
           "<icon name=\"com.quorvik.Tarvo-container\"/>",
       }) {
    EXPECT_NE(xml.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(xml.find("case-sensitive"), std::string::npos) << "patterns match in any case";
  EXPECT_EQ(DrawingMimeTypes().size(), 3u);
}

}  // namespace
}  // namespace tarvo::desktop
