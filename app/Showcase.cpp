/*
 * Keeps the showcase visuals in step by polling: on every update the slider and switch components
 * read their control and write the result into anchors, text or colour, so they need no change
 * events. The greeting instead moves on only when Next is called. RegisterShowcase gives the
 * registry names for the classes, their fields and that method. References are tested before use,
 * so a partly wired component still does the part it can.
 */
#include "app/Showcase.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/SceneData.h"
#include "platform/SoundPlayer.h"
#include "platform/UI.h"

namespace Mirel {

void ShowcaseGreeting::OnStart() {
  if (text && !greetings.empty()) text->SetText(greetings[0]);
}

void ShowcaseGreeting::Next() {
  // Comes before the early return, so a click is heard even when there is no text or greeting to
  // change.
  if (clickPlayer && clickClip) clickPlayer->PlayOneShot(clickClip);
  if (!text || greetings.empty()) return;
  // Wraps after the last entry: with three greetings, index 2 gives (2 + 1) % 3 = 0. The empty
  // check above also keeps the divisor from being zero.
  index_ = (index_ + 1) % static_cast<int>(greetings.size());
  text->SetText(greetings[index_]);
}

void ShowcaseSliderVisual::OnUpdate() {
  if (!slider) return;
  const float t = slider->NormalizedValue();
  if (fill) fill->SetAnchorMax(Vector2{t, fill->AnchorMax().y});
  if (handle) {
    // Both anchors get the same x, so the handle moves without being stretched; each y is kept as
    // laid out.
    handle->SetAnchorMin(Vector2{t, handle->AnchorMin().y});
    handle->SetAnchorMax(Vector2{t, handle->AnchorMax().y});
  }
  // Rounds to the nearest percent: 0.456 shows 46, where a plain cast would show 45.
  const int percent = static_cast<int>(std::lround(t * 100));
  // shownPercent_ starts at -1, so a slider resting at 0 still gets its label on the first update.
  // A later change of labelPrefix alone is not shown until the percentage changes.
  if (label && percent != shownPercent_) {  // the text changes only with the value
    shownPercent_ = percent;
    label->SetText(labelPrefix + std::to_string(percent) + "%");
  }
}

void ShowcaseToggleVisual::OnUpdate() {
  if (!toggle) return;
  const bool on = toggle->IsOn();
  if (knob) {
    const float x = on ? 1.0f : 0.0f;
    knob->SetAnchorMin(Vector2{x, knob->AnchorMin().y});
    knob->SetAnchorMax(Vector2{x, knob->AnchorMax().y});
    // The pivot moves with the anchors, so with no offset the knob's right edge meets the parent's
    // right edge when on, and left meets left when off.
    knob->SetPivot(Vector2{x, knob->Pivot().y});
  }
  if (track) track->color = on ? onColor : offColor;
}

void ShowcaseFader::OnUpdate() {
  if (!group || period <= 0) return;
  constexpr double kTwoPi = 6.283185307179586;
  const double phase = std::cos(Time::Now() * kTwoPi / period);  // 1 at the start: fully shown
  // Maps the cosine from -1..1 to 0..1, then onto the alpha range. With the defaults, time 0 gives
  // 1, 0.75 s gives 0.575 and 1.5 s gives 0.15.
  group->alpha = static_cast<float>(minAlpha + (maxAlpha - minAlpha) * (0.5 + 0.5 * phase));
}

void RegisterShowcase(ComponentRegistry& registry) {
  registry.Register<ShowcaseGreeting>("ShowcaseGreeting")
      .Field("text", &ShowcaseGreeting::text)
      .Field("greetings", &ShowcaseGreeting::greetings)
      .Field("clickPlayer", &ShowcaseGreeting::clickPlayer)
      .Field("clickClip", &ShowcaseGreeting::clickClip)
      .Method("Next", &ShowcaseGreeting::Next);
  registry.Register<ShowcaseSliderVisual>("ShowcaseSliderVisual")
      .Field("slider", &ShowcaseSliderVisual::slider)
      .Field("fill", &ShowcaseSliderVisual::fill)
      .Field("handle", &ShowcaseSliderVisual::handle)
      .Field("label", &ShowcaseSliderVisual::label)
      .Field("labelPrefix", &ShowcaseSliderVisual::labelPrefix);
  registry.Register<ShowcaseToggleVisual>("ShowcaseToggleVisual")
      .Field("toggle", &ShowcaseToggleVisual::toggle)
      .Field("knob", &ShowcaseToggleVisual::knob)
      .Field("track", &ShowcaseToggleVisual::track)
      .Field("onColor", &ShowcaseToggleVisual::onColor)
      .Field("offColor", &ShowcaseToggleVisual::offColor);
  registry.Register<ShowcaseFader>("ShowcaseFader")
      .Field("group", &ShowcaseFader::group)
      .Field("minAlpha", &ShowcaseFader::minAlpha)
      .Field("maxAlpha", &ShowcaseFader::maxAlpha)
      .Field("period", &ShowcaseFader::period);
}

}  // namespace Mirel
