#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "app/Showcase.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "engine/LocalizationManager.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "engine/VNParser.h"
#include "game/AutoPlayer.h"
#include "game/AutoPlayerTouchActions.h"
#include "game/GameFacts.h"
#include "game/LovePointContainer.h"
#include "game/MirelMoveNext.h"
#include "game/RegisterGameComponents.h"
#include "platform/BackendQuit.h"
#include "platform/ContentArrival.h"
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

using namespace MirelRules;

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

// How a back end takes part in the frame loop: which frames it draws, where its scripted input
// comes from, and how it waits while nothing moves.
class FramePolicy {
 public:
  virtual ~FramePolicy() = default;
  /// The last frame to run when --frames is not given; 0 runs until the user or the game ends it.
  virtual long DefaultLastFrame(const Options& options, const std::vector<ScriptedEvent>& events) const = 0;
  /// True when the back end feeds the scripted input itself (headless) rather than the loop.
  virtual bool FeedsScriptedInput() const { return false; }
  /// Whether to draw this frame: `photographed` says a screenshot is due, `changed` (asked
  /// only when needed) whether what the screen shows changed.
  virtual bool Draws(bool photographed, const std::function<bool()>& changed) = 0;
  /// After a frame that drew nothing and with nothing scripted ahead: wait for up to `seconds`
  /// (until input arrives).
  virtual void Rest(Backend&, double) {}
  /// False while a rest is under way and no input has arrived: the frame is skipped.
  virtual bool Ready() { return true; }
};

// Headless: a fixed step, frames drawn only to be photographed, never a wait.
class HeadlessPolicy final : public FramePolicy {
 public:
  long DefaultLastFrame(const Options& options, const std::vector<ScriptedEvent>& events) const override {
    return LastFrameWanted(options, ScriptedInput(events));
  }
  bool FeedsScriptedInput() const override { return true; }
  bool Draws(bool photographed, const std::function<bool()>&) override { return photographed; }
};

// A window: a frame drawn only when what it shows changed; a rest sleeps in the back end until
// input arrives or the engine's next wait is due.
class WindowPolicy : public FramePolicy {
 public:
  long DefaultLastFrame(const Options&, const std::vector<ScriptedEvent>&) const override { return 0; }
  bool Draws(bool photographed, const std::function<bool()>& changed) override {
    return changed() || photographed;
  }
  void Rest(Backend& backend, double seconds) override { backend.Rest(seconds); }
};

// The browser: drawn like a window, but the page must get control back after every frame, so a
// rest returns at once and the frames that the browser's callback brings before the rest ends
// are skipped, unless input arrived.
class BrowserPolicy final : public WindowPolicy {
 public:
  void Rest(Backend& backend, double seconds) override {
    backend.Rest(seconds);  // counted in the next frame's delta; does not wait here
    restUntil_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    resting_ = true;
  }
  bool Ready() override {
    if (resting_ && Clock::now() < restUntil_ && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return false;
    resting_ = false;
    return true;
  }

 private:
  Clock::time_point restUntil_;
  bool resting_ = false;
};

std::unique_ptr<FramePolicy> PolicyFor(const Backend& backend) {
  if (backend.IsHeadless()) return std::make_unique<HeadlessPolicy>();
#ifdef __EMSCRIPTEN__
  return std::make_unique<BrowserPolicy>();
#else
  return std::make_unique<WindowPolicy>();
#endif
}

// The frame loop, one frame per Step(): input, one engine frame, drawing, screenshots,
// presenting; until the frame limit, the window closing or the quit routine. The same body
// serves every back end; a desktop calls Step() in a loop, the browser once per frame callback.
//
// Headless, only the frames to photograph are drawn. A window draws a frame only when what it
// shows changed (or its contents were lost); after a frame that changed nothing, it rests until
// input arrives or the engine's next wait is due (at most kLongestRest).
class FrameLoop {
 public:
  FrameLoop(Engine& engine, Backend& backend, const Options& options, const std::vector<ScriptedEvent>& events,
            Clock::time_point started)
      : engine_(engine),
        backend_(backend),
        options_(options),
        started_(started),
        policy_(PolicyFor(backend)),
        lastFrame_(options.frames ? *options.frames : policy_->DefaultLastFrame(options, events)),
        windowInput_(policy_->FeedsScriptedInput() ? std::vector<ScriptedEvent>{} : events),
        drawer_(backend.GetPainter()) {
    QuitRoutine::Reset();
  }

