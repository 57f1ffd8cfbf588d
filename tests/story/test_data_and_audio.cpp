// The displayable registry, the sprite catalogue, typed preferences, the progress reset and
// the audio manager's persisted settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/AudioDataContainer.h"
#include "engine/AudioManager.h"
#include "engine/VNDataController.h"
#include "platform/SoundOutput.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "script/Errors.h"

namespace {

using Mirel::LogCapture;
using Mirel::LogLevel;
using Mirel::Preferences;
using TesselEngine::AudioManager;
using TesselEngine::VNDataController;

// Each test starts with a two-entry catalogue, face (120 by 80) and body (300 by 600). The
// different sizes let a test tell from canvasSize which sprite a definition took.
class DataControllerTest : public StoryTesting::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* holder = engine->CreateObject("Data");
    data = holder->AddComponent<VNDataController>();
    first = &assets.AddSprite("face", {120, 80});
    data->allSpritesForUse = {first, &assets.AddSprite("body", {300, 600})};
  }
  VNDataController* data = nullptr;
  const Mirel::Sprite* first = nullptr;
};

TEST_F(DataControllerTest, SpriteLookupIsExactAndFirstWins) {
  // The copy has another address, so comparing pointers tells which entry was found. The catalogue
  // only holds the address of this local, so it must not be looked up after the test body ends.
  Mirel::Sprite twin = *first;  // same name, later in the catalogue
  twin.size = {1, 1};
  data->allSpritesForUse.push_back(&twin);
  EXPECT_EQ(data->GetSprite("face"), first);

  // Opened after the successful lookup, so the single line belongs to the name with the wrong
  // case.
  LogCapture log;
  EXPECT_EQ(data->GetSprite("Face"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].message, "Get Sprite Error: Can't find Face");
}

TEST_F(DataControllerTest, OneSpriteDisplayableTakesThePixelSize) {
  // The displayable gets one part that fills it: canvas and part both take 120 by 80 from the
  // sprite, and offset and position are zero.
  data->CreateNewDisplayable(first, "smile", "girl");
  auto smile = data->GetDisplayable("smile");
  EXPECT_EQ(smile->tag, "girl");
  EXPECT_EQ(smile->canvasSize, (Mirel::Vector2{120, 80}));
  EXPECT_EQ(smile->offset, (Mirel::Vector2{0, 0}));
  ASSERT_EQ(smile->spriteMappers.size(), 1u);
  EXPECT_EQ(smile->spriteMappers[0]->sprite, first);
  EXPECT_EQ(smile->spriteMappers[0]->size, (Mirel::Vector2{120, 80}));
  EXPECT_EQ(smile->spriteMappers[0]->pos, (Mirel::Vector2{0, 0}));
}

TEST_F(DataControllerTest, DuplicateNameKeepsTheFirstDefinitionSameTagIsFine) {
  data->CreateNewDisplayable(first, "smile", "girl");
  data->CreateNewDisplayable(first, "frown", "girl");
  LogCapture log;
  // Both repeats differ from the first definition in tag and size, so an overwrite would show
  // below. Single and composite definitions share one set of names: frown was made by one form and
  // is refused by the other.
  data->CreateNewDisplayable(data->GetSprite("body"), "smile", "boy");
  data->CreateCompositeDisplayable({10, 10}, {}, "frown", "boy");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "displayables.ContainsKey(smile) == true"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "displayables.ContainsKey(frown) == true"));
  EXPECT_EQ(data->GetDisplayable("smile")->tag, "girl");
  EXPECT_EQ(data->GetDisplayable("smile")->canvasSize, (Mirel::Vector2{120, 80}));
  EXPECT_EQ(data->GetDisplayable("frown")->tag, "girl");
  EXPECT_EQ(data->Displayables().size(), 2u);
}

TEST_F(DataControllerTest, CompositeSharesTheGivenPartsAndMissingNameRaises) {
  auto part = std::make_shared<TesselEngine::SpriteMapper>(TesselEngine::SpriteMapper{first, {5, 6}, {7, 8}});
  data->CreateCompositeDisplayable({800, 1400}, {part}, "pose", "girl");
  auto pose = data->GetDisplayable("pose");
  EXPECT_EQ(pose->canvasSize, (Mirel::Vector2{800, 1400}));
  ASSERT_EQ(pose->spriteMappers.size(), 1u);
  EXPECT_EQ(pose->spriteMappers[0], part);  // the very object, not a copy
  // x is kept and y is flipped against the canvas height: 1400 - 6 = 1394. The part's own size of
  // 7 by 8 plays no role.
  EXPECT_EQ(pose->PartTopLeft(*part), (Mirel::Vector2{5, 1394}));

  try {
    data->GetDisplayable("nobody");
    FAIL() << "no error raised";
  } catch (const Vellum::KeyNotFoundError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(" : nobody displayble wasn't imported"), std::string::npos) << message;
    EXPECT_EQ(message.substr(message.size() - std::string(" : nobody displayble wasn't imported").size()),
              " : nobody displayble wasn't imported");
  }
}

