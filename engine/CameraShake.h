#pragma once
// Shakes the element it sits on, by position or by scale, with an amplitude and a duration
// that decay frame by frame. The element rests at local position (0, 0, 0), scale (1, 1, 1).

#include "platform/Component.h"
#include "platform/Math.h"
#include "script/StepSequence.h"

class CameraShake : public Mirel::Component {
  MIREL_COMPONENT(CameraShake)

 public:
  enum class ShakeDirection { Both = 0, Vertical = 1, Horizontal = 2 };

  // Scene data, then the running shake.
  bool debugMode = false;
  float shakeAmount = 0;
  float shakeDuration = 0;
  ShakeDirection shakeDirection = ShakeDirection::Both;
  float shakePercentage = 0;
  bool smooth = false;
  float smoothAmount = 5;
  float startAmount = 0;
  float startDuration = 0;
  bool zoomShake = false;
  /// How far the stage's background reaches past this element on each side, in reference
  /// pixels. When set (not negative), no shake moves or shrinks the element so far that the
  /// screen's edge shows past the background. Negative, the default: no limit.
  Mirel::Vector2 coverMargin{-1, -1};

  bool isRunning() const { return isRunning_; }

  /// Adds `amount` and `duration` to what is left and shakes; a running shake takes the new
  /// values from its next frame.
  virtual void ShakeCamera(float amount, float duration, ShakeDirection shakeDir, bool isZoomShake);

 protected:
  /// Shakes with the scene's values when `debugMode` is set.
  void OnStart() override;

 private:
  void ShakeCamera();
  Vellum::StepSequence Shake();
  /// The shake's target offset and scale, limited by coverMargin.
  Mirel::Vector3 CoveredOffset(Mirel::Vector3 offset) const;
  Mirel::Vector3 CoveredScale(Mirel::Vector3 scale) const;
  bool isRunning_ = false;
};