  /// Runs one frame; false once the run is over (then Status() tells how it went).
  bool Step() {
    if (done_) return false;
    if (lastFrame_ != 0 && frame_ > lastFrame_) return Finish();
    if (!policy_->Ready()) return true;
    windowInput_.FeedUpTo(engine_.GetInput(), frame_);
    if (!backend_.PumpEvents(engine_, frame_)) return Finish();
    backend_.UpdateScreen(engine_);
    const auto updateStart = Clock::now();
    engine_.RunFrame(backend_.NextDelta(engine_));
    slowest_.update.Note(MillisecondsSince(updateStart), frame_);
    if (frame_ == 1)
      Log::Info("Start-up: first frame run after " + std::to_string(int(MillisecondsSince(started_))) + " ms");
    const long frame = frame_;
    const bool photographed = std::any_of(options_.screenshots.begin(), options_.screenshots.end(),
                                          [frame](const ScreenshotRequest& shot) { return shot.frame == frame; });
    int w = 0, h = 0;
    backend_.OutputSize(w, h);
    const auto drawStart = Clock::now();
    bool collected = false;
    const bool drawn = policy_->Draws(photographed, [&] {
      collected = true;
      const bool changed = drawer_.Collect(engine_, w, h);
      return backend_.TakeRepaint() || changed;
    });
    if (drawn) {
      if (collected) drawer_.Paint();
      else drawer_.Draw(engine_, w, h);
      slowest_.draw.Note(MillisecondsSince(drawStart), frame_);
      if (!drawnYet_) {
        drawnYet_ = true;
        Log::Info("Start-up: first frame drawn after " + std::to_string(int(MillisecondsSince(started_))) +
                  " ms (frame " + std::to_string(frame_) + ")");
#ifdef __EMSCRIPTEN__
        WebPage::FirstFrameDrawn();
#endif
      }
    }
    for (const auto& shot : options_.screenshots) {
      if (shot.frame == frame_ && !backend_.Screenshot(shot.path)) ++failedShots_;
    }
    if (drawn) backend_.Present(engine_);
    else backend_.Pace(engine_);
    if (QuitRoutine::Requested()) {
      Log::Info("Quit requested on frame " + std::to_string(frame_));
      return Finish();
    }
    // Rest only once a frame changed nothing and nothing is due before the frame after next.
    if (!drawn && windowInput_.LastFrame() <= frame_) {
      const double nextFrameTime = engine_.Time() + engine_.DeltaTime();
      const double due = engine_.NextDueTime();
      if (due > nextFrameTime) policy_->Rest(backend_, std::min(due - nextFrameTime, kLongestRest));
    }
    ++frame_;
    return true;
  }

  /// The exit status of the frames: 0, or 1 (with a message) when screenshots failed.
  int Status() const { return status_; }

 private:
  bool Finish() {
    done_ = true;
    Log::Info("Frames: " + std::to_string(frame_ - 1) + " run; the slowest update took " + slowest_.update.Text() +
              ", the slowest drawing " + slowest_.draw.Text());
    status_ = failedShots_ > 0 ? Fatal(std::to_string(failedShots_) + " screenshot(s) could not be written") : 0;
    return false;
  }

