#pragma once
// Shows a slider's value: the fill rectangle spans the track up to the value and the handle
// (optional) sits at its end. Follows the value every frame, however it was changed.

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace Mirel {
class Slider;
}

namespace MirelGame {

class SliderFill : public Mirel::Component {
  MIREL_COMPONENT(SliderFill)
 public:
  Mirel::ObjectRef<Mirel::Slider> slider;
  Mirel::ObjectRef<Mirel::RectTransform> fill;
  Mirel::ObjectRef<Mirel::RectTransform> handle;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
  void OnUpdate() override { Refresh(); }
};

}  // namespace MirelGame
