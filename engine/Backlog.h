#pragma once
// What the player has read: the history of the lines shown since the game was started (with
// the speaker's name as shown and the voice that went with the line) and, across launches,
// which texts were read before, kept in the preference store so that skipping can hurry
// through them.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>

namespace Mirel {
struct AudioClip;
}

namespace TesselEngine {

struct BacklogEntry {
  std::string speaker;  // as shown on the name plate; empty for narration
  std::string text;
  const Mirel::AudioClip* voice = nullptr;  // the voice played with the line, if any
};

class Backlog {
 public:
  /// The most lines the history keeps; older ones make way.
  static constexpr std::size_t capacity = 300;

  /// A voice about to be played: the next line shown takes it.
  static void NoteVoice(const Mirel::AudioClip* voice);
  /// A line shown; returns true when the same text of the same speaker had been read before
  /// (in this or an earlier launch), and remembers it as read from now on.
  static bool NoteLine(const std::string& speakerTag, const std::string& shownSpeaker, const std::string& text);

  static const std::deque<BacklogEntry>& Entries();
  /// Incremented by every line shown.
  static std::uint64_t LineCount();
  /// Empties the history (the read memory stays).
  static void Clear();

  /// Read memory: the key under which the read texts are stored, and lookups.
  static constexpr char readLinesKey[] = "Read Lines";
  static bool WasRead(const std::string& speakerTag, const std::string& text);
  /// Forgets what was loaded, so the next lookup reads the store again (a new store, a test).
  static void ReloadReadMemory();
  /// The stored read memory as it is, to be written back after the store was erased.
  static std::string ReadMemoryText();
  static void RestoreReadMemory(const std::string& stored);

 private:
  static std::uint64_t Key(const std::string& speakerTag, const std::string& text);
  static std::unordered_set<std::uint64_t>& Read();
};

}  // namespace TesselEngine
