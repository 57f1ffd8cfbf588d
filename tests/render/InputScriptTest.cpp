/*
 * Checks scripted input from text to engine state. A script has one event per line, led by its
 * frame number; ParseInputScript turns the text into events or throws an InputScriptError whose
 * message names the source, and LoadInputScript does so for a path. The parser tests compare
 * events and exact error texts. The later tests hand parsed events to a ScriptedInput and, for
 * each frame, call FeedUpTo, then StepFrame, then read the engine's Input, so they cover the whole
 * path in that order.
 */
#include "platform/media/InputScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Mirel {
namespace {

using Kind = ScriptedEvent::Kind;

// The lines are out of frame order on purpose, and include a comment, a blank line, leading spaces
// and a carriage return, none of which may yield an event or an error.
TEST(InputScript, ReadsEveryEventKindSortedByFrame) {
  const auto events = ParseInputScript(
      "# a comment\n"
      "10 press 540 960\n"
      "\n"
      "  11 move 600.5 970\r\n"
      "3 tap 1 2\n"
      "12 release 600 970\n"
      "20 key escape\n",
      "in.txt");
  // Five event lines give six events because the tap counts twice. The assertion is fatal, so the
  // indexing below can't run past the end.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].frame, 3);
  EXPECT_EQ(events[0].kind, Kind::Press);
  EXPECT_EQ(events[0].x, 1);
  EXPECT_EQ(events[0].y, 2);
  EXPECT_EQ(events[1].frame, 4);  // a tap releases on the next frame
  EXPECT_EQ(events[1].kind, Kind::Release);
  EXPECT_EQ(events[2].kind, Kind::Press);
  EXPECT_EQ(events[3].kind, Kind::Move);
  EXPECT_FLOAT_EQ(events[3].x, 600.5f);
  EXPECT_EQ(events[4].kind, Kind::Release);
  EXPECT_EQ(events[5].kind, Kind::BackKey);
  EXPECT_EQ(events[5].frame, 20);
}

// The text and message are std::string rather than const char* because the long-word case builds
// both at run time.
struct BadLine {
  const char* name;
  std::string text;
  std::string message;
};

class BadInputScript : public ::testing::TestWithParam<BadLine> {};

// Messages are compared whole, so rewording an error in the parser means changing the table too.
TEST_P(BadInputScript, NamesTheLine) {
  try {
    ParseInputScript(GetParam().text, "in.txt");
    FAIL() << "accepted " << GetParam().text;
  } catch (const InputScriptError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadInputScript,
    ::testing::Values(
        BadLine{"frame_text", "1 tap 1 1\nx tap 1 1\n",
                "in.txt:2: expected a frame number of at least 1, got \"x\""},
        BadLine{"frame_zero", "0 tap 1 1", "in.txt:1: expected a frame number of at least 1, got \"0\""},
        BadLine{"no_event", "\n\n5", "in.txt:3: missing the event after the frame number"},
        BadLine{"unknown_event", "5 swipe 1 1",
                "in.txt:1: unknown event \"swipe\" (tap, press, release, move, key, hold, letgo, wheel or rightclick)"},
        BadLine{"missing_y", "5 tap 1", "in.txt:1: expected \"tap X Y\""},
        BadLine{"extra_word", "5 move 1 2 3", "in.txt:1: expected \"move X Y\""},
        BadLine{"bad_number", "5 press 1 two", "in.txt:1: expected two numbers X Y, got \"1 two\""},
        BadLine{"bad_key", "5 key tab",
                "in.txt:1: expected \"key escape\", \"key space\", \"key enter\" or \"key f5\""},
        BadLine{"hold_what", "5 hold shift", "in.txt:1: expected \"hold ctrl\""},
        BadLine{"wheel_zero", "5 wheel 0", "in.txt:1: expected \"wheel N\" with N from -100 to 100, not 0"},
        BadLine{"wheel_huge", "5 wheel 1000", "in.txt:1: expected \"wheel N\" with N from -100 to 100, not 0"},
        BadLine{"rightclick_args", "5 rightclick 1 2", "in.txt:1: expected \"rightclick\" alone"},
        BadLine{"frame_beyond_the_bound", "9223372036854775807 tap 1 1",
                "in.txt:1: a frame number is at most 1000000000, got 9223372036854775807"},
        BadLine{"long_word_cut", "5 " + std::string(300, 'w') + " 1 1",
                "in.txt:1: unknown event \"" + std::string(200, 'w') +
                    "...\" (tap, press, release, move, key, hold, letgo, wheel or rightclick)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be read, and one past the size bound (a device that never ends, or a file
// of valid lines only too many), are errors that name the file.
TEST(InputScript, UnreadableOrOverlongFilesAreErrors) {
  // The process id in the name keeps test runs going on at the same time from sharing the file.
  const std::filesystem::path longFile =
      std::filesystem::temp_directory_path() / ("mirel-input-" + std::to_string(::getpid()) + ".txt");
  {
    // The enclosing block closes the stream, so all the lines are on disk before the file is
    // loaded.
    std::ofstream out(longFile, std::ios::binary);
    const std::string line = "5 tap 100 200\n";
    // The test is on the bytes written before each pass, so the file ends just past the bound: at
    // 14 bytes a line and a bound of 1048576, 74899 lines make 1048586 bytes.
    for (std::size_t written = 0; written <= kMaxInputScriptBytes; written += line.size()) out << line;
  }
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"/nonexistent/input.txt", "/nonexistent/input.txt: cannot read the input file"},
      {"/dev/zero", "/dev/zero: the input file is larger than 1048576 bytes"},
      {longFile.string(), longFile.string() + ": the input file is larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      LoadInputScript(c.path);
      // A non-fatal failure, unlike FAIL, lets the remaining cases run and the file be removed at
      // the end.
      ADD_FAILURE() << "no error";
    } catch (const InputScriptError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  std::filesystem::remove(longFile);
}

}  // namespace
}  // namespace Mirel

// Scripted events reach the engine's input on their frames, in reference pixels from the
// top-left (the canvas itself counts upward from the bottom-left).
#include "platform/Engine.h"

namespace Mirel {
namespace {

TEST(ScriptedInput, EventsArriveOnTheirFrames) {
  Engine engine;
  engine.Screen().canvasScale = 1;
  ScriptedInput script(ParseInputScript("2 tap 100 300\n4 key escape\n", "in.txt"));
  // The tap's release falls on frame 3, so the key on frame 4 is the last event.
  EXPECT_EQ(script.LastFrame(), 4);
  struct Seen {
    bool down, held, up, back;
  };
  std::vector<Seen> seen;
  Vector2 pressedAt;
  for (long frame = 1; frame <= 5; ++frame) {
    // Events must be fed before the step, as the state is read after it and has to show this
    // frame's events.
    script.FeedUpTo(engine.GetInput(), frame);
    engine.StepFrame();
    const Input& in = engine.GetInput();
    // Taken only on the frame of the press, so later frames can't overwrite it.
    if (in.PointerDown()) pressedAt = in.PointerCanvasPosition();
    seen.push_back({in.PointerDown(), in.PointerHeld(), in.PointerUp(), in.BackKeyDown()});
  }
  // Index i holds frame i + 1.
  EXPECT_TRUE(seen[1].down && seen[1].held);     // frame 2: pressed
  EXPECT_TRUE(seen[2].up && !seen[2].held);      // frame 3: released
  EXPECT_TRUE(seen[3].back);                     // frame 4: the back key
  // Nothing shows before the first event, and the back key and the release don't linger into frame
  // 5.
  EXPECT_FALSE(seen[0].down || seen[0].back || seen[4].back || seen[4].up);
  EXPECT_FLOAT_EQ(pressedAt.x, 100);
  EXPECT_FLOAT_EQ(pressedAt.y, 1920 - 300);
}

// The desktop's keys, wheel and right-click: Space, Enter and F5 go down on their frame and up on
// the next, Ctrl stays held from "hold" to "letgo", the wheel and a right-click last a frame.
TEST(ScriptedInput, KeysWheelAndRightClickArriveOnTheirFrames) {
  Engine engine;
  ScriptedInput script(
      ParseInputScript("1 key space\n3 key enter\n4 hold ctrl\n5 wheel -2\n6 rightclick\n7 letgo ctrl\n8 key f5\n",
                       "in.txt"));
  struct Seen {
    bool advance, advanceHeld, ctrl, right, replay;
    int wheel;
  };
  std::vector<Seen> seen;
  for (long frame = 1; frame <= 9; ++frame) {
    script.FeedUpTo(engine.GetInput(), frame);
    engine.StepFrame();
    const Input& in = engine.GetInput();
    seen.push_back({in.KeyDown(Key::Advance), in.KeyHeld(Key::Advance), in.KeyHeld(Key::Ctrl), in.SecondaryClick(),
                    in.KeyDown(Key::Replay), in.WheelDelta()});
  }
  // Space and Enter both arrive as Key::Advance, hence frames 1 and 3.
  const std::vector<bool> advance = {true, false, true, false, false, false, false, false, false};
  // Held on frames 4 to 6: "letgo" on frame 7 already counts on that frame.
  const std::vector<bool> ctrl = {false, false, false, true, true, true, false, false, false};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(seen[i].advance, advance[i]);
    // The same table serves for held, since a scripted key press lasts a single frame.
    EXPECT_EQ(seen[i].advanceHeld, advance[i]);
    EXPECT_EQ(seen[i].ctrl, ctrl[i]);
    EXPECT_EQ(seen[i].right, i == 5);
    EXPECT_EQ(seen[i].replay, i == 7);
    EXPECT_EQ(seen[i].wheel, i == 4 ? -2 : 0);
  }
}

}  // namespace
}  // namespace Mirel
