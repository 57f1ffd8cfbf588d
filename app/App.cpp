#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "app/Showcase.h"
#include "engine/LocalizationManager.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "engine/VNParser.h"
#include "game/AutoPlayer.h"
#include "game/AutoPlayerTouchActions.h"
#include "game/LovePointContainer.h"
#include "game/MirelMoveNext.h"
#include "game/RegisterGameComponents.h"
#include "platform/BackendQuit.h"
#include "platform/LocalGameServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneData.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FileAssets.h"
#include "platform/media/FontLocator.h"
#include "platform/media/HeadlessBackend.h"
#include "platform/media/InputScript.h"
#include "platform/media/MediaSystem.h"
#include "platform/media/SdlBackend.h"
#include "screens/Achievements.h"
#include "screens/RegisterScreenComponents.h"
#include "script/HostNames.h"
#include "script/Utils.h"

namespace fs = std::filesystem;

namespace Mirel {

namespace {

int Fatal(const std::string& message) {
  std::fprintf(stderr, "mirel: %s\n", message.c_str());
  return 1;
}

LogLevel ToLogLevel(LogLevelOption level) {
  switch (level) {
    case LogLevelOption::Error: return LogLevel::Error;
    case LogLevelOption::Warning: return LogLevel::Warning;
    case LogLevelOption::Info: return LogLevel::Info;
  }
  return LogLevel::Warning;
}

bool HasScenes(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "scenes", ec);
}

// Every scene file of the content: the start-up scene gets build index 0, the game scene 1, the
// others follow sorted by name.
std::vector<SceneEntry> SceneList(const std::string& contentDir) {
  std::vector<SceneEntry> scenes;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(contentDir) / "scenes", ec)) {
    if (entry.path().extension() == ".json") {
      scenes.push_back(SceneEntry{entry.path().stem().string(), entry.path().string(), ""});
    }
  }
  auto rank = [](const SceneEntry& e) { return e.name == kStartupScene ? 0 : e.name == kGameScene ? 1 : 2; };
  std::sort(scenes.begin(), scenes.end(), [&](const SceneEntry& a, const SceneEntry& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return a.name < b.name;
  });
  return scenes;
}

// When the run ends without --frames: after the last scripted frame or screenshot.
long LastFrameWanted(const Options& options, const ScriptedInput& input) {
  long last = std::max(1L, input.LastFrame());
  for (const auto& shot : options.screenshots) last = std::max(last, shot.frame);
  return last;
}

// The UI language picks the face of the CJK font, so each edition shows its own glyph forms.
std::string FontFamily() {
  return CjkFamilyFor(TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::KOR ? "KOR"
                                                                                                          : "JPN");
}

std::unique_ptr<Backend> OpenBackend(const Options& options, const std::vector<ScriptedEvent>& events) {
  if (!options.headless) {
    std::string why;
    WindowConfig window;
    window.fontFamily = FontFamily();
    if (options.width > 0) {
      window.width = options.width;
      window.height = options.height;
    }
    if (auto sdl = SdlBackend::Create(window, why)) return sdl;
    std::fprintf(stderr, "mirel: %s; running headless\n", why.c_str());
  }
  HeadlessConfig config;
  config.events = events;
  config.fontFamily = FontFamily();
  if (options.width > 0) {
    config.width = options.width;
    config.height = options.height;
  }
  std::string error;
  auto headless = HeadlessBackend::Create(config, error);
  if (!headless) Fatal(error);
  return headless;
}

using Clock = std::chrono::steady_clock;

// The longest a resting window sleeps without input or anything due: components that watch
// the clock in their OnUpdate still get a frame this often.
constexpr double kLongestRest = 0.25;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The slowest frame update and the slowest drawing of a run, and their frames.
struct SlowestFrames {
  struct Slowest {
    double ms = 0;
    long frame = 0;
    void Note(double taken, long at) {
      if (taken > ms) {
        ms = taken;
        frame = at;
      }
    }
    std::string Text() const { return std::to_string(ms) + " ms (frame " + std::to_string(frame) + ")"; }
  };
  Slowest update, draw;
};

