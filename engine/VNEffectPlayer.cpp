/*
 * Play sends the two shake names to the scene's CameraShake and any other name to the animator,
 * then in either case schedules Stop to put the animator back to its idle state.
 */
#include "engine/VNEffectPlayer.h"

#include "engine/CameraShake.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace TesselEngine {

void VNEffectPlayer::OnCreate() {
  // An animator assigned beforehand is kept; the lookup only fills an empty reference.
  if (!animator) animator = Owner().GetComponent<Mirel::Animator>();
}

void VNEffectPlayer::Play(const std::string& effectName) {
  Mirel::Engine& engine = Mirel::Engine::Current();
  if (effectName == "shake1" || effectName == "shake2") {
    if (CameraShake* shake = engine.FindObjectOfType<CameraShake>()) {
      if (effectName == "shake1")
        shake->ShakeCamera(600, 0.02f, CameraShake::ShakeDirection::Vertical, false);
      else
        shake->ShakeCamera(600, 0.02f, CameraShake::ShakeDirection::Both, true);
    } else {
      Mirel::Log::Error("VNEffectPlayer: there is no CameraShake for " + effectName);
    }
  } else if (animator) {
    animator->Play(effectName);
  }
  // The delayed callback tests this reference before calling Stop, because the player may be
  // destroyed during the wait.
  Mirel::ObjectRef<VNEffectPlayer> self(this);
  engine.Schedule(idleDelay, [self] {
    if (self) self->Stop();
  }, this);
}

void VNEffectPlayer::Stop() {
  if (animator) animator->Play("idle");
}

}  // namespace TesselEngine
