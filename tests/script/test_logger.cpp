/*
 * Checks the script logger by reading back what it emits, through a capturing sink or from
 * redirected standard output. The cases cover the bracketed name prefix, the form without a
 * prefix, the Enabled switch and the fallback used when the sink is empty.
 */
#include "script/Logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellum::Logger;

// The sink returned here holds this object's address, so a Capture must outlive the Logger it
// feeds and must not be moved meanwhile.
struct Capture {
  std::vector<std::string> lines;
  Logger::Sink Sink() {
    return [this](const std::string& s) { lines.push_back(s); };
  }
};

TEST(Logger, DefaultsToTheNameLoggerAndStandardOutput) {
  Logger logger;
  EXPECT_TRUE(logger.Enabled);
  EXPECT_EQ(logger.Name, "Logger");
  testing::internal::CaptureStdout();
  logger.Log("hello");
  logger.Log("bare", false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Logger] hello\nbare\n");
}

TEST(Logger, PrefixesWithItsNameOrSendsTheMessageUnchanged) {
  Capture capture;
  Logger logger("Parser", capture.Sink(), true);
  logger.Log("Ignoring 'show bg room'");
  logger.Log("as is", false);
  // The cast gives the null a character-pointer type; it is logged as the word Null, prefix
  // included.
  logger.Log(static_cast<const char*>(nullptr));
  EXPECT_EQ(capture.lines,
            (std::vector<std::string>{"[Parser] Ignoring 'show bg room'", "as is", "[Parser] Null"}));
}

TEST(Logger, DisabledLoggerSendsNothing) {
  Capture capture;
  Logger logger("Quiet", capture.Sink(), false);
  logger.Log("dropped");
  EXPECT_TRUE(capture.lines.empty());
  logger.Enabled = true;
  logger.Log("kept");
  EXPECT_EQ(capture.lines, std::vector<std::string>{"[Quiet] kept"});
}

TEST(Logger, EmptySinkFallsBackToStandardOutput) {
  Logger logger("Named", Logger::Sink(), true);
  testing::internal::CaptureStdout();
  logger.Log("x");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Named] x\n");
}

}  // namespace
