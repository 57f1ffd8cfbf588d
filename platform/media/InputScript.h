#pragma once
// Scripted input for headless runs: one event a line, "FRAME tap X Y", "FRAME press X Y",
// "FRAME release X Y", "FRAME move X Y", "FRAME key escape|space|enter", "FRAME hold ctrl",
// "FRAME letgo ctrl", "FRAME wheel N" (notches, positive up) or "FRAME rightclick". Coordinates
// are reference pixels from the top-left; frames are numbered from 1. A key of "key" goes down
// on its frame and up on the next. Blank lines and lines starting with '#' are ignored.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Mirel {

class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The last frame an input script may name (about 190 days at 60 frames a second), so that
/// frame arithmetic never overflows.
inline constexpr long kLastScriptedFrame = 1'000'000'000;

struct ScriptedEvent {
  enum class Kind {
    Press, Release, Move, BackKey, AdvanceDown, AdvanceUp, CtrlDown, CtrlUp, ReplayDown, ReplayUp, Wheel, RightClick
  };
  long frame = 0;
  Kind kind = Kind::Move;
  float x = 0;  // for Wheel: the notches
  float y = 0;
  int pointer = 0;  // Press, Release, Move: a tap's own pointer, so that taps in one frame stay apart
};

/// Parses a whole script; a tap becomes a press on its frame and a release on the next one,
/// both of a pointer of its own (press, move and release are of pointer 0).
/// Events come out sorted by frame, in file order within a frame. Throws InputScriptError
/// "SOURCE:LINE: what is wrong" on the first bad line.
std::vector<ScriptedEvent> ParseInputScript(std::string_view text, const std::string& source);

/// The largest input file read (tens of thousands of lines; a longer run is scripted in parts).
constexpr std::size_t kMaxInputScriptBytes = std::size_t(1) << 20;

/// Reads and parses a file; an unreadable file, and one larger than kMaxInputScriptBytes (a
/// device or a pipe is read no further), are an InputScriptError too.
std::vector<ScriptedEvent> LoadInputScript(const std::string& path);

class Input;

/// Feeds scripted events to the engine's input as their frames come.
class ScriptedInput {
 public:
  ScriptedInput() = default;
  explicit ScriptedInput(std::vector<ScriptedEvent> events);
  /// Adds events (kept in frame order; those of frames already fed go out with the next feed).
  void Add(const std::vector<ScriptedEvent>& events);
  /// Feeds every event of frames up to `frame` not fed yet.
  void FeedUpTo(Input& input, long frame);
  /// The last frame with an event, 0 without any.
  long LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace Mirel
