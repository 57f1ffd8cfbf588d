#pragma once
// The engine scene of the content folder, loaded from its scene data with the demo story
// compiled for the test, drawn by the headless back end at a fixed 60 fps step with a seeded
// random source. Taps go through the real pointer input and ray cast.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "engine/AudioManager.h"
#include "engine/BackgroundDisplayer.h"
#include "engine/CameraShake.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/EditionLoader.h"
#include "engine/FadeManager.h"
#include "engine/LocalizationManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNEffectPlayer.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneData.h"
#include "platform/SoundOutput.h"
#include "platform/SoundPlayer.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FileAssets.h"
#include "platform/media/HeadlessBackend.h"
#include "platform/media/MediaSystem.h"

namespace PresentationTesting {

namespace fs = std::filesystem;

inline fs::path ContentDir() { return fs::path(MIREL_CONTENT_SOURCE_DIR); }

/// This test program's folder under the system's temporary folder: made on first use and
/// removed with all it holds when the program ends, whether its tests passed or failed.
inline const fs::path& ProgramFolder() {
  static const struct Owned {
    fs::path path = fs::temp_directory_path() / ("tessel_presentation_" + std::to_string(::getpid()));
    Owned() {
      fs::remove_all(path);
      fs::create_directories(path);
    }
    ~Owned() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } folder;
  return folder.path;
}

/// A fresh folder inside the program's folder.
inline fs::path TempFolder(const std::string& name) {
  static int counter = 0;
  fs::path folder = ProgramFolder() / (name + "_" + std::to_string(++counter));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// A compiler of the engine scene's sample story, whose editions live in DEMO_KOR and DEMO_JPN.
inline TesselEngine::EditionLoader DemoCompiler() {
  TesselEngine::EditionLoader compiler;
  compiler.editorRpyScriptsPathKOR = "/DEMO_KOR";
  compiler.editorRpyScriptsPathJPN = "/DEMO_JPN";
  return compiler;
}

/// Both editions of the demo story compiled once per test program, as the build does.
inline const fs::path& CompiledDemo() {
  static const fs::path folder = [] {
    fs::path data = TempFolder("editions");
    for (const char* edition : {"DEMO_KOR", "DEMO_JPN"}) {
      fs::create_directories(data / edition);
      for (const auto& entry : fs::directory_iterator(ContentDir() / edition))
        if (entry.path().extension() == ".rpy") fs::copy_file(entry.path(), data / edition / entry.path().filename());
    }
    const TesselEngine::Language before = TesselEngine::LocalizationManager::currentLanguage;
    for (TesselEngine::Language language : {TesselEngine::Language::KOR, TesselEngine::Language::JPN}) {
      TesselEngine::LocalizationManager::currentLanguage = language;
      DemoCompiler().SerializeScript(data.string());
    }
    TesselEngine::LocalizationManager::currentLanguage = before;
    return data;
  }();
  return folder;
}

/// The media libraries and the content's pictures (the bitmaps the build drew of its SVGs),
/// loaded once for the whole test program (the pictures are decoded on first use and kept).
inline Mirel::MediaSystem& Media() {
  static auto* media = new Mirel::MediaSystem();
  return *media;
}
inline Mirel::FileAssetSource& Assets() {
  static auto* assets = new Mirel::FileAssetSource(MIREL_CONTENT_BUILD_DIR);
  return *assets;
}

/// One off-screen back end for the whole program too: the pictures keep their textures for its
/// renderer.
inline Mirel::HeadlessBackend& Backend() {
  static Mirel::HeadlessBackend* backend = [] {
    Media();
    Mirel::HeadlessConfig config;
    config.width = 540;  // half the reference size keeps screenshots quick
    config.height = 960;
    std::string error;
    auto made = Mirel::HeadlessBackend::Create(config, error);
    if (!made) ADD_FAILURE() << error;
    return made.release();
  }();
  return *backend;
}

class EngineScene : public testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    ASSERT_TRUE(Media().Ok());
    backend = &Backend();
    Mirel::SoundOutput::SetCurrent(&backend->Sound());

    folder = TempFolder("scene");
    store = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
    Mirel::Preferences::SetStore(store.get());

    // The scene's driver reads "DEMO_KOR/script.bytes" below its content root: the demo story,
    // or the test's own story compiled as the Korean edition.
    fs::path storyRoot = CompiledDemo();
    if (!storySource.empty()) {
      storyRoot = folder / "story";
      fs::create_directories(storyRoot / "DEMO_KOR");
      std::ofstream(storyRoot / "DEMO_KOR" / "story.rpy", std::ios::binary) << storySource;
      TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
      DemoCompiler().SerializeScript(storyRoot.string());
    }
    registry = Mirel::ComponentRegistry::WithEngineClasses();
    Mirel::RegisterSoundPlayer(registry);
    TesselEngine::RegisterDriverComponents(registry, storyRoot.string());
    TesselEngine::RegisterPresentationComponents(registry);

    TesselEngine::LocalizationManager::currentLanguage = edition;
    engine = std::make_unique<Mirel::Engine>();
    engine->Rng().Seed(20261223);
    engine->SetRegistry(&registry);
    engine->SetAssets(&Assets());
    engine->SetScenes({Mirel::SceneEntry{"engine", (ContentDir() / "scenes" / "engine.json").string(), ""}});
    backend->UpdateScreen(*engine);
    TesselEngine::VNController::ClearCache();
    ASSERT_TRUE(engine->LoadSceneNow("engine"));
    drawer = std::make_unique<Mirel::CanvasDrawer>(backend->GetPainter());

    parser = TesselEngine::VNController::parser();
    text = TesselEngine::VNController::textDisplayer();
    characters = TesselEngine::VNController::displayableDisplayer();
    background = TesselEngine::VNController::backgroundDisplayer();
    menu = TesselEngine::VNController::menuDisplayer();
    effects = TesselEngine::VNController::effectPlayer();
    ASSERT_TRUE(parser && text && characters && background && menu && effects);
    shake = engine->FindObjectOfType<CameraShake>();
    fade = engine->FindObjectOfType<TesselEngine::FadeManager>();
    ASSERT_TRUE(shake && fade);
  }

