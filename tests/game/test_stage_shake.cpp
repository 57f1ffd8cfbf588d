// The story's screen shakes in the game scene: the room's picture reaches past the screen on
// every side by more than any shake moves or shrinks the stage, so the screen's edge never
// shows what lies behind the stage.

#include <cmath>
#include <vector>

#include "GameScene.h"
#include "engine/CameraShake.h"
#include "engine/VNEffectPlayer.h"
#include "platform/RectTransform.h"

namespace {

using GameTesting::GameScene;

class StageShake : public GameScene {};

TEST_F(StageShake, NoShakeNorAChangeOfShakeUncoversTheScreen) {
  ASSERT_NO_FATAL_FAILURE(LoadGame());
  Start();
  auto* effects = TesselEngine::VNController::effectPlayer();
  auto* shake = engine->FindObjectOfType<CameraShake>();
  Mirel::SceneObject* background = nullptr;
  for (size_t i = 0; i < engine->CurrentScene().RootCount() && !background; ++i)
    if (engine->CurrentScene().Root(i)->Name() == "Canvas")
      background = engine->CurrentScene().Root(i)->Find("Stage/Background");
  ASSERT_TRUE(effects && shake && background);
  Mirel::RectTransform* stage = shake->Owner().GetRectTransform();
  // Each shake alone, and a zoom shake started while the other kind still shakes.
  const std::vector<std::vector<const char*>> runs = {{"shake1"}, {"shake2"}, {"shake1", "shake2"}, {"shake2", "shake1"}};
  for (const auto& effectsInTurn : runs) {
    SCOPED_TRACE(std::string(effectsInTurn.front()) + (effectsInTurn.size() > 1 ? " then another" : ""));
    bool changed = false;
    int frame = 0;
    for (size_t next = 0; frame < 1000 && (next < effectsInTurn.size() || shake->isRunning()); ++frame) {
      if (next < effectsInTurn.size() && frame == int(next) * 10) {
        effects->Play(effectsInTurn[next++]);
        ASSERT_TRUE(shake->isRunning());
      }
      engine->StepFrame();
      const Mirel::Vector3 p = stage->LocalPosition(), s = stage->localScale;
      changed |= std::abs(p.x) + std::abs(p.y) > 0.5f || std::abs(s.x - 1) + std::abs(s.y - 1) > 0.001f;
      const Mirel::Rect screen = engine->CanvasRect();
      const Mirel::Rect drawn = background->GetRectTransform()->CanvasRect();
      ASSERT_LE(drawn.x, screen.x + 0.5f) << "frame " << frame;
      ASSERT_LE(drawn.y, screen.y + 0.5f) << "frame " << frame;
      ASSERT_GE(drawn.x + drawn.width, screen.x + screen.width - 0.5f) << "frame " << frame;
      ASSERT_GE(drawn.y + drawn.height, screen.y + screen.height - 0.5f) << "frame " << frame;
    }
    EXPECT_TRUE(changed) << "the shake moved or scaled the stage";
    EXPECT_FALSE(shake->isRunning());
  }
}

}  // namespace
