#pragma once
// The application: finds the content, opens a back end (a window, or headless when asked or when
// there is no display), loads the start scene and runs the frame loop until the window closes or
// the frame limit is reached. main() is a thin wrapper, so tests run the same path.

#include <functional>
#include <string>

#include "app/Options.h"

namespace Mirel {

/// The scene started when --scene is not given: the loading screen (build index 0), which leads
/// into the game scene (build index 1).
inline constexpr const char* kStartupScene = "startup";
inline constexpr const char* kGameScene = "game";

class ComponentRegistry;

/// Adds component classes of later layers (the game) to the scene-data registry.
using RegisterClasses = std::function<void(ComponentRegistry&)>;

/// Runs the application; returns the process exit status (0 on a normal quit: the window
/// closed, the frame limit reached or the quit routine asked). Fatal start-up errors, and what
/// the command line asked for that cannot be done (a --play label the scene's story cannot play,
/// an input file that cannot be read), are printed to standard error as "mirel: ..." and give 1.
/// `registerMore` adds classes beyond the engine's own and the showcase's. The store and the
/// sound output it installs are put back also when an exception leaves the run.
int RunApp(const Options& options, const RegisterClasses& registerMore = {});

/// The content folder: `overrideDir` when given, else the first of "content" beside the
/// executable, "../content" from it, and the source tree's content folder that holds a
/// "scenes" folder. Empty when none does.
std::string FindContentDir(const std::string& overrideDir);

}  // namespace Mirel