// The frame loop: input, one engine frame, drawing, screenshots, presenting; until the frame
// limit, the window closing or the quit routine. Returns the exit status.
//
// Headless, only the frames to photograph are drawn. A window draws a frame only when what it
// shows changed (or its contents were lost); after a frame that changed nothing, it sleeps
// until input arrives or the engine's next wait is due (at most kLongestRest).
int RunFrames(Engine& engine, Backend& backend, const Options& options,
              const std::vector<ScriptedEvent>& events, Clock::time_point started) {
  const bool headless = backend.IsHeadless();
  const long lastFrame = options.frames ? *options.frames
                         : headless ? LastFrameWanted(options, ScriptedInput(events))
                                    : 0;  // a window runs until it is closed
  // The headless back end feeds scripted input itself; a window gets it here.
  ScriptedInput windowInput(headless ? std::vector<ScriptedEvent>{} : events);
  CanvasDrawer drawer(backend.GetPainter());
  int failedShots = 0;
  bool drawnYet = false;
  SlowestFrames slowest;
  QuitRoutine::Reset();
  long frame = 1;
  for (; lastFrame == 0 || frame <= lastFrame; ++frame) {
    windowInput.FeedUpTo(engine.GetInput(), frame);
    if (!backend.PumpEvents(engine, frame)) break;
    backend.UpdateScreen(engine);
    const auto updateStart = Clock::now();
    engine.RunFrame(backend.NextDelta(engine));
    slowest.update.Note(MillisecondsSince(updateStart), frame);
    if (frame == 1) Log::Info("Start-up: first frame run after " + std::to_string(int(MillisecondsSince(started))) + " ms");
    const bool photographed = std::any_of(options.screenshots.begin(), options.screenshots.end(),
                                          [frame](const ScreenshotRequest& shot) { return shot.frame == frame; });
    int w = 0, h = 0;
    backend.OutputSize(w, h);
    bool drawn = false;
    const auto drawStart = Clock::now();
    if (headless) {
      if (photographed) {
        drawer.Draw(engine, w, h);
        drawn = true;
      }
    } else {
      const bool changed = drawer.Collect(engine, w, h);
      if (backend.TakeRepaint() || changed || photographed) {
        drawer.Paint();
        drawn = true;
      }
    }
    if (drawn) slowest.draw.Note(MillisecondsSince(drawStart), frame);
    if (drawn && !drawnYet) {
      drawnYet = true;
      Log::Info("Start-up: first frame drawn after " + std::to_string(int(MillisecondsSince(started))) + " ms (frame " +
                std::to_string(frame) + ")");
    }
    for (const auto& shot : options.screenshots) {
      if (shot.frame == frame && !backend.Screenshot(shot.path)) ++failedShots;
    }
    if (drawn) backend.Present(engine);
    else backend.Pace(engine);
    if (QuitRoutine::Requested()) {
      Log::Info("Quit requested on frame " + std::to_string(frame));
      break;
    }
    // Rest only once a frame changed nothing and nothing is due before the frame after next.
    if (!headless && !drawn && windowInput.LastFrame() <= frame) {
      const double nextFrameTime = engine.Time() + engine.DeltaTime();
      const double due = engine.NextDueTime();
      if (due > nextFrameTime) backend.Rest(std::min(due - nextFrameTime, kLongestRest));
    }
  }
  Log::Info("Frames: " + std::to_string(frame - 1) + " run; the slowest update took " + slowest.update.Text() +
            ", the slowest drawing " + slowest.draw.Text());
  return failedShots > 0 ? Fatal(std::to_string(failedShots) + " screenshot(s) could not be written") : 0;
}

}  // namespace

