#pragma once
// The touch regions over the heroine's body: one group that takes pointer input or not, and
// two sets of regions, one per pose. A touch plays a reaction of the region and the affection
// group. A welcome touch (head, hand) gains the affection a little on its return; a touch she
// refuses (lips, chest, legs, hip) gains nothing, and each repeat of it in a run plays the next,
// firmer of the region's four reactions.

#include <array>
#include <string>

#include "game/GameFacts.h"
#include "game/ReturnHook.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelRules {

/// What a touch tells the scene's scheduler, which hides its start button while a reaction
/// plays and plays a due event after one. The panel knows the scheduler only through this.
class TouchReactionListener {
 public:
  virtual ~TouchReactionListener() = default;
  /// A reaction starts (true), or has ended (false): returned, or not taken by the driver.
  virtual void OnReactionPlaying(bool playing) = 0;
  /// A reaction has returned, after its gain and with touch back on.
  virtual void OnReactionReturned() = 0;
};

class BodyTouchPannel : public Mirel::Component {
  MIREL_COMPONENT(BodyTouchPannel)

 public:
  static constexpr const char* reactionLabelFormat = GameFacts::reactionLabelFormat;
  // Region numbers in reaction labels, from the rows of GameFacts::touchRegions (row 0 is the
  // idle line).
  static constexpr int headRegion = GameFacts::touchRegions[1].region, lipRegion = GameFacts::touchRegions[2].region,
                       boobRegion = GameFacts::touchRegions[3].region, legsRegion = GameFacts::touchRegions[4].region,
                       handRegion = GameFacts::touchRegions[5].region, hipRegion = GameFacts::touchRegions[6].region;

  // Scene data.
  Mirel::ObjectRef<Mirel::SceneObject> bodyPoseAHolder;
  Mirel::ObjectRef<Mirel::SceneObject> bodyPoseBHolder;
  /// Parent group of every region; its raycast switch turns them all on or off.
  Mirel::ObjectRef<Mirel::CanvasGroup> touchGroup;

  /// The touch panel of the scene, set at its creation.
  static BodyTouchPannel* instnace();
  /// The one listener of every panel's reactions (the scheduler, from its start).
  static void Listen(TouchReactionListener* listener) { listener_ = listener; }
  /// Forgets `listener` when it is the one listening.
  static void StopListening(const TouchReactionListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
  }

  void EnableTouch();
  void DisableTouch();
  /// True between EnableTouch and DisableTouch.
  bool IsTouchEnabled() const { return touchEnabled_; }
  /// The pose-A regions are active exactly when `turnAPose`, the pose-B ones otherwise.
  void ToggleBodyPose(bool turnAPose);
  /// True when the pose-A regions are the active ones.
  bool IsPoseA() const { return poseA_; }

  /// Lips, chest, legs and hip (the refused regions of GameFacts::touchRegions): she says no
  /// to a touch there.
  static bool IsBoundaryRegion(int region);

  // Region handlers, bound to the regions' buttons: a line of the region's reactions for the
  // current affection group (random for a welcome touch, the next firmer one for a refused one;
  // the regions' numbers and lines are GameFacts::touchRegions).
  void OnHeadTouch() { TouchRegion(headRegion); }
  void OnLipTouch() { TouchRegion(lipRegion); }
  void OnBoobTouch() { TouchRegion(boobRegion); }
  void OnLegsTouch() { TouchRegion(legsRegion); }
  void OnHandTouch() { TouchRegion(handRegion); }
  void OnHipTouch() { TouchRegion(hipRegion); }

  /// Starts the reaction "action_<group>_<region>_<line>"; nothing while a label plays or a
  /// side story is in progress. A label missing from the script is logged and leaves the
  /// regions and the start button as they were.
  void PlayLabel(int groupId, int touchPartId, int labelId);
  /// Return handler of a reaction: a gain of 0 or 1 (none after a refused touch), back to idle,
  /// then a due event.
  void OnReturn();

 protected:
  /// Becomes the instance, switches touch on and shows the pose-A regions.
  void OnCreate() override;

 private:
  void TouchRegion(int region);
  void ApplyTouch();
  void TellPlaying(bool playing);
  static inline TouchReactionListener* listener_ = nullptr;
  bool touchEnabled_ = false;
  bool poseA_ = true;
  bool refusedTouchPlaying_ = false;
  std::array<int, 8> refusals_{};  // refused touches of each region in this run
  ReturnHook returnHook_;
};

}  // namespace MirelRules
