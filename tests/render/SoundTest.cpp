// Sound players against the headless recorder: what each player was asked to play, and the
// playing flag over game time.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"

namespace Mirel {
namespace {

using Kind = SoundEvent::Kind;

// Checks sound at two levels. The fixture installs a SoundRecorder as the current output, so
// players on engine objects leave a list of events instead of making sound, and their playing flag
// follows the frames the test steps. Events are looked up by object name and mostly read from the
// end of the list, because placing a player already records its volume. The last test leaves the
// recorder out and drives MixerOutput directly on SDL, where time is real.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { SoundOutput::SetCurrent(&recorder); }
  void TearDown() override { SoundOutput::SetCurrent(nullptr); }

  SoundPlayer* MakePlayer(const std::string& name) {
    return engine.CreateObject(name)->AddComponent<SoundPlayer>();
  }
  // A clip without sound data: a name to find in the events and a length are enough for the
  // recorder.
  static AudioClip Clip(const std::string& name, double length) {
    AudioClip clip;
    clip.name = name;
    clip.length = length;
    return clip;
  }

  // Declared before the engine and therefore destroyed after it. TearDown has by then already
  // withdrawn it as the current output.
  SoundRecorder recorder;
  Engine engine;
};

TEST_F(SoundTest, PlayRunsForTheClipLengthThenStops) {
  SoundPlayer* voice = MakePlayer("Voice");
  const AudioClip line = Clip("line1", 0.5);
  voice->SetClip(&line);
  engine.StepFrame();
  voice->Play();
  EXPECT_TRUE(voice->IsPlaying());
  engine.RunFrames(20);  // 0.33 s
  EXPECT_TRUE(voice->IsPlaying());
  engine.RunFrames(20);  // 0.67 s
  EXPECT_FALSE(voice->IsPlaying());
  const auto events = recorder.EventsOf("Voice");
  ASSERT_FALSE(events.empty());
  // The last event is still the Play: a clip that runs out clears the flag without a Stop being
  // recorded.
  EXPECT_EQ(events.back().kind, Kind::Play);
  EXPECT_EQ(events.back().clip, "line1");
  EXPECT_FALSE(events.back().loop);
}

TEST_F(SoundTest, LoopingMusicPlaysUntilStopped) {
  SoundPlayer* music = MakePlayer("Music");
  const AudioClip song = Clip("room", 1.0);
  music->SetClip(&song);
  music->loop = true;
  music->stream = true;
  music->Play();
  // Three seconds at 60 frames a second, three times the length of the clip, so only looping can
  // keep it playing.
  engine.RunFrames(180);
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  const auto events = recorder.EventsOf("Music");
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2].kind, Kind::Play);
  EXPECT_TRUE(events[events.size() - 2].loop);
  // An explicit Stop is recorded, unlike the end of a clip that runs out.
  EXPECT_EQ(events.back().kind, Kind::Stop);
}

TEST_F(SoundTest, OneShotsOverlapWithoutStoppingTheClip) {
  SoundPlayer* sfx = MakePlayer("Sfx");
  const AudioClip door = Clip("door", 2.0);
  const AudioClip click = Clip("click", 0.1);
  sfx->SetClip(&door);
  sfx->Play();
  sfx->PlayOneShot(&click);
  sfx->PlayOneShot(&click, 0.5f);
  EXPECT_TRUE(sfx->IsPlaying());
  const auto events = recorder.EventsOf("Sfx");
  ASSERT_GE(events.size(), 3u);
  // The last three events are the Play and the two one-shots in call order, with no Stop between
  // them.
  EXPECT_EQ(events[events.size() - 3].kind, Kind::Play);
  EXPECT_EQ(events[events.size() - 2].kind, Kind::PlayOneShot);
  EXPECT_EQ(events.back().kind, Kind::PlayOneShot);
  EXPECT_FLOAT_EQ(events.back().volume, 0.5f);
  EXPECT_EQ(events.back().clip, "click");
}

TEST_F(SoundTest, VolumeIsClampedAndMuteIsRecordedWithIt) {
  SoundPlayer* music = MakePlayer("Music");
  music->SetVolume(1.7f);
  // Volume is held between 0 and 1, so 1.7 becomes 1 and -0.2 becomes 0.
  EXPECT_FLOAT_EQ(music->GetVolume(), 1.0f);
  music->SetVolume(-0.2f);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
  music->SetVolume(0.3f);
  music->SetMute(true);
  const auto events = recorder.EventsOf("Music");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, Kind::Volume);
  // Muting leaves the level alone: the event carries 0.3 next to the mute flag and not a volume of
  // 0.
  EXPECT_FLOAT_EQ(events.back().volume, 0.3f);
  EXPECT_TRUE(events.back().mute);
  EXPECT_TRUE(music->GetMute());
}

