/*
 * Keeps one process-wide state with two separate memories: a capped history of shown lines, and a
 * set of hashed keys for texts already read. NoteVoice parks a clip, and the next NoteLine takes
 * it into the history, then looks up the line's key. A new key is appended to the stored text and
 * written to the preference store. Read() loads that set lazily and again when the store changes,
 * so code that touches the set or its text calls it first.
 */
#include "engine/Backlog.h"

#include <optional>

#include "platform/Preferences.h"

namespace TesselEngine {

namespace {
struct State {
  std::deque<BacklogEntry> entries;
  std::uint64_t lines = 0;
  const Mirel::AudioClip* pendingVoice = nullptr;
  std::optional<std::unordered_set<std::uint64_t>> read;  // loaded on first use
  std::string stored;                                     // the store's text of it
  const Mirel::PreferenceStore* from = nullptr;           // the store it was loaded from
  std::string fromPath;
};
State& S() {
  static State state;
  return state;
}

// A 64-bit key has 16 groups of 4 bits, one per digit.
constexpr std::size_t tokenLength = 16;
constexpr char hexDigits[] = "0123456789abcdef";

// Fills from the right, lowest 4 bits first, and pads with zeros: key 0x1f gives fourteen zeros,
// then "1f". Parse relies on this fixed width, as tokens have no separator.
std::string Token(std::uint64_t key) {
  std::string out(tokenLength, '0');
  for (std::size_t i = 0; i < tokenLength; ++i) out[tokenLength - 1 - i] = hexDigits[(key >> (4 * i)) & 0xF];
  return out;
}

// Tokens of 16 hexadecimal digits one after the other; anything else in the text is skipped.
std::unordered_set<std::uint64_t> Parse(const std::string& text) {
  std::unordered_set<std::uint64_t> keys;
  std::uint64_t key = 0;
  std::size_t digits = 0;
  for (char c : text) {
    const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    // A stray character also drops the digits gathered so far, so a broken token never joins with
    // the next one. Upper-case digits count as stray.
    if (value < 0) {
      key = 0;
      digits = 0;
      continue;
    }
    key = (key << 4) | static_cast<std::uint64_t>(value);
    if (++digits == tokenLength) {
      keys.insert(key);
      key = 0;
      digits = 0;
    }
  }
  return keys;
}
}  // namespace

std::uint64_t Backlog::Key(const std::string& speakerTag, const std::string& text) {
  // FNV-1a over the speaker, a separator and the text: the same on every build and machine.
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](unsigned char c) {
    hash ^= c;
    hash *= 1099511628211ull;
  };
  for (unsigned char c : speakerTag) mix(c);
  // The zero byte keeps "ab" + "c" apart from "a" + "bc".
  mix(0);
  for (unsigned char c : text) mix(c);
  return hash;
}

std::unordered_set<std::uint64_t>& Backlog::Read() {
  State& s = S();
  const Mirel::PreferenceStore* store = Mirel::Preferences::Store();
  // Another store (another data folder) has its own memory of what was read.
  if (s.read && (store != s.from || (store && store->Path() != s.fromPath))) s.read.reset();
  if (!s.read) {
    s.stored = store ? Mirel::Preferences::GetString(readLinesKey, "") : std::string();
    s.read = Parse(s.stored);
    s.from = store;
    s.fromPath = store ? store->Path() : std::string();
  }
  return *s.read;
}

void Backlog::NoteVoice(const Mirel::AudioClip* voice) { S().pendingVoice = voice; }

bool Backlog::NoteLine(const std::string& speakerTag, const std::string& shownSpeaker, const std::string& text) {
  State& s = S();
  s.entries.push_back({shownSpeaker, text, s.pendingVoice});
  s.pendingVoice = nullptr;
  while (s.entries.size() > capacity) s.entries.pop_front();
  ++s.lines;
  const std::uint64_t key = Key(speakerTag, text);
  // Read() may replace `stored`, so it must run before the append below. A known key returns here,
  // which keeps duplicates out of the text.
  if (!Read().insert(key).second) return true;
  s.stored += Token(key);
  if (Mirel::Preferences::Store()) Mirel::Preferences::SetString(readLinesKey, s.stored);
  return false;
}

bool Backlog::WasRead(const std::string& speakerTag, const std::string& text) {
  return Read().contains(Key(speakerTag, text));
}

const std::deque<BacklogEntry>& Backlog::Entries() { return S().entries; }
std::uint64_t Backlog::LineCount() { return S().lines; }

void Backlog::Clear() {
  // The line count runs on, and the read keys are untouched.
  S().entries.clear();
  S().pendingVoice = nullptr;
}

void Backlog::ReloadReadMemory() {
  S().read.reset();
  S().stored.clear();
}

std::string Backlog::ReadMemoryText() {
  // Called for its effect: it makes `stored` match the current store.
  Read();
  return S().stored;
}

void Backlog::RestoreReadMemory(const std::string& stored) {
  // An empty text writes nothing, but the memory is still reloaded.
  if (!stored.empty() && Mirel::Preferences::Store()) Mirel::Preferences::SetString(readLinesKey, stored);
  ReloadReadMemory();
}

}  // namespace TesselEngine
