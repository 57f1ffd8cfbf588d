#include "engine/CameraShake.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/RectTransform.h"

using Mirel::Vector3;
using Vellum::Step;

void CameraShake::OnStart() {
  if (debugMode) ShakeCamera();
}

void CameraShake::ShakeCamera(float amount, float duration, ShakeDirection shakeDir, bool isZoomShake) {
  shakeDirection = shakeDir;
  zoomShake = isZoomShake;
  shakeAmount += amount;
  shakeDuration += duration;
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning_) StartSequence(Shake());
}

void CameraShake::ShakeCamera() {
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning_) StartSequence(Shake());
}

Vellum::StepSequence CameraShake::Shake() {
  // Puts the element back at rest however the shake ends (also when it is stopped).
  struct Rest {
    Mirel::ObjectRef<CameraShake> shake;
    ~Rest() {
      if (!shake) return;
      if (Mirel::RectTransform* rect = shake->Owner().GetRectTransform()) {
        rect->localScale = {1, 1, 1};
        rect->SetLocalPosition({0, 0, 0});
      }
      shake->isRunning_ = false;
    }
  } rest{Mirel::ObjectRef<CameraShake>(this)};
  isRunning_ = true;
  Mirel::Engine& engine = Mirel::Engine::Current();
  while (shakeDuration > 0.01f) {
    const float delta = static_cast<float>(engine.DeltaTime());
    const Vector3 r = engine.Rng().InsideUnitSphere() * shakeAmount;
    shakePercentage = startDuration != 0 ? shakeDuration / startDuration : 0;
    shakeAmount = startAmount * shakePercentage;
    shakeDuration = Mirel::Lerp(shakeDuration, 0.0f, delta);
    const float x = shakeDirection == ShakeDirection::Vertical ? 0 : r.x;
    const float y = shakeDirection == ShakeDirection::Horizontal ? 0 : r.y;
    if (Mirel::RectTransform* rect = Owner().GetRectTransform()) {
      // The kind not shaken is at rest: a shake that changes kind midway leaves no offset (or
      // scale) behind, which the cover limits, worked out for one kind alone, do not allow for.
      Vector3 scale{1, 1, 1}, offset{0, 0, 0};
      if (zoomShake)
        scale = CoveredScale({1 + 0.001f * x, 1 + 0.001f * y, 1});
      else
        offset = CoveredOffset({x, y, 0});
      rect->localScale = smooth ? Mirel::Lerp(rect->localScale, scale, delta * smoothAmount) : scale;
      rect->SetLocalPosition(smooth ? Mirel::Lerp(rect->LocalPosition(), offset, delta * smoothAmount) : offset);
    }
    co_yield Step::NextFrame();
  }
}

Vector3 CameraShake::CoveredOffset(Vector3 offset) const {
  if (coverMargin.x >= 0) offset.x = std::clamp(offset.x, -coverMargin.x, coverMargin.x);
  if (coverMargin.y >= 0) offset.y = std::clamp(offset.y, -coverMargin.y, coverMargin.y);
  return offset;
}

Vector3 CameraShake::CoveredScale(Vector3 scale) const {
  const Mirel::RectTransform* rect = Owner().GetRectTransform();
  if (!rect) return scale;
  // Shrunk about its centre, the background still covers the element down to this scale.
  const Mirel::Rect r = rect->LocalRect();
  const auto least = [](float size, float margin) { return size > 0 ? size / (size + 2 * margin) : 1.0f; };
  if (coverMargin.x >= 0) scale.x = std::max(scale.x, least(r.width, coverMargin.x));
  if (coverMargin.y >= 0) scale.y = std::max(scale.y, least(r.height, coverMargin.y));
  return scale;
}