  Engine& engine_;
  Backend& backend_;
  const Options& options_;
  Clock::time_point started_;
  std::unique_ptr<FramePolicy> policy_;
  long lastFrame_;
  ScriptedInput windowInput_;
  CanvasDrawer drawer_;
  int failedShots_ = 0;
  bool drawnYet_ = false;
  bool done_ = false;
  int status_ = 0;
  SlowestFrames slowest_;
  long frame_ = 1;
};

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

// Step 4: the preference store of the data folder given, or of the user's. In the browser the
// folder is IndexedDB's copy (the page mounts it), which gets each write as soon as the frame is
// over, with a rollback journal: the file is all there is to copy.
std::unique_ptr<PreferenceStore> OpenStore(const Options& options) {
  const std::string path =
      options.dataDir.empty() ? PreferenceStore::DefaultPath() : PreferenceStore::PathInDataDir(options.dataDir);
#ifdef __EMSCRIPTEN__
  std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(path, PreferenceStore::Journal::Rollback);
  store->SetWriteListener(&WebPage::SyncStore);
  return store;
#else
  return PreferenceStore::Open(path);
#endif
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

// --write-facts: the game's facts as the content tools read them; no scene is needed.
int WriteFacts(const std::string& file) {
  // Written aside and renamed: a failed write leaves no file, or the earlier one, never a part.
  if (const std::string why = Vellum::Utils::ReplaceFile(file, GameFacts::ManifestText()); !why.empty())
    return Fatal("--write-facts " + file + ": the file cannot be written (" + why + ")");
  return 0;
}

// What the command line asks the started scene to do on its first frames.
void ScheduleStartupActions(Engine& engine, const Options& options, RunOutcome& outcome) {
  if (options.devLove) ApplyDevelopmentLove(*options.devLove);
  if (options.autoplay) StartAutoplay(engine);
  if (!options.vocabularyFile.empty()) ScheduleVocabulary(engine, options.vocabularyFile, outcome);
  if (!options.playLabel.empty()) SchedulePlay(engine, options.playLabel, outcome);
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

// Everything a run holds, in the order it is set up and destroyed in the reverse order. It lives
// on the heap, so that in the browser it outlasts main(), which returns while the page's frame
// callback goes on running the frames.
class Session {
 public:
  Session(const Options& options, Clock::time_point started) : options_(options), started_(started) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    TesselEngine::VNParser::RecordCoverage(nullptr);
#ifdef __EMSCRIPTEN__
    ContentArrival::SetProbe(nullptr);
#endif
    loop_.reset();
    engine_.reset();
    TesselEngine::LocalizationManager::resourceLoader = nullptr;  // it reads the assets of this run
  }

  /// Steps 1 to 7: everything up to the first frame. Returns the exit status of a run that ends
  /// here (a bad option, no back end, a scene that cannot start), or nothing when frames follow.
  std::optional<int> Start(const RegisterClasses& registerMore) {
    if (std::string problem = CheckOptions(options_, inputs_); !problem.empty()) return Fatal(problem);
    ApplyLocale(options_);

    // Step 3: the media libraries and a back end (a window, or headless).
    media_.emplace();
    if (!media_->Ok()) return Fatal("the media libraries cannot start");
    backend_ = OpenBackend(options_, inputs_.events);
    if (!backend_) return 1;
    // Web addresses open in the system's browser from a window; a headless run only logs them.
    if (!backend_->IsHeadless())
      UrlOpener::SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    soundInstalled_.emplace(&backend_->Sound(), SoundOutput::Current(), &SoundOutput::SetCurrent);

    store_ = OpenStore(options_);
    storeInstalled_.emplace(store_.get(), Preferences::Store(), &Preferences::SetStore);
    std::string problem;
    services_ = OpenGameServices(options_, *store_, problem);
    if (!services_) return Fatal(problem);
    servicesInstalled_.emplace(services_.get(), GameServices::Current(), &GameServices::SetCurrent);
    const std::string& storyRoot = options_.storyDir.empty() ? inputs_.content : options_.storyDir;
    if (options_.watchStory) TesselEngine::VNParser::EnableReplayKey(true);
    if (!options_.coverageFile.empty()) TesselEngine::VNParser::RecordCoverage(&coverage_);
    registry_.emplace(BuildRegistry(storyRoot, registerMore));
    assets_.emplace(inputs_.content);
#ifdef __EMSCRIPTEN__
    // The sounds and most pictures come after the first frame; the loading screen waits for them.
    ContentArrival::SetProbe([this, indexed = false]() mutable {
      const float arrived = WebPage::Arrived();
      if (arrived >= 1.0f && !indexed) {
        assets_->IndexFolder("audio");
        assets_->IndexFolder("sprites");
        indexed = true;
      }
      return arrived;
    });
#endif
    // The localization table is a packed text resource: one of the content's text assets.
    TesselEngine::LocalizationManager::resourceLoader = [this](const std::string& name) -> std::optional<std::string> {
      if (const TextAsset* text = assets_->GetTextAsset(name)) return text->text;
      return std::nullopt;
    };

    engine_.emplace();
    SetUpEngine(*engine_, options_, *registry_, *assets_, inputs_.content, *backend_);
    // Loads the scene asked for and schedules what the command line asks of it.
    const std::string scene = options_.scene.empty() ? kStartupScene : options_.scene;
    if (!engine_->LoadSceneNow(scene)) return Finish(Fatal("cannot start the scene \"" + scene + "\" (see the log above)"));
    // A scene the running one leads to (the game scene after the loading screen) that cannot
    // be built ends the run as a failure: nothing else would take the loading screen away.
    engine_->onSceneFailed = [this](const std::string& message) { outcome_.Fail(message); };
#ifdef __EMSCRIPTEN__
    // The page's frames share the browser's one thread: a scene change goes over three frames
    // (the scene's data parsed, its objects built, the old scene replaced), so that no one
    // frame is held up by all of it.
    engine_->SpreadSceneChanges(true);
#endif
    ScheduleStartupActions(*engine_, options_, outcome_);
    loop_.emplace(*engine_, *backend_, options_, inputs_.events, started_);
    return std::nullopt;
  }

  /// One frame; false once the frames are over.
  bool Step() { return loop_->Step(); }

  /// The end of a run whose frames ran: the store written, the window closed, the audio
  /// stopped. Returns the exit status.
  int Finish() {
    engine_->onSceneFailed = nullptr;
    int status = loop_->Status();
    if (outcome_.Failed()) status = Fatal(outcome_.Failure());
    return Finish(status);
  }

  PreferenceStore* Store() { return store_.get(); }

 private:
  int Finish(int status) {
    ShutDown(*store_, *backend_);
    // The scripts that record into the coverage go with the engine.
    loop_.reset();
    engine_.reset();
    TesselEngine::VNParser::RecordCoverage(nullptr);
    if (!options_.coverageFile.empty()) {
      try {
        coverage_.MergeInto(options_.coverageFile);
      } catch (const std::exception& e) {
        return Fatal(std::string("--coverage: ") + e.what());
      }
    }
    return status;
  }

  Options options_;
  Clock::time_point started_;
  StartupInputs inputs_;
  std::optional<MediaSystem> media_;
  std::unique_ptr<Backend> backend_;
  std::optional<ScopedGlobal<SoundOutput>> soundInstalled_;
  std::unique_ptr<PreferenceStore> store_;
  std::optional<ScopedGlobal<PreferenceStore>> storeInstalled_;
  std::unique_ptr<LocalGameServices> services_;
  std::optional<ScopedGlobal<GameServices>> servicesInstalled_;
  std::optional<ComponentRegistry> registry_;
  std::optional<FileAssetSource> assets_;
  // Declared before the engine: the scripts that record into it go with the engine.
  Vellum::StoryCoverage coverage_;
  std::optional<Engine> engine_;
  RunOutcome outcome_;
  std::optional<FrameLoop> loop_;
};

}  // namespace

int RunApp(const Options& options, const RegisterClasses& registerMore) {
  const auto started = Clock::now();
  if (options.help) {
    std::fputs(OptionsHelp().c_str(), stdout);
    return 0;
  }
  Log::SetLevel(ToLogLevel(options.logLevel));
  if (!options.factsFile.empty()) return WriteFacts(options.factsFile);
  auto session = std::make_unique<Session>(options, started);
  if (std::optional<int> ended = session->Start(registerMore)) {
#ifdef __EMSCRIPTEN__
    WebPage::Ended(*ended);
#endif
    return *ended;
  }
#ifdef __EMSCRIPTEN__
  // The browser calls the frame loop once per frame; main() returns and the session lives on.
  WebPage::RunFrames(
      [session = session.release()]() mutable {
        if (session->Step()) return true;
        const int status = session->Finish();
        delete session;
        WebPage::Ended(status);
        return false;
      });
  return 0;
#else
  while (session->Step()) {
  }
  return session->Finish();
#endif
}

}  // namespace Mirel
