#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Showcase.h"
#include "engine/LocalizationManager.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "engine/VNParser.h"
#include "game/RegisterGameComponents.h"
#include "platform/BackendQuit.h"
#include "platform/LocalGameServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneData.h"
#include "platform/SoundPlayer.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FileAssets.h"
#include "platform/media/FontLocator.h"
#include "platform/media/HeadlessBackend.h"
#include "platform/media/InputScript.h"
#include "platform/media/MediaSystem.h"
#include "platform/media/SdlBackend.h"
#include "screens/Achievements.h"
#include "screens/RegisterScreenComponents.h"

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

// The frame loop: input, one engine frame, drawing, screenshots, presenting; until the frame
// limit, the window closing or the quit routine. Returns the exit status.
int RunFrames(Engine& engine, Backend& backend, const Options& options,
              const std::vector<ScriptedEvent>& events, Clock::time_point started) {
  const long lastFrame = options.frames ? *options.frames
                         : backend.IsHeadless() ? LastFrameWanted(options, ScriptedInput(events))
                                                : 0;  // a window runs until it is closed
  // The headless back end feeds scripted input itself; a window gets it here.
  ScriptedInput windowInput(backend.IsHeadless() ? std::vector<ScriptedEvent>{} : events);
  CanvasDrawer drawer(backend.GetPainter());
  int failedShots = 0;
  QuitRoutine::Reset();
  for (long frame = 1; lastFrame == 0 || frame <= lastFrame; ++frame) {
    windowInput.FeedUpTo(engine.GetInput(), frame);
    if (!backend.PumpEvents(engine, frame)) break;
    backend.UpdateScreen(engine);
    engine.RunFrame(backend.NextDelta(engine));
    int w = 0, h = 0;
    backend.OutputSize(w, h);
    drawer.Draw(engine, w, h);
    if (frame == 1) {
      const std::chrono::duration<double, std::milli> ms = Clock::now() - started;
      Log::Info("Start-up: first frame drawn after " + std::to_string(int(ms.count())) + " ms");
    }
    for (const auto& shot : options.screenshots) {
      if (shot.frame == frame && !backend.Screenshot(shot.path)) ++failedShots;
    }
    backend.Present(engine);
    if (QuitRoutine::Requested()) {
      Log::Info("Quit requested on frame " + std::to_string(frame));
      break;
    }
  }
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

int RunApp(const Options& options, const RegisterClasses& registerMore) {
  const auto started = Clock::now();
  if (options.help) {
    std::fputs(OptionsHelp().c_str(), stdout);
    return 0;
  }
  Log::SetLevel(ToLogLevel(options.logLevel));

  const std::string content = FindContentDir(options.contentDir);
  if (content.empty()) {
    return Fatal(options.contentDir.empty()
                     ? "cannot find the content folder (looked beside the executable)"
                     : "\"" + options.contentDir + "\" is not a content folder (no scenes/ in it)");
  }
  for (const auto& shot : options.screenshots) {
    if (options.frames && shot.frame > *options.frames) {
      return Fatal("--screenshot " + std::to_string(shot.frame) + ":" + shot.path +
                   " is after the last frame (" + std::to_string(*options.frames) + ")");
    }
  }
  std::vector<ScriptedEvent> events;
  if (!options.inputFile.empty()) {
    try {
      events = LoadInputScript(options.inputFile);
    } catch (const InputScriptError& e) {
      return Fatal(e.what());
    }
  }

  if (!options.edition.empty())
    TesselEngine::LocalizationManager::currentLanguage =
        options.edition == "KOR" ? TesselEngine::Language::KOR : TesselEngine::Language::JPN;

  MediaSystem media;
  if (!media.Ok()) return Fatal("the media libraries cannot start");
  std::unique_ptr<Backend> backend = OpenBackend(options, events);
  if (!backend) return 1;

  const std::string storePath =
      options.dataDir.empty() ? PreferenceStore::DefaultPath() : PreferenceStore::PathInDataDir(options.dataDir);
  auto store = PreferenceStore::Open(storePath);
  Preferences::SetStore(store.get());

  // The game-services stand-in keeps its records beside the store, in a file of its own.
  LocalGameServices::Config servicesConfig = MirelGame::EndingAchievementsConfig();
  servicesConfig.recordsPath = LocalGameServices::RecordsPathInDataDir(fs::path(storePath).parent_path().string());
  const char* failureVariable = std::getenv(LocalGameServices::kFailureVariable);
  const std::string failure = !options.gameServices.empty() ? options.gameServices
                              : failureVariable             ? failureVariable
                                                            : "ok";
  if (auto mode = LocalGameServices::ParseFailureMode(failure)) {
    servicesConfig.failure = *mode;
  } else {
    return Fatal(std::string(LocalGameServices::kFailureVariable) + ": expected " +
                 LocalGameServices::FailureModeNames() + ", got \"" + failure + "\"");
  }
  LocalGameServices services(servicesConfig);
  GameServices::SetCurrent(&services);

  ComponentRegistry registry = ComponentRegistry::WithEngineClasses();
  RegisterSoundPlayer(registry);
  RegisterShowcase(registry);
  TesselEngine::RegisterDriverComponents(registry, content);
  TesselEngine::RegisterPresentationComponents(registry);
  MirelGame::RegisterScreenComponents(registry);
  RegisterGameComponents(registry);
  if (registerMore) registerMore(registry);
  FileAssetSource assets(content);

  int status = 0;
  {
    Engine engine;
    if (options.seed) engine.Rng().Seed(*options.seed);
    engine.SetRegistry(&registry);
    engine.SetAssets(&assets);
    engine.SetScenes(SceneList(content));
    SoundOutput::SetCurrent(&backend->Sound());
    backend->UpdateScreen(engine);

    const std::string scene = options.scene.empty() ? kStartupScene : options.scene;
    if (!engine.LoadSceneNow(scene)) {
      status = Fatal("cannot start the scene \"" + scene + "\" (see the log above)");
    } else {
      if (!options.playLabel.empty()) {
        // On the first frame, once the scene's objects have started.
        engine.Schedule(0.0, [&engine, label = options.playLabel] {
          auto* driver = engine.FindObjectOfType<TesselEngine::VNParser>();
          if (!driver) {
            Log::Error("--play " + label + ": the scene has no story driver");
            return;
          }
          // The story's definitions live in "init": it runs first, as the game starts it.
          const Vellum::Script* script = driver->loadedScript();
          const bool initFirst = label != "init" && script && script->Blocks.Contains("init");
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
            Log::Error("--play " + label + ": the story could not be loaded: " + e.what());
          }
        });
      }
      status = RunFrames(engine, *backend, options, events, started);
    }
    SoundOutput::SetCurrent(nullptr);
  }
  GameServices::SetCurrent(nullptr);
  if (store) store->Save();
  Preferences::SetStore(nullptr);
  return status;
}

}  // namespace Mirel
