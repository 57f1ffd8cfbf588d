#pragma once
// The command line of the mirel executable. Parsing is kept apart from main() so that it can be
// tested and so that later options are one table entry each (see Options.cpp).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mirel {

/// A bad command line; the message names the option and what was wrong with it.
class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LogLevelOption { Error, Warning, Info };

/// A PNG of frame `frame` (frames are numbered from 1) written to `path`.
struct ScreenshotRequest {
  long frame = 0;
  std::string path;
};

struct Options {
  bool help = false;
  bool headless = false;
  std::string scene;            // empty: the start-up scene
  std::optional<long> frames;   // quit after this many frames
  std::string inputFile;        // scripted input, one event a line
  std::vector<ScreenshotRequest> screenshots;
  std::string dataDir;          // empty: the user's data folder
  std::optional<std::uint64_t> seed;
  LogLevelOption logLevel = LogLevelOption::Warning;
  std::string contentDir;       // empty: found beside the executable
  int width = 0;                // output size (window, or headless surface); 0: the default
  int height = 0;
  std::string playLabel;        // played by the story driver once the scene has started
  std::string edition;          // "KOR" or "JPN": the UI language, hence the story edition
  std::string gameServices;     // failure mode of the local game services; empty: the environment's
  std::string storyDir;         // empty: the compiled story editions of the content folder
  bool watchStory = false;      // --watch-story: storyDir is being recompiled; F5 replays the label
  std::optional<int> devLove;   // the affection's development start value
  bool autoplay = false;        // a simulated player taps, chooses and starts dialogues
  std::string coverageFile;     // the story places the runs reach are merged into this file
  std::string vocabularyFile;   // the names the scene's story driver binds are written here
  std::string factsFile;        // the game's facts are written here (and nothing is run)
};

/// Parses the arguments after the program name. Throws OptionsError on a bad command line.
Options ParseOptions(const std::vector<std::string>& args);

/// The text printed by --help.
std::string OptionsHelp();

}  // namespace Mirel
