#pragma once
// A full-screen black cover that fades in or out; a fade in and a fade out exclude each
// other (the later stops the earlier). The cover blocks touches while it fades.

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "script/StepSequence.h"

namespace TesselEngine {

class FadeManager : public Mirel::Component {
  MIREL_COMPONENT(FadeManager)

 public:
  /// The cover's group alpha is its opacity.
  Mirel::ObjectRef<Mirel::CanvasGroup> fadeHolder;
  float fadeTime = 1;

  /// Black to clear.
  virtual void FadeIn();
  /// Clear to black.
  virtual void FadeOut();

 private:
  Vellum::StepSequence BlackFadeIn();
  Vellum::StepSequence BlackFadeOut();
  // Both fades: block touches, stop the opposite fade, move the cover's opacity from `from` to
  // `to` over fadeTime, then let touches through again.
  Vellum::StepSequence Fade(float from, float to, Mirel::SequenceHandle& opposite);
  Mirel::SequenceHandle fadeIn_, fadeOut_;
};

}  // namespace TesselEngine
