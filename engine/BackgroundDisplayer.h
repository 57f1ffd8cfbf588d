#pragma once
// The full-screen background picture. A change cross-fades from the old picture to the new
// one; while a cross-fade runs the layer is drawing.

#include <deque>
#include <functional>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "script/StepSequence.h"

/// Colour alpha of a single image (not of its descendants).
class ImageTransparencyExtension {
 public:
  ImageTransparencyExtension() = delete;
  /// The image's alpha becomes `p_transparency`, its colour unchanged; nothing without an image.
  static void SetTransparency(Mirel::Image* p_image, float p_transparency);
};

namespace TesselEngine {

class BackgroundDisplayer : public Mirel::Component {
  MIREL_COMPONENT(BackgroundDisplayer)

 public:
  /// The image on this component's own element (found at creation).
  Mirel::ObjectRef<Mirel::Image> m_backgroundDisplayer;
  float dissolveTime = 0.5f;
  /// One entry per running dissolve.
  std::deque<bool> currentDrawingRoutine;

  /// The picture shown now.
  const Mirel::Sprite* CurrentSprite() const;
  bool IsDrawing() const { return !currentDrawingRoutine.empty(); }

  /// The story's scene change: hides every character image and the dialogue window, then
  /// cross-fades to `newBackground` and moves the story on when it is fully shown.
  virtual void ChangeBackground(const Mirel::Sprite* newBackground);
  /// Cross-fades to `newSprite`; `onDissolveEnd` (may be empty) runs at the end of the fade-in.
  virtual void UpdateBackgroundSprite(const Mirel::Sprite* newSprite, std::function<void()> onDissolveEnd);

 protected:
  /// Finds the background image; derived layers extend it.
  void OnCreate() override;

  Vellum::StepSequence DissolveIn(Mirel::Image* image, std::function<void()> onDissolveEnd);
  Vellum::StepSequence DissolveOutAndDestroy(Mirel::Image* image);
};

}  // namespace TesselEngine
