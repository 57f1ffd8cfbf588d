#pragma once
// Shared set-up of the story tests: an engine with in-memory assets, a preference store in a
// temporary file, and helpers to compile small stories into an edition.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/EditionLoader.h"
#include "engine/LocalizationManager.h"
#include "engine/VNController.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"

namespace StoryTesting {

namespace fs = std::filesystem;

inline fs::path TempFolder(const std::string& name) {
  static int counter = 0;
  fs::path folder = fs::temp_directory_path() /
                    ("tessel_story_" + std::to_string(::getpid()) + "_" + name + "_" + std::to_string(++counter));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

inline void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

/// Compiles `source` as the Korean edition of a data folder; returns the folder of the files.
inline fs::path CompileKoreanEdition(const fs::path& data, const std::string& source) {
  fs::create_directories(data / "RPY");
  WriteFile(data / "RPY" / "story.rpy", source);
  TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
  TesselEngine::EditionLoader compiler;
  compiler.SerializeScript(data.string());
  return data / "RPY";
}

/// An engine with memory assets and a fresh preference store; the locator starts empty.
class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = TempFolder("prefs");
    store = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
    Mirel::Preferences::SetStore(store.get());
    engine = std::make_unique<Mirel::Engine>();
    engine->SetAssets(&assets);
    TesselEngine::VNController::ClearCache();
  }
  void TearDown() override {
    engine.reset();
    TesselEngine::VNController::ClearCache();
    Mirel::Preferences::SetStore(nullptr);
    store.reset();
    fs::remove_all(folder);
    TesselEngine::LocalizationManager::ResetToDefaults();
  }
  /// Reopens the store from its file, as a restart of the game does.
  void RestartStore() {
    Mirel::Preferences::SetStore(nullptr);
    store.reset();
    store = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
    Mirel::Preferences::SetStore(store.get());
  }

  fs::path folder;
  std::unique_ptr<Mirel::PreferenceStore> store;
  Mirel::MemoryAssetSource assets;
  std::unique_ptr<Mirel::Engine> engine;
};

}  // namespace StoryTesting
