#pragma once
// Components of the showcase scene: the button that changes the greeting, the visuals that follow
// a slider and a switch, and a group that fades in and out.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace Mirel {

class ComponentRegistry;
class RectTransform;
class Slider;
class Toggle;
class Text;
class Image;
class CanvasGroup;
class SoundPlayer;
struct AudioClip;

/// Cycles a text through its greetings; bound to a button's click in the scene data.
class ShowcaseGreeting : public Component {
  MIREL_COMPONENT(ShowcaseGreeting)
 public:
  ObjectRef<Text> text;
  std::vector<std::string> greetings;
  ObjectRef<SoundPlayer> clickPlayer;
  const AudioClip* clickClip = nullptr;

  void Next();
  int Index() const { return index_; }

 protected:
  void OnStart() override;

 private:
  int index_ = 0;
};

/// Moves a fill bar and a handle to a slider's value and shows it as a percentage.
class ShowcaseSliderVisual : public Component {
  MIREL_COMPONENT(ShowcaseSliderVisual)
 public:
  ObjectRef<Slider> slider;
  ObjectRef<RectTransform> fill;
  ObjectRef<RectTransform> handle;
  ObjectRef<Text> label;
  std::string labelPrefix;

 protected:
  void OnUpdate() override;

 private:
  int shownPercent_ = -1;
};

/// Slides a switch's knob and colours its track by the switch's state.
class ShowcaseToggleVisual : public Component {
  MIREL_COMPONENT(ShowcaseToggleVisual)
 public:
  ObjectRef<Toggle> toggle;
  ObjectRef<RectTransform> knob;
  ObjectRef<Image> track;
  Color onColor{0.36f, 0.72f, 0.52f, 1};
  Color offColor{0.45f, 0.47f, 0.52f, 1};

 protected:
  void OnUpdate() override;
};

/// Fades a canvas group between two alphas and back over `period` seconds of game time.
class ShowcaseFader : public Component {
  MIREL_COMPONENT(ShowcaseFader)
 public:
  ObjectRef<CanvasGroup> group;
  float minAlpha = 0.15f;
  float maxAlpha = 1.0f;
  float period = 3.0f;

 protected:
  void OnUpdate() override;
};

/// Adds the showcase classes to `registry`.
void RegisterShowcase(ComponentRegistry& registry);

}  // namespace Mirel
