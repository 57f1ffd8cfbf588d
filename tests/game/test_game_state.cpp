// The game's data controller: costume, voice language, side stories in progress, the voice
// and sound collections (from scene data lists and folders), the heroine's pose offsets and
// the progress reset that keeps "Complete".

#include <memory>

#include "GameTesting.h"
#include "engine/AudioManager.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/DisplayableImage.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "game/MirelGirlDataContainer.h"
#include "game/RegisterGameComponents.h"
#include "platform/RectTransform.h"
#include "platform/SceneData.h"
#include "platform/SoundPlayer.h"
#include "platform/UI.h"

using namespace MirelRules;

namespace {

using GameTesting::GameTest;
using Voice = MirelGirlDataContainer::VoiceLanguage;
using TesselEngine::Language;
using TesselEngine::LocalizationManager;

// Tests of the data controller alone: it is added to a bare object, without scene data, so its
// collections and offsets hold only what a test gives them.
class GameStateTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The engine made by the base SetUp has to exist first. The object created here belongs to it,
    // so the pointer is not deleted by the fixture.
    data = engine->CreateObject("Data")->AddComponent<MirelGirlDataContainer>();
  }
  MirelGirlDataContainer* data = nullptr;
};

TEST_F(GameStateTest, StoredCostumesOutsideTheRangeReadAsTheDefault) {
  // Numbers 0 to 8 are costumes. 9 and 10 lie past the last one and -1 before the first, and all
  // three must read as Skin::Mirel instead of being cast to a value the enumeration lacks.
  const struct {
    int stored;
    Skin worn;
  } cases[] = {{0, Skin::Mirel}, {1, Skin::Doggy}, {3, Skin::Dress}, {7, Skin::Kimono}, {8, Skin::Sweater},
               {9, Skin::Mirel}, {10, Skin::Mirel}, {-1, Skin::Mirel}};
  EXPECT_EQ(data->CurrentSkin(), Skin::Mirel);  // absent
  for (const auto& c : cases) {
    Mirel::Preferences::SetInt("Skin", c.stored);
    EXPECT_EQ(data->CurrentSkin(), c.worn) << c.stored;
  }
}

TEST_F(GameStateTest, WritingACostumeStoresItsNumberAndNothingOutsideTheEnumeration) {
  data->CurrentSkin(Skin::Kimono);
  EXPECT_EQ(Mirel::Preferences::GetInt("Skin", -1), 7);
  // A number outside the enumeration is ignored on writing, so the 7 stored just before must still
  // be there. Reading with the default -1 tells a kept value from a removed key.
  data->CurrentSkin(static_cast<Skin>(9));
  EXPECT_EQ(Mirel::Preferences::GetInt("Skin", -1), 7);
  EXPECT_STREQ(SkinSuffix(Skin::Kimono), "_kimono");
  EXPECT_STREQ(SkinSuffix(Skin::Mirel), "");
}

TEST_F(GameStateTest, TheVoiceFollowsTheInterfaceUntilChosen) {
  // Nothing is stored under "Current Voice" yet, so the getter derives the voice from the
  // interface language on each call: JPN gives JPN, KOR gives KOR.
  for (Language ui : {Language::KOR, Language::JPN}) {
    LocalizationManager::currentLanguage = ui;
    EXPECT_EQ(data->currentVoiceLanguage(), ui == Language::JPN ? Voice::JPN : Voice::KOR);
  }
  data->currentVoiceLanguage(Voice::KOR);
  EXPECT_EQ(Mirel::Preferences::GetString("Current Voice"), "KOR");
  // Once a voice is stored, changing the interface language no longer affects it. The JPN round is
  // the one that would fail if the getter still followed the interface.
  for (Language ui : {Language::KOR, Language::JPN}) {
    LocalizationManager::currentLanguage = ui;
    EXPECT_EQ(data->currentVoiceLanguage(), Voice::KOR);
  }
  data->currentVoiceLanguage(Voice::JPN);
  EXPECT_EQ(Mirel::Preferences::GetString("Current Voice"), "JPN");
  EXPECT_EQ(data->currentVoiceLanguage(), Voice::JPN);
}