TEST_F(DataControllerTest, ResizeScalesCanvasOffsetAndEveryPart) {
  TesselEngine::Displayable d;
  d.canvasSize = {100, 200};
  d.offset = {10, -4};
  d.spriteMappers.push_back(std::make_shared<TesselEngine::SpriteMapper>(TesselEngine::SpriteMapper{first, {2, 4}, {6, 8}}));
  // Each value is multiplied with its sign kept: offset -4 becomes -2 and part size (6, 8) becomes
  // (3, 4). These halves are exact in floating point, so plain equality works.
  d.Resize(0.5f);
  EXPECT_EQ(d.canvasSize, (Mirel::Vector2{50, 100}));
  EXPECT_EQ(d.offset, (Mirel::Vector2{5, -2}));
  EXPECT_EQ(d.spriteMappers[0]->pos, (Mirel::Vector2{1, 2}));
  EXPECT_EQ(d.spriteMappers[0]->size, (Mirel::Vector2{3, 4}));
}

TEST_F(DataControllerTest, NoSpriteRefusesTheDefinition) {
  LogCapture log;
  // One error is logged and nothing is registered, so the later lookup throws just as for an
  // unknown name.
  data->CreateNewDisplayable(nullptr, "ghost", "girl");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_THROW(data->GetDisplayable("ghost"), Vellum::KeyNotFoundError);
}

TEST_F(DataControllerTest, TypedPreferences) {
  struct Case {
    const char* name;
    int stored;  // -1: absent
    bool expected;
  };
  // Only a stored 1 reads as true; 2 does not. The -1 is a marker for this table alone and leaves
  // the key unwritten.
  const Case cases[] = {{"absent", -1, false}, {"one", 1, true}, {"zero", 0, false}, {"two", 2, false}};
  for (const Case& c : cases) {
    if (c.stored >= 0) Preferences::SetInt(c.name, c.stored);
    EXPECT_EQ(data->LoadBool(c.name), c.expected) << c.name;
  }
  data->SaveBool("flag", true);
  EXPECT_EQ(Preferences::GetInt("flag"), 1);
  data->SaveBool("flag", false);
  // The default of 7 would come back if the key were gone, so 0 proves that false is stored rather
  // than removed.
  EXPECT_EQ(Preferences::GetInt("flag", 7), 0);
  // A missing integer also reads as 0, so HasKey is needed to tell it from a stored 0.
  EXPECT_EQ(data->LoadInt("missing"), 0);
  EXPECT_FALSE(data->HasKey("missing"));
  data->SaveInt("count", -12);
  EXPECT_EQ(data->LoadInt("count"), -12);
  EXPECT_TRUE(data->HasKey("count"));
}

// ---------------------------------------------------------------------------- audio

class AudioTest : public StoryTesting::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Mirel::SoundOutput::SetCurrent(&recorder);
  }
  void TearDown() override {
    // The engine, and the players with it, is destroyed while the recorder is still current; only
    // then is the global pointer cleared.
    EngineTest::TearDown();
    Mirel::SoundOutput::SetCurrent(nullptr);
  }
  /// The audio object: three players, then the manager (created last, so its creation
  /// applies the stored settings to players that exist).
  AudioManager* MakeAudio(bool withVoicePlayer = true) {
    auto* root = engine->CreateObject("Audio");
    music = engine->CreateObject("Music", root)->AddComponent<Mirel::SoundPlayer>();
    // A null voice player lets a test see how the manager starts with one field unassigned.
    voice = withVoicePlayer ? engine->CreateObject("Voice", root)->AddComponent<Mirel::SoundPlayer>() : nullptr;
    sfx = engine->CreateObject("Sfx", root)->AddComponent<Mirel::SoundPlayer>();
    auto* holder = engine->CreateObject("Manager", root);
    holder->SetActive(false);
    auto* manager = holder->AddComponent<AudioManager>();
    manager->musicPlayer = music;
    manager->voicePlayer = voice;
    manager->sfxPlayer = sfx;
    holder->SetActive(true);  // creation runs now
    return manager;
  }
  Mirel::SoundRecorder recorder;
  Mirel::SoundPlayer *music = nullptr, *voice = nullptr, *sfx = nullptr;
};

