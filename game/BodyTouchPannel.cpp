#include "game/BodyTouchPannel.h"

#include <algorithm>

#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelMoveNext.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "script/Format.h"

namespace MirelRules {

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
  poseA_ = turnAPose;
  if (Mirel::SceneObject* a = bodyPoseAHolder.Get()) a->SetActive(turnAPose);
  if (Mirel::SceneObject* b = bodyPoseBHolder.Get()) b->SetActive(!turnAPose);
}

bool BodyTouchPannel::IsBoundaryRegion(int region) {
  const GameFacts::TouchRegionRow* row = GameFacts::TouchRegionOf(region);
  return row && row->refused;
}

void BodyTouchPannel::TouchRegion(int region) {
  const int group = LovePointContainer::Instance()->GetLabelGroupIDByLove();
  if (!IsBoundaryRegion(region)) {
    PlayLabel(group, region, Mirel::Engine::Current().Rng().Range(0, GameFacts::TouchLines(region) - 1));
    return;
  }
  // Her four answers to a refused touch grow firmer in order: a repeat is never answered more
  // gently than the touch before it.
  PlayLabel(group, region, std::min(refusals_[region], GameFacts::TouchLines(region) - 1));
  if (returnHook_.IsSubscribed()) {
    ++refusals_[region];
    refusedTouchPlaying_ = true;
  }
}

void BodyTouchPannel::SetStartButton(bool shown) {
  if (MirelMoveNext* scheduler = MirelMoveNext::Instance()) scheduler->ToggleStartDialogueButton(shown);
}

void BodyTouchPannel::PlayLabel(int groupId, int touchPartId, int labelId) {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (!parser || parser->isPlaying() || returnHook_.IsSubscribed() || (data && data->isONDLC())) return;
  const std::string label = Vellum::Format(reactionLabelFormat, groupId, touchPartId, labelId);
  DisableTouch();
  SetStartButton(false);
  Mirel::Log::Info("Touch: " + label);
  Mirel::ObjectRef<BodyTouchPannel> self(this);
  if (!returnHook_.Play(*parser, label, [self] { if (self) self->OnReturn(); }, "BodyTouchPannel")) {
    SetStartButton(true);
    EnableTouch();
  }
}

void BodyTouchPannel::OnReturn() {
  returnHook_.Unsubscribe();
  if (!refusedTouchPlaying_) LovePointContainer::Instance()->AddLovePoint(Mirel::Engine::Current().Rng().Range(0, 1));
  refusedTouchPlaying_ = false;
  SetStartButton(true);
  EnableTouch();
  if (MirelMoveNext* scheduler = MirelMoveNext::Instance()) scheduler->LoadEvent();
}

}  // namespace MirelRules
