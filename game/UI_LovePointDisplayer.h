#pragma once
// The affection on screen: a gauge and its number. While a side story runs the number gives
// way to a notice and the gauge keeps its value.

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

class LovePointContainer;

class UI_LovePointDisplayer : public Mirel::Component {
  MIREL_COMPONENT(UI_LovePointDisplayer)

 public:
  static constexpr char sideStoryTextJPN[] = "DLC プレイ中";
  static constexpr char sideStoryTextKOR[] = "DLC 플레이중";

  UI_LovePointDisplayer() = default;
  /// A copy is not subscribed.
  UI_LovePointDisplayer(const UI_LovePointDisplayer& other);

  // Scene data.
  /// The gauge; its range is set in the scene data.
  Mirel::ObjectRef<Mirel::Slider> lovePointSlider;
  Mirel::ObjectRef<Mirel::Text> lovePointText;

  /// Shows the affection (or the side-story notice).
  void UpdateUI(int lovePoint);

 protected:
  /// Subscribes UpdateUI to the affection's changes for as long as the displayer exists.
  void OnCreate() override;
  /// Shows the current affection.
  void OnStart() override;
  void OnDestroy() override;

 private:
  Mirel::ObjectRef<LovePointContainer> container_;
  int listener_ = 0;
};