TEST_F(AudioTest, EmptyStoreReadsFullVolumeAndNotMuted) {
  AudioManager* audio = MakeAudio();
  EXPECT_FLOAT_EQ(audio->musicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio->voiceVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio->sfxVolume(), 1.0f);
  EXPECT_FALSE(audio->musicMute());
  EXPECT_FALSE(audio->voiceMute());
  EXPECT_FALSE(audio->sfxMute());
}

TEST_F(AudioTest, StoredSettingsAreAppliedAtCreationAndSurviveARestart) {
  // Written before MakeAudio because the manager reads the settings during its creation.
  Preferences::SetFloat("Music Volume", 0.25f);
  Preferences::SetInt("Voice Mute", 1);
  Preferences::SetInt("SFX Mute", 2);  // only 1 means muted
  AudioManager* audio = MakeAudio();
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.25f);
  EXPECT_TRUE(voice->GetMute());
  EXPECT_FALSE(sfx->GetMute());
  EXPECT_FALSE(audio->sfxMute());

  // A setter changes the player at once and also stores the value; reopening the store from its
  // file then shows that the value was saved there.
  audio->sfxVolume(0.5f);
  audio->musicMute(true);
  EXPECT_FLOAT_EQ(sfx->GetVolume(), 0.5f);
  EXPECT_TRUE(music->GetMute());
  RestartStore();
  EXPECT_FLOAT_EQ(Preferences::GetFloat("SFX Volume"), 0.5f);
  EXPECT_EQ(Preferences::GetInt("Music Mute"), 1);
  // The player is changed behind the manager's back while the stored mute stays 1.
  music->SetMute(false);
  EXPECT_TRUE(audio->musicMute());  // reading re-applies the stored value
  EXPECT_TRUE(music->GetMute());
}

TEST_F(AudioTest, MissingPlayerWarnsAndAppliesNothing) {
  Preferences::SetFloat("Music Volume", 0.25f);
  LogCapture log;
  // One missing player holds back the settings of the others too: the stored 0.25 is not applied
  // and the music player stays at 1.0.
  MakeAudio(/*withVoicePlayer=*/false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource for AudioManager is not assigned!"));
  EXPECT_FLOAT_EQ(music->GetVolume(), 1.0f);
}

TEST_F(AudioTest, SameMusicKeepsPlayingOtherMusicStartsOver) {
  AudioManager* audio = MakeAudio();
  const auto& theme = assets.AddAudioClip("theme", 30.0);
  const auto& other = assets.AddAudioClip("other", 30.0);
  // Counts the starts of the music player alone, as events are picked by its name; the comparison
  // adds 1 or 0.
  const auto plays = [&] {
    int n = 0;
    for (const auto& e : recorder.EventsOf(music->PlayerName()))
      n += e.kind == Mirel::SoundEvent::Kind::Play;
    return n;
  };
  audio->PlayMusic(&theme);
  // The same clip while playing is no new start, so the count stays 1. After StopMusic the same
  // call does start it, which gives 2.
  audio->PlayMusic(&theme);
  EXPECT_EQ(plays(), 1);
  EXPECT_TRUE(music->IsPlaying());
  audio->StopMusic();
  EXPECT_FALSE(music->IsPlaying());
  audio->PlayMusic(&theme);
  EXPECT_EQ(plays(), 2);
  audio->PlayMusic(&other);
  EXPECT_EQ(music->GetClip(), &other);
  EXPECT_EQ(plays(), 3);  // another clip while playing: it starts from its beginning
  const auto events = recorder.EventsOf(music->PlayerName());
  EXPECT_EQ(events.back().kind, Mirel::SoundEvent::Kind::Play);
  EXPECT_EQ(events.back().clip, "other");
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, ClickDuringASoundEffectDoesNotInterruptIt) {
  AudioManager* audio = MakeAudio();
  const auto& boom = assets.AddAudioClip("boom", 5.0);
  const auto& click = assets.AddAudioClip("click", 0.1);
  audio->vnSelectionButtonSound = &click;
  audio->PlayeSoundEffect(&boom);
  // The click goes out as a one-shot on the player that is busy with boom. It does not take over
  // the player's clip, so boom stays set and goes on playing.
  audio->PlayVNSelectionButtonSound();
  EXPECT_TRUE(sfx->IsPlaying());
  EXPECT_EQ(sfx->GetClip(), &boom);
  const auto events = recorder.EventsOf(sfx->PlayerName());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, Mirel::SoundEvent::Kind::PlayOneShot);
  EXPECT_EQ(events.back().clip, "click");
}

