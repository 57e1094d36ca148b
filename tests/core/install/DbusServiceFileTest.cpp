#include <gtest/gtest.h>

#include "core/install/DbusServiceFile.h"

namespace tarvo::desktop {
namespace {

TEST(DbusServiceFile, NamesTheApplicationIdAndStartsTheProgramForAutomation) {
  EXPECT_EQ(DbusServiceText("/usr/bin/tarvo"),
            "[D-BUS Service]\n"
            "Name=com.quorvik.Tarvo\n"
            "Exec=/usr/bin/tarvo --automation\n");
}

TEST(DbusServiceFile, APathWithBlanksOrQuotesIsOneWord) {
  const struct {
    const char* path;
    const char* word;
  } cases[] = {{"/opt/tarvo-0.1/bin/tarvo", "/opt/tarvo-0.1/bin/tarvo"},
               {"/home/u/My Programs/tarvo", "'/home/u/My Programs/tarvo'"},
               {"/home/u/it's/tarvo", "'/home/u/it'\\''s/tarvo'"},
               {"/home/u/$HOME/tarvo", "'/home/u/$HOME/tarvo'"},
               {"/home/u/図面/tarvo", "'/home/u/図面/tarvo'"}};
  for (const auto& c : cases) EXPECT_EQ(ServiceExecWord(c.path), c.word) << c.path;
}

}  // namespace
}  // namespace tarvo::desktop
