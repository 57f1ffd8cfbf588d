#include "game/BodyTouchPannel.h"

namespace {
Mirel::ObjectRef<BodyTouchPannel>& Known() {
  static Mirel::ObjectRef<BodyTouchPannel> instance;
  return instance;
}
}  // namespace

BodyTouchPannel* BodyTouchPannel::instnace() { return Known().Get(); }

void BodyTouchPannel::OnCreate() {
  Known() = this;
  EnableTouch();
  ToggleBodyPose(true);
}

void BodyTouchPannel::EnableTouch() {
  touchEnabled_ = true;
  ApplyTouch();
}

void BodyTouchPannel::DisableTouch() {
  touchEnabled_ = false;
  ApplyTouch();
}

void BodyTouchPannel::ApplyTouch() {
  if (Mirel::CanvasGroup* group = touchGroup.Get()) {
    group->blocksRaycasts = touchEnabled_;
    group->interactable = touchEnabled_;
  }
}

void BodyTouchPannel::ToggleBodyPose(bool turnAPose) {
  if (Mirel::SceneObject* a = bodyPoseAHolder.Get()) a->SetActive(turnAPose);
  if (Mirel::SceneObject* b = bodyPoseBHolder.Get()) b->SetActive(!turnAPose);
}
