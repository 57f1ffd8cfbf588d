/*
 * Turns the text of an input script into events ordered by frame and replays them into an Input.
 * The text is cut into lines and words, and each line that is neither blank nor a comment gives
 * one or two events. A malformed line ends the whole parse with an InputScriptError that names the
 * source and line. ScriptedInput keeps the events with a cursor, next_: FeedUpTo moves it forward,
 * and Add sorts only what lies from it on.
 */
#include "platform/media/InputScript.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Input.h"
#include "script/FloatChars.h"
#include "script/Format.h"
#include "script/Utils.h"

namespace Mirel {
namespace {

// The words are views into `line`, so the script text must outlive them. '\r' counts as a blank,
// which lets files with CRLF line ends parse alike. A blank line gives an empty vector.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A word of the input as an error message quotes it, cut so a hostile file cannot flood the log.
std::string Quoted(std::string_view word) { return Vellum::Excerpt(word); }

// The whole word must be the number: "12x" is refused because parsing stops at the x, though `out`
// may already hold 12. A value too large for long is refused too.
bool ToLong(std::string_view word, long& out) {
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && ptr == word.data() + word.size();
}

bool ToFloat(std::string_view word, float& out) {
  auto [ptr, ec] = Vellum::FromChars(word.data(), word.data() + word.size(), out);
  // `out == out` is false only for NaN, so a word read as NaN is refused.
  return ec == std::errc() && ptr == word.data() + word.size() && out == out;
}

struct LineParser {
  const std::string& source;
  std::size_t lineNumber;

  [[noreturn]] void Fail(const std::string& what) const {
    throw InputScriptError(source + ":" + std::to_string(lineNumber) + ": " + what);
  }

  // Needs at least one word, as w[0] is read unchecked. Each form is checked in full before its
  // first push_back, so a failing line adds nothing to `out`.
  void Parse(const std::vector<std::string_view>& w, std::vector<ScriptedEvent>& out) const {
    ScriptedEvent event;
    if (!ToLong(w[0], event.frame) || event.frame < 1) {
      Fail("expected a frame number of at least 1, got \"" + Quoted(w[0]) + "\"");
    }
    if (event.frame > kLastScriptedFrame) {
      Fail("a frame number is at most " + std::to_string(kLastScriptedFrame) + ", got " + Quoted(w[0]));
    }
    if (w.size() < 2) Fail("missing the event after the frame number");
    const std::string_view verb = w[1];
    if (verb == "key") {
      if (w.size() != 3 || (w[2] != "escape" && w[2] != "space" && w[2] != "enter" && w[2] != "f5"))
        Fail("expected \"key escape\", \"key space\", \"key enter\" or \"key f5\"");
      if (w[2] == "escape") {
        event.kind = ScriptedEvent::Kind::BackKey;
        out.push_back(event);
        return;
      }
      // A key press is two events: "10 key f5" gives ReplayDown at frame 10 and ReplayUp at frame
      // 11. Escape above has no release and gives one.
      const bool replay = w[2] == "f5";
      event.kind = replay ? ScriptedEvent::Kind::ReplayDown : ScriptedEvent::Kind::AdvanceDown;
      out.push_back(event);
      event.kind = replay ? ScriptedEvent::Kind::ReplayUp : ScriptedEvent::Kind::AdvanceUp;
      event.frame += 1;
      out.push_back(event);
      return;
    }
    if (verb == "hold" || verb == "letgo") {
      if (w.size() != 3 || w[2] != "ctrl") Fail("expected \"" + Quoted(verb) + " ctrl\"");
      event.kind = verb == "hold" ? ScriptedEvent::Kind::CtrlDown : ScriptedEvent::Kind::CtrlUp;
      out.push_back(event);
      return;
    }
    if (verb == "wheel") {
      long notches = 0;
      if (w.size() != 3 || !ToLong(w[2], notches) || notches == 0 || notches < -100 || notches > 100)
        Fail("expected \"wheel N\" with N from -100 to 100, not 0");
      event.kind = ScriptedEvent::Kind::Wheel;
      // The wheel has no position, so x carries the notches; whole numbers up to 100 are exact in
      // a float, and FeedUpTo casts them back to int.
      event.x = static_cast<float>(notches);
      out.push_back(event);
      return;
    }
    if (verb == "rightclick") {
      if (w.size() != 2) Fail("expected \"rightclick\" alone");
      event.kind = ScriptedEvent::Kind::RightClick;
      out.push_back(event);
      return;
    }
    static const std::pair<std::string_view, ScriptedEvent::Kind> kinds[] = {
        {"tap", ScriptedEvent::Kind::Press}, {"press", ScriptedEvent::Kind::Press},
        {"release", ScriptedEvent::Kind::Release}, {"move", ScriptedEvent::Kind::Move}};
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const auto& k) { return k.first == verb; });
    if (kind == std::end(kinds)) {
      Fail("unknown event \"" + Quoted(verb) + "\" (tap, press, release, move, key, hold, letgo, wheel or rightclick)");
    }
    if (w.size() != 4) Fail("expected \"" + Quoted(verb) + " X Y\"");
    if (!ToFloat(w[2], event.x) || !ToFloat(w[3], event.y)) {
      Fail("expected two numbers X Y, got \"" + Quoted(w[2]) + " " + Quoted(w[3]) + "\"");
    }
    event.kind = kind->second;
    // The line number serves as the pointer id, so taps from different lines of a script that
    // overlap in time stay apart. The other verbs keep the event's default pointer.
    if (verb == "tap") event.pointer = static_cast<int>(lineNumber);
    out.push_back(event);
    if (verb == "tap") {
      event.kind = ScriptedEvent::Kind::Release;
      event.frame += 1;
      out.push_back(event);
    }
  }
};

}  // namespace

