// The command-line options that make the game testable from outside.

#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

using Mirel::OptionsError;
using Mirel::ParseOptions;

// devLove is an optional, so a missing option stays distinct from a given number, 0 included; the
// bare flag and the folder simply default to false and to an empty path.
TEST(GameOptions, DevelopmentLoveAutoplayAndStoryAreRead) {
  const Mirel::Options none = ParseOptions({});
  EXPECT_FALSE(none.devLove.has_value());
  EXPECT_FALSE(none.autoplay);
  EXPECT_TRUE(none.storyDir.empty());

  const Mirel::Options o = ParseOptions({"--dev-love", "1150", "--autoplay", "--story", "/s"});
  EXPECT_EQ(o.devLove, 1150);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.storyDir, "/s");
  // A value joined with an equals sign is read too, and its minus sign is kept.
  EXPECT_EQ(ParseOptions({"--dev-love=-40"}).devLove, -40);
}

TEST(GameOptions, BadValuesGiveAClearError) {
  // 99999999999 is made of digits but does not fit a 32-bit int, so it gets the same message as a
  // word.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {{{"--dev-love", "many"}, "--dev-love: expected a whole number, got \"many\""},
               {{"--dev-love", "99999999999"}, "--dev-love: expected a whole number, got \"99999999999\""},
               {{"--autoplay=yes"}, "--autoplay takes no value"},
               {{"--story", ""}, "--story: expected a folder"}};
  for (const auto& c : cases) {
    try {
      ParseOptions(c.args);
      ADD_FAILURE() << "no error for " << c.args.front();
    } catch (const OptionsError& e) {
      // The std::string makes this compare text; two char pointers would be compared by address.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(GameOptions, HelpShowsThem) {
  const std::string help = Mirel::OptionsHelp();
  for (const char* name : {"--dev-love N", "--autoplay", "--story DIR"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
}

}  // namespace
