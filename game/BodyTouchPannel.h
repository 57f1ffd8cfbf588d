#pragma once
// The touch regions over the heroine's body: one group that takes pointer input or not, and
// two sets of regions, one per pose.

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

class BodyTouchPannel : public Mirel::Component {
  MIREL_COMPONENT(BodyTouchPannel)

 public:
  // Scene data.
  Mirel::ObjectRef<Mirel::SceneObject> bodyPoseAHolder;
  Mirel::ObjectRef<Mirel::SceneObject> bodyPoseBHolder;
  /// Parent group of every region; its raycast switch turns them all on or off.
  Mirel::ObjectRef<Mirel::CanvasGroup> touchGroup;

  /// The touch panel of the scene, set at its creation.
  static BodyTouchPannel* instnace();

  void EnableTouch();
  void DisableTouch();
  /// True between EnableTouch and DisableTouch.
  bool IsTouchEnabled() const { return touchEnabled_; }
  /// The pose-A regions are active exactly when `turnAPose`, the pose-B ones otherwise.
  void ToggleBodyPose(bool turnAPose);

 protected:
  /// Becomes the instance, switches touch on and shows the pose-A regions.
  void OnCreate() override;

 private:
  void ApplyTouch();
  bool touchEnabled_ = false;
};