TEST_F(GameStateTest, ASideStoryOrTheEndingLocksTheCostume) {
  EXPECT_FALSE(data->isONDLC());
  EXPECT_FALSE(data->IsSkinLock());
  // Progress is a chapter number, and any of the values used here other than 0 means the story is
  // running. Writing 0 ends it even though the key stays in the store, so the check must look at
  // the value and not at the key's presence.
  Mirel::Preferences::SetInt("dlc_witch_progress", 3);
  EXPECT_TRUE(data->isONDLC());
  EXPECT_TRUE(data->IsSkinLock());
  Mirel::Preferences::SetInt("dlc_witch_progress", 0);
  // A second story is tried with the first back at 0, which shows that isONDLC looks at more than
  // one key.
  Mirel::Preferences::SetInt("dlc_med_trans_progress", 1);
  EXPECT_TRUE(data->isONDLC());
  Mirel::Preferences::SetInt("dlc_med_trans_progress", 0);
  EXPECT_FALSE(data->isONDLC());
  // The ending locks the costume through a static flag, apart from the side story keys: isONDLC
  // stays false while IsSkinLock turns true. Code that needs to know about both has to ask
  // IsSkinLock.
  MirelMoveNext::IsOnEnding = true;
  EXPECT_FALSE(data->isONDLC());
  EXPECT_TRUE(data->IsSkinLock());
}

TEST_F(GameStateTest, HeroinePosesGetTheirOffsetsAndOtherTagsNone) {
  data->ellinPoseAOffset = {10, -20};
  data->ellinPoseBOffset = {-30, 40};
  // The offset depends on both name and tag. "B_A_both" carries both pose letters and gets pose
  // A's offset, so A takes precedence over B. The tag need not be exactly "ellin", since
  // "ellin_far" gets an offset too, while "prop" gets none even with a pose B name.
  const struct {
    const char* name;
    const char* tag;
    Mirel::Vector2 offset;
  } cases[] = {{"A_smile", "ellin", {10, -20}}, {"B_smile_kimono", "ellin", {-30, 40}},
               {"B_A_both", "ellin", {10, -20}}, {"C_other", "ellin", {0, 0}},
               {"B_smile", "prop", {0, 0}},     {"A_default", "ellin_far", {10, -20}}};
  for (const auto& c : cases) {
    data->CreateCompositeDisplayable({800, 1400}, {}, c.name, c.tag);
    const Mirel::Vector2 offset = data->GetDisplayable(c.name)->offset;
    EXPECT_EQ(offset.x, c.offset.x) << c.name << " " << c.tag;
    EXPECT_EQ(offset.y, c.offset.y) << c.name << " " << c.tag;
  }
  // A name can be registered once. The second call logs an error and leaves the first entry as it
  // was, with its tag "ellin" and its canvas width of 800.
  data->CreateCompositeDisplayable({1, 1}, {}, "A_smile", "other");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "displayables.ContainsKey(A_smile) == true"));
  EXPECT_EQ(data->GetDisplayable("A_smile")->tag, "ellin");
  EXPECT_EQ(data->GetDisplayable("A_smile")->canvasSize.x, 800);
}

TEST_F(GameStateTest, ResetKeepsCompleteAndTheMusicAndVoiceSettings) {
  // Both values are tried because a stored 0 must survive as well. Reading it back with the
  // default -1 tells a kept 0 from a key that was deleted.
  for (int complete : {1, 0}) {
    LovePointContainer::Instance()->LovePoint(800);
    Mirel::Preferences::SetInt("Complete", complete);
    Mirel::Preferences::SetInt("Skin", 5);
    Mirel::Preferences::SetString("Current Voice", "KOR");
    Mirel::Preferences::SetInt("event4", 1);
    Mirel::Preferences::SetInt("Ending-3", 1);
    Mirel::Preferences::SetInt("dlc_doggy_progress", 2);
    Mirel::Preferences::SetFloat("Music Volume", 0.25f);
    Mirel::Preferences::SetInt("Voice Mute", 1);
    Mirel::Preferences::SetFloat("SFX Volume", 0.5f);
    // Starts at -1, so that 0 can only come from a notification. The listener is added after the
    // affection was set to 800, which leaves the reset as the only change it can hear.
    int heard = -1;
    const int listener = LovePointContainer::Instance()->AddListener([&](int value) { heard = value; });

    data->ResetData();

    // The listener holds a reference to a local of this loop round, so it has to be removed before
    // the round ends. The container is reached through Instance() and would otherwise call it in
    // the next round.
    LovePointContainer::Instance()->RemoveListener(listener);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(LovePointContainer::Instance()->LovePoint(), 0);
    EXPECT_EQ(Mirel::Preferences::GetInt("Complete", -1), complete);
    EXPECT_EQ(data->CurrentSkin(), Skin::Mirel);
    EXPECT_FALSE(Mirel::Preferences::HasKey("Current Voice"));
    EXPECT_FALSE(Mirel::Preferences::HasKey("event4"));
    EXPECT_FALSE(Mirel::Preferences::HasKey("Ending-3"));
    EXPECT_FALSE(data->isONDLC());
    EXPECT_FLOAT_EQ(Mirel::Preferences::GetFloat("Music Volume", 1), 0.25f);
    EXPECT_EQ(Mirel::Preferences::GetInt("Voice Mute", 0), 1);
    // The effects volume is not among the settings that are kept: the 0.5 written above is gone
    // and the default of 1 comes back.
    EXPECT_FLOAT_EQ(Mirel::Preferences::GetFloat("SFX Volume", 1), 1.0f);
  }
}

