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

Vellum::StepSequence FadeManager::BlackFadeIn() {
  Mirel::CanvasGroup* cover = fadeHolder.Get();
  if (!cover) {
    Mirel::Log::Error("FadeManager: there is no cover to fade");
    co_return;
  }
  Mirel::ObjectRef<Mirel::CanvasGroup> ref(cover);
  cover->blocksRaycasts = true;
  StopSequence(fadeOut_);
  fadeOut_ = {};
  float opacity = 1;
  cover->alpha = opacity;
  const double start = Mirel::Time::Now();
  while (fadeTime > 0 && Mirel::Time::Now() < start + fadeTime) {
    opacity -= static_cast<float>(Mirel::Time::Delta()) / fadeTime;
    if (ref) ref->alpha = opacity;
    co_yield Step::NextFrame();
  }
  if (!ref) co_return;
  ref->alpha = 0;
  ref->blocksRaycasts = false;
}

Vellum::StepSequence FadeManager::BlackFadeOut() {
  Mirel::CanvasGroup* cover = fadeHolder.Get();
  if (!cover) {
    Mirel::Log::Error("FadeManager: there is no cover to fade");
    co_return;
  }
  Mirel::ObjectRef<Mirel::CanvasGroup> ref(cover);
  cover->blocksRaycasts = true;
  StopSequence(fadeIn_);
  fadeIn_ = {};
  float opacity = 0;
  cover->alpha = opacity;
  const double start = Mirel::Time::Now();
  while (fadeTime > 0 && Mirel::Time::Now() < start + fadeTime) {
    opacity += static_cast<float>(Mirel::Time::Delta()) / fadeTime;
    if (ref) ref->alpha = opacity;
    co_yield Step::NextFrame();
  }
  if (!ref) co_return;
  ref->alpha = 1;
  ref->blocksRaycasts = false;
}

}  // namespace TesselEngine
