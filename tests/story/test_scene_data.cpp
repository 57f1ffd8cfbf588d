// The driver's components as scene data describes them.

#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "engine/AudioManager.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/VNDataController.h"
#include "engine/VNParser.h"
#include "platform/Log.h"
#include "platform/SceneData.h"
#include "platform/SoundPlayer.h"

namespace {

using SceneDataTest = StoryTesting::EngineTest;

// Loads scenes from JSON text held in memory and checks how the component fields come out:
// references to other objects, assets by name, and story file paths. The registry has to be filled
// and handed to the engine before the load, since it supplies the component types the scene names.
// Accepted paths are resolved against the content folder given at registration, and a path leading
// outside it makes the whole load fail.
constexpr char kScene[] = R"({ "name": "driver",
  "objects": [
    { "name": "Audio", "children": [
        { "name": "Music", "components": [ { "type": "SoundPlayer" } ] },
        { "name": "Voice", "components": [ { "type": "SoundPlayer" } ] },
        { "name": "Sfx", "components": [ { "type": "SoundPlayer" } ] } ],
      "components": [ { "type": "AudioManager", "musicPlayer": "Audio/Music", "voicePlayer": "Audio/Voice",
                        "sfxPlayer": "Audio/Sfx", "uiButtonSound": "ui_click", "vnSelectionButtonSound": "ui_select" } ] },
    { "name": "Data", "components": [ { "type": "VNDataController", "allSpritesForUse": ["face", "body"] } ] },
    { "name": "Driver", "active": false,
      "components": [ { "type": "VNParser", "binaryScriptKOR": "RPY/script.bytes", "binaryStringsKOR": "RPY/string.bytes",
                        "binaryScriptJPN": "/game/content/RPY_JPN/script.bytes", "editorRpyScriptsPathJPN": "/JPN",
                        "clips": ["ui_click"] } ] } ] })";

TEST_F(SceneDataTest, FieldsOfTheDriverDataAndAudioComponents) {
  // The scene refers to sprites and clips by name, so they are in the asset store before it is
  // loaded.
  assets.AddSprite("face", {10, 10});
  assets.AddSprite("body", {20, 40});
  assets.AddAudioClip("ui_click", 0.1);
  assets.AddAudioClip("ui_select", 0.1);
  Mirel::ComponentRegistry registry = Mirel::ComponentRegistry::WithEngineClasses();
  Mirel::RegisterSoundPlayer(registry);
  // This folder is the base for relative story paths: "RPY/script.bytes" becomes
  // "/game/content/RPY/script.bytes".
  TesselEngine::RegisterDriverComponents(registry, "/game/content");
  engine->SetRegistry(&registry);
  engine->SetScenes({{"driver", "", kScene}});
  ASSERT_TRUE(engine->LoadSceneNow("driver"));

  auto* audio = engine->CurrentScene().Find("Audio")->GetComponent<TesselEngine::AudioManager>();
  ASSERT_NE(audio, nullptr);
  // Player references are written as object paths from the root of the scene, even for children of
  // the object that holds the component.
  EXPECT_EQ(audio->musicPlayer.Get(), engine->CurrentScene().Find("Audio/Music")->GetComponent<Mirel::SoundPlayer>());
  EXPECT_NE(audio->sfxPlayer.Get(), nullptr);
  // Voice and effects have the same component type, so this shows that each path found its own
  // object.
  EXPECT_NE(audio->voicePlayer.Get(), audio->sfxPlayer.Get());
  ASSERT_NE(audio->vnSelectionButtonSound, nullptr);
  EXPECT_EQ(audio->vnSelectionButtonSound->name, "ui_select");

  auto* data = engine->CurrentScene().Find("Data")->GetComponent<TesselEngine::VNDataController>();
  ASSERT_EQ(data->allSpritesForUse.size(), 2u);
  EXPECT_EQ(data->allSpritesForUse[1]->name, "body");

  // The object is inactive in the scene data, yet Find still returns it and its fields are filled.
  auto* driver = engine->CurrentScene().Find("Driver")->GetComponent<TesselEngine::VNParser>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->editionLoader.binaryScriptKOR.path, "/game/content/RPY/script.bytes");
  EXPECT_EQ(driver->editionLoader.binaryStringsKOR.path, "/game/content/RPY/string.bytes");
  // An absolute path that already lies inside the content folder is kept as written.
  EXPECT_EQ(driver->editionLoader.binaryScriptJPN.path, "/game/content/RPY_JPN/script.bytes");
  EXPECT_EQ(driver->editionLoader.editorRpyScriptsPathJPN, "/JPN");
  // The scene does not set this field, so it keeps its default.
  EXPECT_EQ(driver->editionLoader.editorRpyScriptsPathKOR, "/RPY");
  ASSERT_EQ(driver->clipCollection.audioClips.size(), 1u);
  EXPECT_EQ(driver->clipCollection.audioClips[0]->name, "ui_click");
}

// Story files that lead out of the content folder are refused with the scene, naming the field.
TEST_F(SceneDataTest, StoryFilesOutsideTheContentFolderAreRefused) {
  Mirel::ComponentRegistry registry = Mirel::ComponentRegistry::WithEngineClasses();
  TesselEngine::RegisterDriverComponents(registry, "/game/content");
  engine->SetRegistry(&registry);
  // An absolute path elsewhere, a climb out of the folder, a climb hidden behind a subfolder, and
  // the folder's own parent. The third resolves to "/game/content2/script.bytes", which begins
  // with the text "/game/content", so comparing the strings by prefix would wrongly accept it.
  for (const char* file : {"/etc/passwd", "../other/script.bytes", "RPY/../../content2/script.bytes", "/game"}) {
    SCOPED_TRACE(file);
    const std::string scene = std::string(R"({ "name": "s", "objects": [ { "name": "Driver", "active": false,
        "components": [ { "type": "VNParser", "binaryScriptJPN": ")") + file + R"(" } ] } ] })";
    engine->SetScenes({{"s", "", scene}});
    // A fresh capture for each path, so an earlier refusal cannot satisfy the check for a later
    // one.
    Mirel::LogCapture log;
    EXPECT_FALSE(engine->LoadSceneNow("s"));
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "is not inside the content folder"));
  }
}

}  // namespace