  void TearDown() override {
    drawer.reset();
    engine.reset();
    TesselEngine::VNController::ClearCache();
    Mirel::SoundOutput::SetCurrent(nullptr);
    Mirel::Preferences::SetStore(nullptr);
    store.reset();
    TesselEngine::LocalizationManager::ResetToDefaults();
    fs::remove_all(folder);
  }

  /// Plays "init" (which defines every displayable) to its end, then `label`.
  void PlayAfterInit(const std::string& label) {
    parser->Play("init");
    ASSERT_TRUE(FramesUntil([&] { return !parser->isPlaying(); }, 60));
    parser->Play(label);
  }
  /// One frame at the fixed step (drawn only for a screenshot).
  void Frame() {
    backend->PumpEvents(*engine, static_cast<long>(engine->FrameCount() + 1));
    engine->StepFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  template <typename F>
  bool FramesUntil(F done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  /// A press and a release at a point in reference pixels from the top-left.
  void TapAt(float x, float y) {
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {x, y});
    Frame();
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {x, y});
    Frame();
  }
  /// A tap on the upper part of the screen, where only the tap surface takes touches.
  void Tap() { TapAt(540, 500); }
  /// Frames until nothing dissolves, no line is typing and the story waits.
  void Settle() {
    FramesUntil([&] { return !characters->isDrawing() && !background->IsDrawing() && !text->isTyping(); });
    Frame();
  }
  std::string Said() const { return text->sayDisplayer->GetText(); }
  std::string Speaker() const { return text->nameDisplayer->GetText(); }
  bool DialogueShown() const { return text->dialougeWindowHolder->ActiveSelf(); }
  fs::path Shot(const std::string& name) {
    const fs::path path = folder / (name + ".png");
    drawer->Draw(*engine, kWidth, kHeight);
    EXPECT_TRUE(backend->Screenshot(path.string()));
    // Screenshots to look at, or to take as new reference images, when a folder is named.
    if (const char* keep = std::getenv("MIREL_PRESENTATION_SHOTS"))
      fs::copy_file(path, fs::path(keep) / path.filename(), fs::copy_options::overwrite_existing);
    return path;
  }

  /// Set by a derived fixture's constructor: a story played instead of the demo.
  std::string storySource;
  TesselEngine::Language edition = TesselEngine::Language::KOR;
  Mirel::HeadlessBackend* backend = nullptr;
  fs::path folder;
  std::unique_ptr<Mirel::PreferenceStore> store;
  Mirel::ComponentRegistry registry;
  std::unique_ptr<Mirel::Engine> engine;
  std::unique_ptr<Mirel::CanvasDrawer> drawer;

  TesselEngine::VNParser* parser = nullptr;
  TesselEngine::TextDisplayer* text = nullptr;
  TesselEngine::DisplayableDisplayer* characters = nullptr;
  TesselEngine::BackgroundDisplayer* background = nullptr;
  TesselEngine::MenuDisplayer* menu = nullptr;
  VNEffectPlayer* effects = nullptr;
  CameraShake* shake = nullptr;
  TesselEngine::FadeManager* fade = nullptr;
};

}  // namespace PresentationTesting
