#pragma once
// Plays a named screen effect: the two built-in shakes, or an animation state of the
// element's animation controller; the controller goes back to "idle" 4 seconds later.

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace TesselEngine {

class VNEffectPlayer : public Mirel::Component {
  MIREL_COMPONENT(VNEffectPlayer)

 public:
  static constexpr double idleDelay = 4.0;

  /// The animation controller on the same element (found at creation).
  Mirel::ObjectRef<Mirel::Animator> animator;

  virtual void Play(const std::string& effectName);
  /// Plays "idle".
  virtual void Stop();

 protected:
  void OnCreate() override;
};

}  // namespace TesselEngine

// Scene code names the effect player without a namespace.
using TesselEngine::VNEffectPlayer;