TEST_F(SoundTest, PlayWithoutAClipWarnsAndPlaysNothing) {
  SoundPlayer* voice = MakePlayer("Voice");
  LogCapture log;
  voice->Play();
  voice->PlayOneShot(nullptr);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play without a clip"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot without a clip"));
  // Volume events are allowed since placing the player records one; a Play or PlayOneShot here
  // would mean the missing clip went through.
  for (const auto& e : recorder.EventsOf("Voice")) EXPECT_EQ(e.kind, Kind::Volume);
}

TEST_F(SoundTest, SettingsMadeBeforeThePlayerIsPlacedReachItsVoice) {
  // Scene data sets fields before the component is on its object.
  auto owned = std::make_unique<SoundPlayer>();
  owned->SetVolume(0.25f);
  owned->SetMute(true);
  // Without an owning object there is no voice to report to, so the two settings are only kept in
  // the component.
  EXPECT_TRUE(recorder.Events().empty());
  engine.CreateObject("Late")->AddComponent(std::move(owned));
  const auto events = recorder.EventsOf("Late");
  // Placing the player sends its state once, volume and mute together, and not one event for each
  // setter called earlier.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::Volume);
  EXPECT_FLOAT_EQ(events[0].volume, 0.25f);
  EXPECT_TRUE(events[0].mute);
}

TEST_F(SoundTest, DestroyedPlayerStopsItsClip) {
  SoundPlayer* voice = MakePlayer("Voice");
  // At 5 seconds the clip cannot run out in the single frame stepped below, so the Stop has to
  // come from the destruction.
  const AudioClip line = Clip("line", 5.0);
  voice->SetClip(&line);
  voice->Play();
  engine.Destroy(&voice->Owner());
  engine.StepFrame();
  const auto events = recorder.EventsOf("Voice");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, Kind::Stop);
}

}  // namespace
}  // namespace Mirel

// The mixer itself, on SDL's dummy audio driver (the tests run with SDL_AUDIODRIVER=dummy).
#include "platform/media/FileAssets.h"
#include "platform/media/MediaSystem.h"
#include "platform/media/MixerOutput.h"

namespace Mirel {
namespace {

TEST(MixerOutput, PlaysStopsAndLetsOneShotsOverlap) {
  // Declared first so that it is destroyed last, after the mixer and the assets that were created
  // while it was up.
  MediaSystem media;
  ASSERT_TRUE(media.Ok());
  auto mixer = MixerOutput::Open();
  if (!mixer) GTEST_SKIP() << "no audio driver at all";
  FileAssetSource assets(MIREL_CONTENT_DIR);
  const AudioClip* click = assets.GetAudioClip("click");
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->length, 0.08, 0.001);

  const int sfx = mixer->OpenVoice("Sfx");
  mixer->SetVolume(sfx, 0.5f, false);
  // Looping matters here: the click lasts about 0.08 s of real time and might otherwise end before
  // the checks that follow.
  mixer->Play(sfx, *click, /*loop=*/true, /*stream=*/false);
  EXPECT_TRUE(mixer->IsPlaying(sfx));
  mixer->PlayOneShot(sfx, *click, 1.0f);
  EXPECT_TRUE(mixer->IsPlaying(sfx));  // a one-shot does not take the player's channel
  mixer->SetVolume(sfx, 0.5f, true);  // muted, still playing
  EXPECT_TRUE(mixer->IsPlaying(sfx));
  mixer->Stop(sfx);
  EXPECT_FALSE(mixer->IsPlaying(sfx));

  const int music = mixer->OpenVoice("Music");
  mixer->Play(music, *click, /*loop=*/true, /*stream=*/true);
  EXPECT_TRUE(mixer->IsPlaying(music));
  // Each voice keeps its own state: starting the music does not bring the stopped effect back.
  EXPECT_FALSE(mixer->IsPlaying(sfx));
  // Closed while its looping stream is still playing, so closing has to cope with an active voice.
  mixer->CloseVoice(music);
  mixer->CloseVoice(sfx);
}

}  // namespace
}  // namespace Mirel
