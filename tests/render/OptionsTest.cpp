/*
 * Checks that a list of command-line words becomes an Options value, or an OptionsError with an
 * exact message. The words are passed without the program name. One test reads the defaults from
 * an empty list, one sets many options at once, and a table holds one faulty command line per
 * case. The help text is checked separately, by searching it for option names.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace Mirel {
namespace {

// The frame count and the seed are optionals, so "not given" stays distinct from any number the
// user could type.
TEST(Options, DefaultsWithoutArguments) {
  const Options o = ParseOptions({});
  EXPECT_FALSE(o.help);
  EXPECT_FALSE(o.headless);
  EXPECT_TRUE(o.scene.empty());
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_TRUE(o.screenshots.empty());
  EXPECT_EQ(o.logLevel, LogLevelOption::Warning);
}

// A value may follow as the next word or after an equals sign, as the two screenshots show;
// repeating that option adds to the list in the order given. The seed is 2^64 - 1, which a signed
// 64-bit field could not hold.
TEST(Options, EveryOptionIsRead) {
  const Options o = ParseOptions({"--headless", "--scene", "showcase", "--frames", "30",
                                  "--input", "in.txt", "--screenshot", "5:a.png",
                                  "--screenshot=12:dir/b:c.png", "--data-dir", "/tmp/d",
                                  "--seed", "18446744073709551615", "--log-level", "info",
                                  "--content", "/c", "--size", "720x1280"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "showcase");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.inputFile, "in.txt");
  // Stops here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].frame, 5);
  EXPECT_EQ(o.screenshots[0].path, "a.png");
  EXPECT_EQ(o.screenshots[1].frame, 12);
  EXPECT_EQ(o.screenshots[1].path, "dir/b:c.png");  // only the first colon splits
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.seed, 18446744073709551615ULL);
  EXPECT_EQ(o.logLevel, LogLevelOption::Info);
  EXPECT_EQ(o.contentDir, "/c");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
}

struct BadCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, GiveAClearError) {
  try {
    ParseOptions(GetParam().args);
    FAIL() << "no error for " << GetParam().name;
  } catch (const OptionsError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Numbers must use up their whole word, so "5x" is refused as text, while "0" is read and then
// refused by range. "0x100" is a width of 0 and a height of 100, not a hexadecimal number. In
// "9000x100" one side over 8192 is enough to fail.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(
        BadCase{"unknown", {"--fast"}, "unknown option \"--fast\" (see --help)"},
        BadCase{"positional", {"scene"}, "unknown option \"scene\" (see --help)"},
        BadCase{"missing_value", {"--scene"}, "--scene: missing NAME"},
        BadCase{"frames_text", {"--frames", "ten"}, "--frames: expected a whole number, got \"ten\""},
        BadCase{"frames_zero", {"--frames", "0"}, "--frames: must be at least 1, got 0"},
        BadCase{"frames_trailing", {"--frames", "5x"}, "--frames: expected a whole number, got \"5x\""},
        BadCase{"seed_negative", {"--seed", "-1"}, "--seed: expected a whole number, got \"-1\""},
        BadCase{"shot_no_colon", {"--screenshot", "5"}, "--screenshot: expected FRAME:PATH, got \"5\""},
        BadCase{"shot_no_path", {"--screenshot", "5:"}, "--screenshot: expected FRAME:PATH, got \"5:\""},
        BadCase{"shot_frame_zero", {"--screenshot", "0:a.png"}, "--screenshot: must be at least 1, got 0"},
        BadCase{"level", {"--log-level", "debug"},
                "--log-level: expected error, warning or info, got \"debug\""},
        BadCase{"flag_with_value", {"--headless=yes"}, "--headless takes no value"},
        BadCase{"size_no_x", {"--size", "720"}, "--size: expected WIDTHxHEIGHT, got \"720\""},
        BadCase{"size_zero", {"--size", "0x100"}, "--size: must be at least 1, got 0"},
        BadCase{"size_huge", {"--size", "9000x100"}, "--size: at most 8192x8192, got 9000x100"}),
    [](const auto& info) { return std::string(info.param.name); });

// The entries include their placeholders, so renaming NAME or FILE in the help text breaks this
// test too.
TEST(Options, HelpListsEveryOption) {
  const std::string help = OptionsHelp();
  for (const char* name : {"--headless", "--scene NAME", "--frames N", "--input FILE",
                           "--screenshot FRAME:PATH", "--data-dir DIR", "--seed N",
                           "--log-level LEVEL", "--help"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace Mirel
