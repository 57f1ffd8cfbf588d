/*
 * Turns changes of the affection into a rising gain text, a pulse of the heart and timed notices.
 * It subscribes to the container at creation, compares each announced value with the last one and
 * hands the difference to the display. The effects run as sequences over several frames, and a
 * kept handle lets a newer request replace a running one.
 */
#include "game/LoveGainFeedback.h"

#include <algorithm>

#include "game/LovePointContainer.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/RectTransform.h"

namespace MirelRules {

using Vellum::Step;
using Vellum::StepSequence;

namespace {
// The scene's LoveGainFeedback, found on first use.
Mirel::SingleInstance<LoveGainFeedback> known;

void SetAlpha(Mirel::Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}
}  // namespace

// Only scene data is copied; the listener id, the run handles and the last value stay with the
// original.
LoveGainFeedback::LoveGainFeedback(const LoveGainFeedback& other)
    : Component(other),
      gainText(other.gainText),
      heart(other.heart),
      noticeHolder(other.noticeHolder),
      noticeText(other.noticeText),
      gainSeconds(other.gainSeconds),
      noticeSeconds(other.noticeSeconds) {}

LoveGainFeedback* LoveGainFeedback::Instance() { return known.GetOrFind(); }

void LoveGainFeedback::OnCreate() {
  LovePointContainer* container = LovePointContainer::Instance();
  listener_ = container->AddListener([this](int lovePoint) { OnChange(lovePoint); });
  container_ = container;
}

void LoveGainFeedback::OnStart() {
  if (Mirel::Text* text = gainText.Get()) {
    text->Owner().SetActive(false);
    if (const Mirel::RectTransform* rect = text->Owner().GetRectTransform()) gainHome_ = rect->layout.anchoredPosition;
  }
  if (noticeHolder) noticeHolder->SetActive(false);
  startFrame_ = Mirel::Engine::Current().FrameCount();
  // An announcement that came before this start has already set the last value.
  if (!known_) {
    last_ = LovePointContainer::Instance()->LovePoint();
    known_ = true;
  }
}

void LoveGainFeedback::OnDestroy() {
  // The container outlives the scene and its listener captured this object, so it must not stay
  // subscribed.
  if (LovePointContainer* container = container_.Get()) container->RemoveListener(listener_);
  listener_ = 0;
}

void LoveGainFeedback::OnChange(int lovePoint) {
  // The value the scene starts with (announced, or forced by the development switch, on the
  // first frames) is where the display starts, not a gain; a reset is no gain either.
  Mirel::Engine* engine = Mirel::Engine::CurrentOrNull();
  // With a start on frame 10, changes on frames 10 and 11 show nothing.
  const bool starting = !engine || engine->FrameCount() <= startFrame_ + 1;
  const int gain = known_ && !starting ? lovePoint - last_ : 0;
  // Updated even when nothing is shown, so a skipped change is not added to the next gain. From 95
  // to 105 the gain is 10; from 105 to 0 it is -105, which ShowGain ignores.
  last_ = lovePoint;
  known_ = true;
  ShowGain(gain);
}

std::string LoveGainFeedback::GainText(int amount) {
  std::string text = "+";
  text += std::to_string(amount);
  text += " \u2665";
  return text;
}

void LoveGainFeedback::ShowGain(int amount) {
  if (amount <= 0 || !IsActiveAndEnabled()) return;
  if (Mirel::Text* text = gainText.Get()) {
    text->SetText(GainText(amount));
    text->Owner().SetActive(true);
    // Two runs would fight over the same position and alpha; the new one rises from the home
    // position again.
    if (gainRun_) StopSequence(gainRun_);
    gainRun_ = StartSequence(RiseAndFade());
  }
  if (heart) {
    if (pulseRun_) StopSequence(pulseRun_);
    pulseRun_ = StartSequence(Pulse());
  }
}

StepSequence LoveGainFeedback::RiseAndFade() {
  Mirel::Text* text = gainText.Get();
  Mirel::RectTransform* rect = text ? text->Owner().GetRectTransform() : nullptr;
  const double start = Mirel::Engine::Current().Time();
  for (;;) {
    const float t = std::min(1.0f, static_cast<float>((Mirel::Engine::Current().Time() - start) / gainSeconds));
    if (rect) rect->layout.anchoredPosition = {gainHome_.x, gainHome_.y + 40 * t};
    // Opaque up to t = 0.6, then a straight fade: t = 0.8 gives about 0.5.
    SetAlpha(gainText.Get(), t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f);
    if (t >= 1) break;
    co_yield Step::NextFrame();
  }
  if (Mirel::Text* shown = gainText.Get()) shown->Owner().SetActive(false);
  gainRun_ = {};
}

StepSequence LoveGainFeedback::Pulse() {
  Mirel::RectTransform* rect = heart ? heart->GetRectTransform() : nullptr;
  constexpr float seconds = 0.5f, grow = 0.35f;
  const double start = Mirel::Engine::Current().Time();
  for (;;) {
    const float t = std::min(1.0f, static_cast<float>((Mirel::Engine::Current().Time() - start) / seconds));
    // Peaks at 1.35 when t = 0.4, after 0.2 seconds; the clamped last step, t = 1, brings the
    // scale back to 1.
    const float scale = 1 + grow * (t < 0.4f ? t / 0.4f : (1 - t) / 0.6f);
    if (rect) rect->localScale = {scale, scale, 1};
    if (t >= 1) break;
    co_yield Step::NextFrame();
  }
  pulseRun_ = {};
}

void LoveGainFeedback::ShowNotice(const std::string& text) {
  if (!IsActiveAndEnabled()) return;
  if (Mirel::Text* shown = noticeText.Get()) shown->SetText(text);
  if (noticeHolder) noticeHolder->SetActive(true);
  // The earlier wait, left running, would hide the new notice too soon.
  if (noticeRun_) StopSequence(noticeRun_);
  noticeRun_ = StartSequence(NoticeFor());
}

StepSequence LoveGainFeedback::NoticeFor() {
  co_yield Step::Wait(noticeSeconds);
  if (noticeHolder) noticeHolder->SetActive(false);
  noticeRun_ = {};
}

}  // namespace MirelRules
