/*
 * Runs both fades as one stepwise sequence over the cover's alpha. Starting a fade stops an
 * earlier run of the same one, and the sequence itself stops the opposite fade.
 */
#include "engine/FadeManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace TesselEngine {

using Vellum::Step;

void FadeManager::FadeIn() {
  StopSequence(fadeIn_);  // a fade restarted from its beginning
  fadeIn_ = StartSequence(BlackFadeIn());
}

void FadeManager::FadeOut() {
  StopSequence(fadeOut_);
  fadeOut_ = StartSequence(BlackFadeOut());
}

Vellum::StepSequence FadeManager::BlackFadeIn() { return Fade(1, 0, fadeOut_); }

Vellum::StepSequence FadeManager::BlackFadeOut() { return Fade(0, 1, fadeIn_); }

Vellum::StepSequence FadeManager::Fade(float from, float to, Mirel::SequenceHandle& opposite) {
  Mirel::CanvasGroup* cover = fadeHolder.Get();
  if (!cover) {
    Mirel::Log::Error("FadeManager: there is no cover to fade");
    co_return;
  }
  // The cover may be destroyed between frames, so it is checked again after each wait.
  Mirel::ObjectRef<Mirel::CanvasGroup> ref(cover);
  cover->blocksRaycasts = true;
  StopSequence(opposite);
  opposite = {};
  const float direction = to > from ? 1.0f : -1.0f;
  float opacity = from;
  cover->alpha = opacity;
  const double start = Mirel::Time::Now();
  while (fadeTime > 0 && Mirel::Time::Now() < start + fadeTime) {
    // With fadeTime 2 and a frame of 0.1 seconds, alpha moves by 0.05.
    opacity += direction * static_cast<float>(Mirel::Time::Delta()) / fadeTime;
    if (ref) ref->alpha = opacity;
    co_yield Step::NextFrame();
  }
  if (!ref) co_return;
  // Frame steps seldom add up exactly, so the end value is set outright; a fadeTime of 0 comes
  // straight here.
  ref->alpha = to;
  ref->blocksRaycasts = false;
}

}  // namespace TesselEngine