std::string FindContentDir(const std::string& overrideDir) {
  if (!overrideDir.empty()) return HasScenes(overrideDir) ? overrideDir : std::string();
  std::vector<fs::path> candidates;
  if (char* base = SDL_GetBasePath()) {
    candidates.push_back(fs::path(base) / "content");
    candidates.push_back(fs::path(base) / ".." / "content");
    SDL_free(base);
  }
#ifdef MIREL_SOURCE_CONTENT_DIR
  candidates.push_back(MIREL_SOURCE_CONTENT_DIR);
#endif
  for (const auto& dir : candidates) {
    if (HasScenes(dir)) return fs::weakly_canonical(dir).string();
  }
  return {};
}

namespace {

// Installs a global for the length of a scope and puts back the one it replaced when the scope
// ends, also when an exception leaves it.
template <typename T>
class ScopedGlobal {
 public:
  using Setter = void (*)(T*);
  ScopedGlobal(T* value, T* previous, Setter set) : previous_(previous), set_(set) { set_(value); }
  ~ScopedGlobal() { set_(previous_); }
  ScopedGlobal(const ScopedGlobal&) = delete;
  ScopedGlobal& operator=(const ScopedGlobal&) = delete;

 private:
  T* previous_;
  Setter set_;
};

// What the command line asked for that can only fail once the frames run (a --play label
// the story does not have, ...). The first failure ends the run after its frame, and the run
// ends with a failure status and that message.
class RunOutcome {
 public:
  void Fail(const std::string& message) {
    if (failure_.empty()) failure_ = message;
    QuitRoutine::Request();
  }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

