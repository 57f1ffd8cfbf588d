// A compiled story that can no longer be read when the scheduler starts a dialogue: the story
// driver is left idle, the failure is logged, the game goes back to waiting for the player,
// and once the files are readable again the next dialogue plays.

#include "tests/game/TouchScene.h"

namespace {

using TouchTesting::TouchSceneTest;
namespace fs = std::filesystem;

class StoryLoadFailureTest : public TouchSceneTest {
 protected:
  static constexpr const char* editions[] = {"RPY", "RPY_JPN"};
  fs::path Script(int edition) const {
    return folder / "story" / editions[edition] / TesselEngine::EditionLoader::serializedScripFileName;
  }
  /// Replaces each edition's compiled script with `bytes[edition]`, dated later than before so
  /// the driver reads it again.
  void WriteScripts(const std::string (&bytes)[2]) {
    for (int edition = 0; edition < 2; ++edition) {
      const fs::file_time_type before = fs::last_write_time(Script(edition));
      std::ofstream(Script(edition), std::ios::binary | std::ios::trunc) << bytes[edition];
      fs::last_write_time(Script(edition), before + std::chrono::hours(1));
    }
  }
  std::string Read(int edition) const {
    std::ifstream in(Script(edition), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(StoryLoadFailureTest, AnUnreadableStoryLeavesTheGameIdleAndTheNextDialoguePlays) {
  ASSERT_NO_FATAL_FAILURE(Start({{"LovePoint", 120}, {"intro", 1}, {"event1", 1}, {"event2", 1}}));
  ASSERT_TRUE(PlayThrough());
  ASSERT_TRUE(scheduler->IsIdle());
  const std::string good[2] = {Read(0), Read(1)};
  ASSERT_FALSE(good[0].empty());

  WriteScripts({"this is no compiled story", "this is no compiled story"});
  log.Clear();
  scheduler->LoadNewDialogue();
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(scheduler->IsIdle());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_TRUE(touch->IsTouchEnabled());
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "the story could not be loaded to play"));
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Warning, "the game waits for the player again"));

  // The player presses the start button again after the files were mended.
  WriteScripts(good);
  scheduler->LoadNewDialogue();
  EXPECT_TRUE(parser->isPlaying());
  EXPECT_FALSE(StartButtonShown());
  ASSERT_TRUE(PlayThrough());
  EXPECT_TRUE(scheduler->IsIdle());
}

}  // namespace