// Collections and the character layer come from scene data, as in the game scene.
class GameStateSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Scene data names components by their type string, so each class used in the JSON of Build
    // must be registered before a scene is built.
    registry = Mirel::ComponentRegistry::WithEngineClasses();
    Mirel::RegisterSoundPlayer(registry);
    TesselEngine::RegisterDriverComponents(registry);
    TesselEngine::RegisterPresentationComponents(registry);
    RegisterGameComponents(registry);
    // Both voice folders hold clips of the same names, so only the folder chosen by the voice
    // language can tell the results apart.
    for (const char* folder : {"voice/KOR", "voice/JPN"})
      for (const char* clip : {"hello", "laugh"}) assets.AddAudioClipInFolder(folder, clip, 1.0);
    assets.AddAudioClip("sfx_pop", 0.3);
    assets.AddAudioClip("dummyVoice", 0.5);
    assets.AddSprite("ellin_a", {400, 700});
    assets.AddSprite("ellin_b", {400, 700});
  }
  // Builds a scene with a character layer, a voice player and the data controller, and returns the
  // controller through its static instance. The text in dataFields is pasted right after the
  // sprite list, so it must be empty or begin with a comma to keep the JSON well formed.
  MirelGirlDataContainer* Build(const std::string& dataFields) {
    const std::string json = R"({"name": "state", "objects": [
      {"name": "Templates", "active": false, "children": [
        {"name": "Image", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "DisplayableImage"}]}]},
      {"name": "Canvas", "rect": {}, "children": [
        {"name": "Characters", "rect": {}, "components": [{"type": "DisplayableDisplayer",
          "displayableImagePrefab": "Templates/Image", "displayablesHolder": "Canvas/Characters",
          "dissolveTime": 0.1}]}]},
      {"name": "Audio", "children": [{"name": "Voice", "components": [{"type": "SoundPlayer"}]},
        {"name": "Manager", "components": [{"type": "AudioManager", "voicePlayer": "Audio/Voice"}]}]},
      {"name": "Data", "components": [{"type": "MirelGirlDataContainer",
        "allSpritesForUse": ["ellin_a", "ellin_b"])" +
                             dataFields + "}]}]}";
    Mirel::SceneData::Build(*engine, engine->CurrentScene(), "state.json", json, registry, &assets);
    return MirelGirlDataContainer::instance();
  }
  Mirel::ComponentRegistry registry;
};

TEST_F(GameStateSceneTest, TheVoiceCollectionIsPickedByTheVoiceLanguage) {
  MirelGirlDataContainer* data = Build(R"(, "m_korVoiceBundle": {"folder": "voice/KOR"},
      "m_jpnVoiceBundle": {"folder": "voice/JPN"}, "m_soundEffectBundle": ["sfx_pop"])");
  ASSERT_NE(data, nullptr);
  const Mirel::AudioClip* korean = assets.GetAudioClipsInFolder("voice/KOR")[0];
  const Mirel::AudioClip* japanese = assets.GetAudioClipsInFolder("voice/JPN")[0];
  ASSERT_EQ(korean->name, "hello");
  ASSERT_NE(korean, japanese);
  EXPECT_TRUE(data->IsPrimaryVoiceLoaded() && data->IsSecondaryVoiceLoaded() && data->IsMusicAndSFXLoaded());
  // All four pairs of interface and voice language are tried. The clip must follow the voice
  // alone: a Korean interface with the JPN voice gives the Japanese clip. Pointers are compared,
  // since both clips are called "hello".
  const struct {
    Language ui;
    Voice voice;
    const Mirel::AudioClip* clip;
  } cases[] = {{Language::KOR, Voice::KOR, korean},
               {Language::KOR, Voice::JPN, japanese},
               {Language::JPN, Voice::JPN, japanese},
               {Language::JPN, Voice::KOR, korean}};
  for (const auto& c : cases) {
    LocalizationManager::currentLanguage = c.ui;
    data->currentVoiceLanguage(c.voice);
    EXPECT_EQ(data->GetVoiceClip("hello"), c.clip) << int(c.ui) << " " << int(c.voice);
  }
  EXPECT_EQ(data->GetAudioClip("sfx_pop"), assets.GetAudioClip("sfx_pop"));
}