 private:
  std::string failure_;
};

// What the options check finds: the content folder and the scripted input.
struct StartupInputs {
  std::string content;
  std::vector<ScriptedEvent> events;
};

// Step 1: the options that can be checked before anything opens. Returns the problem, or empty.
std::string CheckOptions(const Options& options, StartupInputs& inputs) {
  inputs.content = FindContentDir(options.contentDir);
  if (inputs.content.empty()) {
    return options.contentDir.empty()
               ? "cannot find the content folder (looked beside the executable)"
               : "\"" + options.contentDir + "\" is not a content folder (no scenes/ in it)";
  }
  for (const auto& shot : options.screenshots) {
    if (options.frames && shot.frame > *options.frames) {
      return "--screenshot " + std::to_string(shot.frame) + ":" + shot.path + " is after the last frame (" +
             std::to_string(*options.frames) + ")";
    }
  }
  if (options.autoplay && options.headless && !options.frames) return "--autoplay on a headless run needs --frames N";
  if (std::error_code ec; !options.storyDir.empty() && !fs::is_directory(options.storyDir, ec))
    return "--story: \"" + options.storyDir + "\" is not a folder";
  if (!options.inputFile.empty()) {
    try {
      inputs.events = LoadInputScript(options.inputFile);
    } catch (const InputScriptError& e) {
      return e.what();
    }
  }
  return {};
}

// Step 2: the UI language, and with it the story edition.
void ApplyLocale(const Options& options) {
  if (options.edition.empty()) return;
  TesselEngine::LocalizationManager::currentLanguage =
      options.edition == "KOR" ? TesselEngine::Language::KOR : TesselEngine::Language::JPN;
}

// Step 4: the preference store of the data folder given, or of the user's.
std::unique_ptr<PreferenceStore> OpenStore(const Options& options) {
  return PreferenceStore::Open(options.dataDir.empty() ? PreferenceStore::DefaultPath()
                                                       : PreferenceStore::PathInDataDir(options.dataDir));
}

// Step 4b: the game-services stand-in, with its records beside the store in a file of their own
// (a progress reset erases the store, not them) and the failure mode of --game-services or the
// environment. Null, with the problem, for an unknown failure mode.
std::unique_ptr<LocalGameServices> OpenGameServices(const Options& options, const PreferenceStore& store,
                                                    std::string& problem) {
  LocalGameServices::Config config = MirelGame::EndingAchievementsConfig();
  config.recordsPath = LocalGameServices::RecordsPathInDataDir(fs::path(store.Path()).parent_path().string());
  const char* variable = std::getenv(LocalGameServices::kFailureVariable);
  const std::string failure = !options.gameServices.empty() ? options.gameServices : variable ? variable : "ok";
  const auto mode = LocalGameServices::ParseFailureMode(failure);
  if (!mode) {
    problem = std::string(LocalGameServices::kFailureVariable) + ": expected " + LocalGameServices::FailureModeNames() +
              ", got \"" + failure + "\"";
    return nullptr;
  }
  config.failure = *mode;
  return std::make_unique<LocalGameServices>(std::move(config));
}

// Step 5: every component class scene data may name.
ComponentRegistry BuildRegistry(const std::string& content, const RegisterClasses& registerMore) {
  ComponentRegistry registry = ComponentRegistry::WithEngineClasses();
  RegisterSoundPlayer(registry);
  RegisterShowcase(registry);
  TesselEngine::RegisterDriverComponents(registry, content);
  TesselEngine::RegisterPresentationComponents(registry);
  MirelGame::RegisterScreenComponents(registry);
  RegisterGameComponents(registry);
  if (registerMore) registerMore(registry);
  return registry;
}

// A seed for a launch without --seed, so that no two launches play the same game; it is
// written out so that the run can be played again with --seed.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  const auto clock = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  const std::uint64_t seed = (std::uint64_t(entropy()) << 32 ^ entropy()) ^ clock;
  std::fprintf(stderr, "mirel: random seed %llu (--seed %llu plays this run again)\n",
               static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  return seed;
}

// Step 6: the engine's random source, registry, assets and scene list, and the screen size.
void SetUpEngine(Engine& engine, const Options& options, ComponentRegistry& registry, AssetSource& assets,
                 const std::string& content, Backend& backend) {
  engine.Rng().Seed(options.seed ? *options.seed : FreshSeed());
  engine.SetRegistry(&registry);
  engine.SetAssets(&assets);
  engine.SetScenes(SceneList(content));
  backend.UpdateScreen(engine);
}

// Why `label` cannot be played by the scene's story driver, or empty when it can.
std::string WhyNotPlayable(TesselEngine::VNParser* driver, const std::string& label) {
  if (!driver) return "the scene has no story driver";
  try {
    if (!driver->loadedScript()) driver->LoadScript();  // loading again gives the reason
  } catch (const std::exception& e) {
    return std::string("the story could not be loaded: ") + e.what();
  }
  if (!driver->loadedScript()) return "the story could not be loaded";
  if (!driver->loadedScript()->Blocks.Contains(label)) return "the story has no label \"" + label + "\"";
  if (const auto invalid = driver->editionLoader.invalidLabels.find(label);
      invalid != driver->editionLoader.invalidLabels.end())
    return "the label \"" + label + "\" cannot be played: " + invalid->second;
  return {};
}

// Step 7, the --play chain: on the first frame, once the scene's objects have started, the story
// driver plays "init" (where the story's definitions live, as the game starts it) and then the
// label. The game's dialogue scheduler plays "init" itself when it starts, so in its scene it is
// handed the label to play next instead. A label that cannot be played fails the run.
void SchedulePlay(Engine& engine, const std::string& label, RunOutcome& outcome) {
  if (auto* scheduler = engine.FindObjectOfType<MirelMoveNext>()) {
    std::string why = WhyNotPlayable(engine.FindObjectOfType<TesselEngine::VNParser>(), label);
    if (why.empty()) {
      if (label != MirelMoveNext::initLabel) scheduler->labelAfterInit = label;
    } else {
      engine.Schedule(0.0, [&outcome, label, why] { outcome.Fail("--play " + label + ": " + why); });
    }
    return;
  }
  engine.Schedule(0.0, [&engine, &outcome, label] {
    auto* driver = engine.FindObjectOfType<TesselEngine::VNParser>();
    if (std::string why = WhyNotPlayable(driver, label); !why.empty()) {
      outcome.Fail("--play " + label + ": " + why);
      return;
    }
    const bool initFirst = label != "init" && driver->loadedScript()->Blocks.Contains("init");
    try {
      if (initFirst) {
        auto handler = std::make_shared<int>(0);
        *handler = driver->onReturn.AddListener([driver, label, handler] {
          driver->onReturn.RemoveListener(*handler);
          driver->Play(label);
        });
        driver->Play("init");
      } else {
        driver->Play(label);
      }
    } catch (const std::exception& e) {
      outcome.Fail("--play " + label + ": the story could not be loaded: " + e.what());
    }
  });
}

// --dev-love: the affection container's development switch, applied on its first frame.
void ApplyDevelopmentLove(int lovePoint) {
  LovePointContainer* container = LovePointContainer::Instance();
  container->devMode = true;
  container->devLovePoint = lovePoint;
}

// --autoplay: the simulated player lives across scene changes.
void StartAutoplay(Engine& engine) {
  SceneObject* player = engine.CreateObject("AutoPlayer");
  engine.KeepAcrossScenes(player);
  AddTouchActions(*player->AddComponent<AutoPlayer>());
}

// --write-vocabulary: on the first frame, once the scene's objects have started and bound
// their names, the names the story driver binds (the engine's and, when the scene's driver is
// the game's own, the game's) are written for the authoring tool; then the run ends.
void ScheduleVocabulary(Engine& engine, const std::string& file, RunOutcome& outcome) {
  engine.Schedule(0.0, [&engine, &outcome, file] {
    auto* driver = engine.FindObjectOfType<TesselEngine::VNParser>();
    if (!driver) return outcome.Fail("--write-vocabulary " + file + ": the scene has no story driver");
    Vellum::HostNames names;
    for (const auto& entry : *driver->conditions) names.conditions.insert(entry.first);
    for (const auto& entry : *driver->actions) names.actions.insert(entry.first);
    for (const auto& [name, function] : *driver->functions) {
      names.functions.insert(name);
      std::vector<Vellum::ArgType>& types = names.function_types[name];
      for (Vellum::ArgType type : function.ArgumentTypes())
        if (type != Vellum::ArgType::Script) types.push_back(type);
    }
    // Written aside and renamed: a failed write leaves no file, or the earlier one, never a part.
    if (const std::string why = Vellum::Utils::ReplaceFile(file, names.ToText()); !why.empty())
      return outcome.Fail("--write-vocabulary " + file + ": the file cannot be written (" + why + ")");
    QuitRoutine::Request();
  });
}

// What the command line asks the started scene to do on its first frames.
void ScheduleStartupActions(Engine& engine, const Options& options, RunOutcome& outcome) {
  if (options.devLove) ApplyDevelopmentLove(*options.devLove);
  if (options.autoplay) StartAutoplay(engine);
  if (!options.vocabularyFile.empty()) ScheduleVocabulary(engine, options.vocabularyFile, outcome);
  if (!options.playLabel.empty()) SchedulePlay(engine, options.playLabel, outcome);
}

// Loads the scene asked for, schedules what the command line asks of it and runs the frames.
// Returns the exit status.
int RunScene(Engine& engine, Backend& backend, const Options& options, const StartupInputs& inputs,
             Clock::time_point started) {
  const std::string scene = options.scene.empty() ? kStartupScene : options.scene;
  if (!engine.LoadSceneNow(scene)) return Fatal("cannot start the scene \"" + scene + "\" (see the log above)");
  RunOutcome outcome;
  // A scene the running one leads to (the game scene after the loading screen) that cannot
  // be built ends the run as a failure: nothing else would take the loading screen away.
  engine.onSceneFailed = [&outcome](const std::string& message) { outcome.Fail(message); };
  ScheduleStartupActions(engine, options, outcome);
  const int status = RunFrames(engine, backend, options, inputs.events, started);
  engine.onSceneFailed = nullptr;
  if (outcome.Failed()) return Fatal(outcome.Failure());
  return status;
}

// The end of a run, in order: the preference store written to permanent storage, the window
// closed, the audio stopped; the scene's objects go afterwards with the engine.
void ShutDown(PreferenceStore& store, Backend& backend) {
  store.Save();
  Log::Info("Quit: the preference store is written");
  backend.CloseWindow();
  Log::Info("Quit: the window is closed");
  backend.Sound().StopAll();
  Log::Info("Quit: the audio is stopped");
  UrlOpener::SetHandler(nullptr);
}

}  // namespace

