#pragma once
// The affection on screen: a gauge and its number, which stay visible while a side story runs;
// a notice beside them then says that a side story is being played.

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelRules {

class LovePointContainer;

class UI_LovePointDisplayer : public Mirel::Component {
  MIREL_COMPONENT(UI_LovePointDisplayer)

 public:
  static constexpr char sideStoryTextJPN[] = "サイドストーリー進行中";
  static constexpr char sideStoryTextKOR[] = "사이드 스토리 진행 중";

  UI_LovePointDisplayer() = default;
  /// A copy is not subscribed.
  UI_LovePointDisplayer(const UI_LovePointDisplayer& other);

  // Scene data.
  /// The gauge; its range is set in the scene data.
  Mirel::ObjectRef<Mirel::Slider> lovePointSlider;
  Mirel::ObjectRef<Mirel::Text> lovePointText;
  /// Shown while a side story runs, hidden otherwise (optional); its first text gets the notice.
  Mirel::ObjectRef<Mirel::SceneObject> sideStoryNotice;

  /// Shows the affection, and the side-story notice while a side story runs.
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

}  // namespace MirelRules