TEST_F(GameStateSceneTest, MissingCollectionsGiveTheDummyVoiceAndNoSound) {
  MirelGirlDataContainer* data = Build("");
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->IsPrimaryVoiceLoaded() || data->IsSecondaryVoiceLoaded() || data->IsMusicAndSFXLoaded());
  // Without collections the two lookups differ: a voice falls back to the clip named "dummyVoice",
  // while a sound effect gives null, which callers have to expect. "sfx_pop" is known to the
  // assets, but the controller looks only in its own collection.
  EXPECT_EQ(data->GetVoiceClip("hello"), assets.GetAudioClip("dummyVoice"));
  EXPECT_EQ(data->GetAudioClip("sfx_pop"), nullptr);
}

TEST_F(GameStateSceneTest, AnEmptyFolderIsWarnedAboutAndAMalformedCollectionRefused) {
  // An empty folder is only a warning and the scene is still built. An object without the expected
  // key, or a plain number, is an error in the scene data and throws.
  Build(R"(, "m_korVoiceBundle": {"folder": "voice/none"})");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Warning, "voice/none holds no clip"));
  NewEngine();
  EXPECT_THROW(Build(R"(, "m_korVoiceBundle": {"files": "voice/KOR"})"), Mirel::SceneDataError);
  EXPECT_THROW(Build(R"(, "m_korVoiceBundle": 3)"), Mirel::SceneDataError);
}

TEST_F(GameStateSceneTest, TheSpriteCatalogueMayNameAFolderOfPicturesAndAList) {
  assets.AddSprite("BG_Bed", {1080, 1920}, "sprites");
  assets.AddSprite("ui_heart", {64, 64}, "sprites");
  const std::string scene = R"({"name": "s", "objects": [{"name": "Data", "components": [
      {"type": "MirelGirlDataContainer", "allSpritesForUse": {"folder": "sprites", "sprites": ["ellin_a"]}}]}]})";
  Mirel::SceneData::Build(*engine, engine->CurrentScene(), "s.json", scene, registry, &assets);
  MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  ASSERT_NE(data, nullptr);
  // Two pictures from the folder and one from the list make three. The folder's pictures come
  // first, so the listed "ellin_a" is at index 2.
  ASSERT_EQ(data->allSpritesForUse.size(), 3u);
  EXPECT_EQ(data->allSpritesForUse[0]->name, "BG_Bed");
  EXPECT_EQ(data->allSpritesForUse[1]->name, "ui_heart");
  EXPECT_EQ(data->allSpritesForUse[2]->name, "ellin_a");
  EXPECT_EQ(data->GetSprite("BG_Bed"), assets.GetSprite("BG_Bed"));
  NewEngine();
  const std::string wrong = R"({"name": "s", "objects": [{"name": "Data", "components": [
      {"type": "MirelGirlDataContainer", "allSpritesForUse": {"directory": "sprites"}}]}]})";
  EXPECT_THROW(Mirel::SceneData::Build(*engine, engine->CurrentScene(), "s.json", wrong, registry, &assets),
               Mirel::SceneDataError);
}

TEST_F(GameStateSceneTest, ANewCostumeShowsTheHeroineAgainInPoseA) {
  MirelGirlDataContainer* data = Build("");
  ASSERT_NE(data, nullptr);
  data->CreateNewDisplayable(data->GetSprite("ellin_a"), "A_default", "ellin");
  data->CreateNewDisplayable(data->GetSprite("ellin_b"), "B_smile", "ellin");
  auto* layer = TesselEngine::VNController::displayableDisplayer();
  ASSERT_NE(layer, nullptr);

  // The costume is changed while no heroine is shown, and that alone must not bring her on screen.
  data->CurrentSkin(Skin::Dress);  // nobody on screen: nothing is shown
  EXPECT_FALSE(layer->displayableImages.Contains("ellin"));

  // She is put on screen in pose B, so that finding "A_default" afterwards proves that the costume
  // change replaced the picture. The frames run after each step give the layer time for its
  // dissolve of 0.1 seconds.
  layer->Show(data->GetDisplayable("B_smile"));
  engine->RunFrames(30);
  data->CurrentSkin(Skin::Witch);
  engine->RunFrames(30);
  // Shown images are looked up by tag, not by name, so the same key finds the heroine whichever
  // pose she is in.
  TesselEngine::DisplayableImage* shown = layer->displayableImages.Find("ellin");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->displayableData()->name, "A_default");
  EXPECT_EQ(data->CurrentSkin(), Skin::Witch);
}

}  // namespace
