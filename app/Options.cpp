/*
 * Turns command-line arguments into an Options value and builds the help text, both from one
 * static table. ParseOptions walks the arguments from left to right, finds the table row for each
 * name and runs that row's function on the Options being filled. A repeated option therefore
 * overwrites its earlier value, except that screenshots accumulate. Bad input at any step throws
 * OptionsError, so the caller gets either a complete result or none.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <limits>

namespace Mirel {
namespace {

// Reads the whole of `text` as a decimal number of type Int. std::from_chars ignores the locale
// and accepts neither leading spaces nor a plus sign, so " 5" and "+5" are refused.
template <typename Int>
Int ParseNumber(const std::string& option, const std::string& text, Int least) {
  Int value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "12x" yields 12 but stops before the x, so `ptr != end` catches it. A number too large for Int
  // sets `ec` and gets this same message.
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw OptionsError(option + ": expected a whole number, got \"" + text + "\"");
  }
  if (value < least) {
    throw OptionsError(option + ": must be at least " + std::to_string(least) + ", got " + text);
  }
  return value;
}

// Splits at the first colon, so the path may contain more of them: "30:a:b.png" gives frame 30 and
// path "a:b.png". An empty path is refused here, an empty frame by ParseNumber.
ScreenshotRequest ParseScreenshot(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon + 1 == text.size()) {
    throw OptionsError("--screenshot: expected FRAME:PATH, got \"" + text + "\"");
  }
  ScreenshotRequest request;
  request.frame = ParseNumber<long>("--screenshot", text.substr(0, colon), 1);
  request.path = text.substr(colon + 1);
  return request;
}

// "540x960" gives width 540 and height 960. The split is at the first lower-case x, so "540x960x2"
// fails when "960x2" is read as a number. The minimum of 1 keeps 0 free to mean the default size.
void ParseSize(Options& o, const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw OptionsError("--size: expected WIDTHxHEIGHT, got \"" + text + "\"");
  o.width = ParseNumber<int>("--size", text.substr(0, x), 1);
  o.height = ParseNumber<int>("--size", text.substr(x + 1), 1);
  if (o.width > 8192 || o.height > 8192) throw OptionsError("--size: at most 8192x8192, got " + text);
}

LogLevelOption ParseLogLevel(const std::string& text) {
  if (text == "error") return LogLevelOption::Error;
  if (text == "warning") return LogLevelOption::Warning;
  if (text == "info") return LogLevelOption::Info;
  throw OptionsError("--log-level: expected error, warning or info, got \"" + text + "\"");
}

// `argument` has two uses: nullptr marks a flag, and any other text is the placeholder shown in
// the help and in the "missing" error. For a flag, `apply` is passed an empty string.
struct OptionEntry {
  const char* name;
  const char* argument;  // nullptr: a flag without a value
  const char* help;
  std::function<void(Options&, const std::string&)> apply;
};

// One entry per option; adding an option is adding a line here.
const std::vector<OptionEntry>& OptionTable() {
  // Built on the first call and kept until the program exits, so the pointers FindOption returns
  // stay valid. The order of rows is the order of the help text.
  static const std::vector<OptionEntry> table = {
      {"--help", nullptr, "print this text and exit",
       [](Options& o, const std::string&) { o.help = true; }},
      {"--headless", nullptr, "no window, a fixed frame step, no audio device",
       [](Options& o, const std::string&) { o.headless = true; }},
      {"--scene", "NAME", "the scene to start (default: the start-up scene)",
       [](Options& o, const std::string& v) { o.scene = v; }},
      {"--frames", "N", "quit after N frames (headless default: the last scripted frame)",
       [](Options& o, const std::string& v) { o.frames = ParseNumber<long>("--frames", v, 1); }},
      {"--input", "FILE", "scripted input: FRAME tap|press|release|move X Y, or FRAME key escape",
       [](Options& o, const std::string& v) { o.inputFile = v; }},
      {"--screenshot", "FRAME:PATH", "write a PNG of that frame (repeatable)",
       [](Options& o, const std::string& v) { o.screenshots.push_back(ParseScreenshot(v)); }},
      {"--data-dir", "DIR", "where the preference store and saved state live",
       [](Options& o, const std::string& v) { o.dataDir = v; }},
      {"--seed", "N", "seed of the random source (without it, one drawn for this launch and written out)",
       [](Options& o, const std::string& v) {
         // A minus sign is already refused by std::from_chars, because the type is unsigned.
         o.seed = ParseNumber<std::uint64_t>("--seed", v, 0);
       }},
      {"--log-level", "LEVEL", "error, warning or info (default: warning)",
       [](Options& o, const std::string& v) { o.logLevel = ParseLogLevel(v); }},
      {"--size", "WxH", "window size, or the headless picture size (default 540x960, 1080x1920)",
       [](Options& o, const std::string& v) { ParseSize(o, v); }},
      {"--content", "DIR", "the content folder (default: found beside the executable)",
       [](Options& o, const std::string& v) { o.contentDir = v; }},
      {"--play", "LABEL", "the story driver plays LABEL once the scene has started (after the story's init label)",
       [](Options& o, const std::string& v) {
         // An empty label is also the field's default, so "--play=" would otherwise look the same
         // as leaving the option out.
         if (v.empty()) throw OptionsError("--play: expected a label name");
         o.playLabel = v;
       }},
      {"--story", "DIR", "read the compiled story editions (RPY/, RPY_JPN/) from DIR instead of the content folder",
       [](Options& o, const std::string& v) {
         if (v.empty()) throw OptionsError("--story: expected a folder");
         o.storyDir = v;
       }},
      {"--watch-story", "DIR",
       "as --story DIR, for authoring beside vellum-compile --watch: each label that starts takes the "
       "pair as last written, and F5 plays the current label again from its start",
       [](Options& o, const std::string& v) {
         if (v.empty()) throw OptionsError("--watch-story: expected a folder");
         // Shares `storyDir` with --story, so whichever of the two comes last names the folder.
         o.storyDir = v;
         o.watchStory = true;
       }},
      {"--dev-love", "N", "the game starts at affection N (the affection's development switch)",
       [](Options& o, const std::string& v) {
         // The lowest int as the bound admits negative values too.
         o.devLove = ParseNumber<int>("--dev-love", v, std::numeric_limits<int>::min());
       }},
      {"--autoplay", nullptr,
       "a simulated player: completes and advances lines, picks choices (seeded by --seed) and presses "
       "the start-dialogue button when the game is idle; a headless run needs --frames",
       [](Options& o, const std::string&) { o.autoplay = true; }},
      {"--coverage", "FILE",
       "merge the labels, lines and menu choices the story's runs reach into FILE (kept across runs; "
       "vellum-compile --coverage FILE SOURCE lists what was never reached)",
       [](Options& o, const std::string& v) {
         if (v.empty()) throw OptionsError("--coverage: expected a file");
         o.coverageFile = v;
       }},
      {"--edition", "KOR|JPN", "the UI language and so the story edition (default: JPN)",
       [](Options& o, const std::string& v) {
         if (v != "KOR" && v != "JPN") throw OptionsError("--edition: expected KOR or JPN, got \"" + v + "\"");
         o.edition = v;
       }},
      {"--game-services", "MODE",
       "make the local game services fail, for tests: ok, unavailable, no-sign-in or no-reports "
       "(default: $MIREL_GAME_SERVICES, else ok)",
       [](Options& o, const std::string& v) {
         if (v != "ok" && v != "unavailable" && v != "no-sign-in" && v != "no-reports")
           throw OptionsError("--game-services: expected ok, unavailable, no-sign-in or no-reports, got \"" + v + "\"");
         o.gameServices = v;
       }},
      {"--write-vocabulary", "FILE",
       "write the conditions, actions and functions the scene's story driver binds to FILE and quit "
       "(for vellum-compile --vocabulary)",
       [](Options& o, const std::string& v) {
         if (v.empty()) throw OptionsError("--write-vocabulary: expected a file name");
         o.vocabularyFile = v;
       }},
      {"--write-facts", "FILE",
       "write the game's facts (costumes, cards, side stories, events, dialogue groups, touch regions) "
       "as JSON to FILE and quit (for the content tools)",
       [](Options& o, const std::string& v) {
         if (v.empty()) throw OptionsError("--write-facts: expected a file name");
         o.factsFile = v;
       }},
  };
  return table;
}

// Names must match exactly, with no abbreviations; nullptr means the name is unknown.
const OptionEntry* FindOption(const std::string& name) {
  for (const auto& entry : OptionTable()) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Only an argument starting with "--" is split, and at its first '=', so "--input=a=b" gives
    // the value "a=b".
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionEntry* entry = FindOption(name);
    // Stray words without dashes end up here too, since the table's names all begin with "--".
    if (entry == nullptr) throw OptionsError("unknown option \"" + args[i] + "\" (see --help)");
    if (entry->argument == nullptr) {
      if (inlineValue) throw OptionsError(name + " takes no value");
    } else if (!inlineValue) {
      if (i + 1 == args.size()) throw OptionsError(name + ": missing " + entry->argument);
      // Advancing `i` keeps the loop from reading the value as an option. The value is taken as it
      // stands, so "--dev-love -5" works.
      value = args[++i];
    }
    entry->apply(options, value);
  }
  return options;
}

std::string OptionsHelp() {
  std::string text = "Usage: mirel [OPTIONS]\n\nOptions:\n";
  for (const auto& entry : OptionTable()) {
    std::string left = std::string("  ") + entry.name;
    if (entry.argument) left += std::string(" ") + entry.argument;
    // Pads the left column to 28 characters: "  --scene NAME" has 14 and gets 14 spaces. An entry
    // of 28 or more gets two spaces instead, so it never touches its description.
    if (left.size() < 28) left.resize(28, ' ');
    else left += "  ";
    text += left + entry.help + "\n";
  }
  return text;
}

}  // namespace Mirel