TEST_F(AudioTest, DummyVoiceIsLoadedOnce) {
  AudioManager* audio = MakeAudio();
  const auto& dummy = assets.AddAudioClip("dummyVoice", 1.0);
  EXPECT_EQ(audio->GetDummyVoiceAudio(), &dummy);
  // With the asset source detached a second load could not find the clip, so the same address must
  // come from what the manager kept. The clip itself still belongs to the fixture's assets.
  engine->SetAssets(nullptr);
  EXPECT_EQ(audio->GetDummyVoiceAudio(), &dummy);
}

TEST_F(AudioTest, ResetKeepsMusicAndVoiceSettingsOnly) {
  AudioManager* audio = MakeAudio();
  auto* data = engine->CreateObject("Data")->AddComponent<VNDataController>();
  // The values set here differ from the defaults of 1.0 and not muted, so surviving the reset
  // cannot be confused with falling back to them.
  audio->musicVolume(0.3f);
  audio->voiceVolume(0.6f);
  audio->musicMute(true);
  audio->voiceMute(true);
  audio->sfxVolume(0.2f);
  audio->sfxMute(true);
  Preferences::SetInt("LovePoint", 400);
  Preferences::SetString("Current Voice", "JPN");

  data->ResetData();
  // Reading from the reopened file makes sure that both the removals and the kept values were
  // saved.
  RestartStore();
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->voiceVolume(), 0.6f);
  EXPECT_TRUE(audio->musicMute());
  EXPECT_TRUE(audio->voiceMute());
  // The effect settings are not among the kept ones: their keys vanish, and the getters then
  // answer with the defaults.
  EXPECT_FALSE(Preferences::HasKey("SFX Volume"));
  EXPECT_FALSE(Preferences::HasKey("SFX Mute"));
  EXPECT_FLOAT_EQ(audio->sfxVolume(), 1.0f);
  // This getter comes before the check on the player, which was muted before the reset, because
  // reading applies the value to it.
  EXPECT_FALSE(audio->sfxMute());
  EXPECT_FALSE(sfx->GetMute());
  EXPECT_FALSE(Preferences::HasKey("LovePoint"));
  EXPECT_FALSE(Preferences::HasKey("Current Voice"));
}

TEST_F(AudioTest, ResetWithoutAnAudioManagerStillKeepsTheSettings) {
  auto* data = engine->CreateObject("Data")->AddComponent<VNDataController>();
  // With no manager in the engine, the values to keep have to be taken from the store itself.
  Preferences::SetFloat("Voice Volume", 0.4f);
  Preferences::SetInt("Music Mute", 1);
  Preferences::SetInt("intro", 1);
  data->ResetData();
  EXPECT_FLOAT_EQ(Preferences::GetFloat("Voice Volume"), 0.4f);
  EXPECT_EQ(Preferences::GetInt("Music Mute"), 1);
  EXPECT_FALSE(Preferences::HasKey("intro"));
}

// ---------------------------------------------------------------------------- clip collections

TEST(AudioDataContainerTest, LookupBeforeAndAfterTheMapIsBuilt) {
  Mirel::AudioClip a{"a", 1.0, nullptr}, b{"b", 1.0, nullptr};
  AudioDataContainer voices;
  voices.audioClips = {&a, &b};
  {
    LogCapture log;
    // Filling the list is not enough: until SetupDictionary builds the map, even a name that is
    // present gives null and an error.
    EXPECT_EQ(voices.GetAudioClip("a"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_audioClipDict == null"));
  }
  voices.SetupDictionary();
  EXPECT_EQ(voices.GetAudioClip("b"), &b);
  // A fresh capture, so the count of 1 covers this lookup alone.
  LogCapture log;
  EXPECT_EQ(voices.GetAudioClip("c"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(AudioDataContainerTest, DuplicateNameFailsAndLeavesNoMap) {
  Mirel::AudioClip a{"a", 1.0, nullptr}, a2{"a", 2.0, nullptr};
  AudioDataContainer voices;
  voices.audioClips = {&a};
  voices.SetupDictionary();
  // The second clip repeats the name with another length. The first build succeeded, yet the
  // failed rebuild does not leave that older map in use: IsSetUp turns false.
  voices.audioClips.push_back(&a2);
  EXPECT_THROW(voices.SetupDictionary(), std::invalid_argument);
  EXPECT_FALSE(voices.IsSetUp());
}

}  // namespace