std::vector<ScriptedEvent> ParseInputScript(std::string_view text, const std::string& source) {
  std::vector<ScriptedEvent> events;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  // `<=` allows one last pass with pos at the end of the text, which is an empty line after a
  // final newline and is skipped below.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    const auto words = SplitWords(text.substr(pos, end - pos));
    // Only a line whose first word starts with '#' is a comment; a '#' after an event counts as
    // extra words and fails the line.
    if (!words.empty() && words[0][0] != '#') LineParser{source, lineNumber}.Parse(words, events);
    pos = end + 1;
  }
  // Lines may come in any order, and a tap adds an event one frame later: a tap and then a move,
  // both at frame 5, are pushed as 5, 6, 5 and sorted to 5, 5, 6. The stable sort keeps script
  // order within a frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return events;
}

std::vector<ScriptedEvent> LoadInputScript(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw InputScriptError(path + ": is a folder, not an input file");
  std::string text;
  const std::string why = Vellum::Utils::ReadFileBounded(path, kMaxInputScriptBytes, text);
  // An empty `why` means success. This text must match the reader's wording exactly; any other
  // reason is appended to the message below.
  if (why == "cannot be read") throw InputScriptError(path + ": cannot read the input file");
  if (!why.empty()) throw InputScriptError(path + ": the input file " + why);
  return ParseInputScript(text, path);
}

ScriptedInput::ScriptedInput(std::vector<ScriptedEvent> events) { Add(events); }

void ScriptedInput::Add(const std::vector<ScriptedEvent>& events) {
  events_.insert(events_.end(), events.begin(), events.end());
  // Sorting starts at next_ so that events already fed stay behind the cursor. An added event
  // whose frame has passed is fed by the next FeedUpTo.
  std::stable_sort(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
}

// Feeds each waiting event once, including those of frames that were skipped since the last call.
void ScriptedInput::FeedUpTo(Input& input, long frame) {
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptedEvent& e = events_[next_];
    switch (e.kind) {
      case ScriptedEvent::Kind::Press:
        input.FeedPointer(PointerEventType::Pressed, Vector2{e.x, e.y}, e.pointer);
        break;
      case ScriptedEvent::Kind::Release:
        input.FeedPointer(PointerEventType::Released, Vector2{e.x, e.y}, e.pointer);
        break;
      case ScriptedEvent::Kind::Move:
        input.FeedPointer(PointerEventType::Moved, Vector2{e.x, e.y}, e.pointer);
        break;
      case ScriptedEvent::Kind::BackKey:
        input.FeedBackKey();
        break;
      case ScriptedEvent::Kind::AdvanceDown:
      case ScriptedEvent::Kind::AdvanceUp:
        // Both kinds share a branch; the comparison gives true for the press and false for the
        // release.
        input.FeedKey(Key::Advance, e.kind == ScriptedEvent::Kind::AdvanceDown);
        break;
      case ScriptedEvent::Kind::CtrlDown:
      case ScriptedEvent::Kind::CtrlUp:
        input.FeedKey(Key::Ctrl, e.kind == ScriptedEvent::Kind::CtrlDown);
        break;
      case ScriptedEvent::Kind::ReplayDown:
      case ScriptedEvent::Kind::ReplayUp:
        input.FeedKey(Key::Replay, e.kind == ScriptedEvent::Kind::ReplayDown);
        break;
      case ScriptedEvent::Kind::Wheel:
        input.FeedWheel(static_cast<int>(e.x));
        break;
      case ScriptedEvent::Kind::RightClick:
        input.FeedSecondaryClick();
        break;
    }
  }
}

}  // namespace Mirel