int RunApp(const Options& options, const RegisterClasses& registerMore) {
  const auto started = Clock::now();
  if (options.help) {
    std::fputs(OptionsHelp().c_str(), stdout);
    return 0;
  }
  Log::SetLevel(ToLogLevel(options.logLevel));

  StartupInputs inputs;
  if (std::string problem = CheckOptions(options, inputs); !problem.empty()) return Fatal(problem);
  ApplyLocale(options);

  // Step 3: the media libraries and a back end (a window, or headless).
  MediaSystem media;
  if (!media.Ok()) return Fatal("the media libraries cannot start");
  std::unique_ptr<Backend> backend = OpenBackend(options, inputs.events);
  if (!backend) return 1;
  // Web addresses open in the system's browser from a window; a headless run only logs them.
  if (!backend->IsHeadless()) UrlOpener::SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

  ScopedGlobal<SoundOutput> soundInstalled(&backend->Sound(), SoundOutput::Current(), &SoundOutput::SetCurrent);

  std::unique_ptr<PreferenceStore> store = OpenStore(options);
  ScopedGlobal<PreferenceStore> storeInstalled(store.get(), Preferences::Store(), &Preferences::SetStore);
  std::string problem;
  std::unique_ptr<LocalGameServices> services = OpenGameServices(options, *store, problem);
  if (!services) return Fatal(problem);
  ScopedGlobal<GameServices> servicesInstalled(services.get(), GameServices::Current(), &GameServices::SetCurrent);
  const std::string& storyRoot = options.storyDir.empty() ? inputs.content : options.storyDir;
  if (options.watchStory) TesselEngine::VNParser::EnableReplayKey(true);
  // Declared before the engine: the scripts that record into it go with the engine.
  Vellum::StoryCoverage coverage;
  if (!options.coverageFile.empty()) TesselEngine::VNParser::RecordCoverage(&coverage);
  ComponentRegistry registry = BuildRegistry(storyRoot, registerMore);
  FileAssetSource assets(inputs.content);
  // The localization table is a packed text resource: one of the content's text assets.
  TesselEngine::LocalizationManager::resourceLoader = [&assets](const std::string& name) -> std::optional<std::string> {
    if (const TextAsset* text = assets.GetTextAsset(name)) return text->text;
    return std::nullopt;
  };

  int status = 0;
  {
    Engine engine;
    SetUpEngine(engine, options, registry, assets, inputs.content, *backend);
    status = RunScene(engine, *backend, options, inputs, started);
    ShutDown(*store, *backend);
  }
  TesselEngine::LocalizationManager::resourceLoader = nullptr;  // it reads the assets of this run
  TesselEngine::VNParser::RecordCoverage(nullptr);
  if (!options.coverageFile.empty()) {
    try {
      coverage.MergeInto(options.coverageFile);
    } catch (const std::exception& e) {
      return Fatal(std::string("--coverage: ") + e.what());
    }
  }
  return status;
}

}  // namespace Mirel
