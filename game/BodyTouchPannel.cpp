/*
 * Turns a touch on a body region into a script label, plays it through the story parser and
 * settles the affection when the label returns. TouchRegion picks the line, PlayLabel locks touch
 * and starts it, and OnReturn lifts the lock. The return hook doubles as the busy flag, since
 * nothing new starts while it is subscribed. The listener hears about both ends of a reaction, and
 * about one that failed to start.
 */
#include "game/BodyTouchPannel.h"

#include <algorithm>

#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "script/Format.h"

namespace MirelRules {

namespace {
// The newest panel is the scene's.
Mirel::SingleInstance<BodyTouchPannel> known;
}  // namespace

BodyTouchPannel* BodyTouchPannel::instnace() { return known.Get(); }

void BodyTouchPannel::OnCreate() {
  known.Claim(this);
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

// Both switches follow touchEnabled_, which keeps its value even when no group is set in the
// scene.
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
  // The count moves on only when the hook is subscribed after the call, so a label that could not
  // start does not use up a step. With four lines, the touches of a run play 0, 1, 2, 3 and then 3
  // again.
  if (returnHook_.IsSubscribed()) {
    ++refusals_[region];
    refusedTouchPlaying_ = true;
  }
}

void BodyTouchPannel::TellPlaying(bool playing) {
  if (listener_) listener_->OnReactionPlaying(playing);
}

void BodyTouchPannel::PlayLabel(int groupId, int touchPartId, int labelId) {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (!parser || parser->isPlaying() || returnHook_.IsSubscribed() || (data && data->isONDLC())) return;
  const std::string label = Vellum::Format(reactionLabelFormat, groupId, touchPartId, labelId);
  DisableTouch();
  TellPlaying(true);
  Mirel::Log::Info("Touch: " + label);
  Mirel::ObjectRef<BodyTouchPannel> self(this);
  // A failed start undoes the two steps above; otherwise the regions would stay locked with no
  // return to unlock them.
  if (!returnHook_.Play(*parser, label, [self] { if (self) self->OnReturn(); }, "BodyTouchPannel")) {
    TellPlaying(false);
    EnableTouch();
  }
}

// Unsubscribing comes first because PlayLabel refuses while the hook is held. The refused flag is
// read before it is cleared, and the listener is told last, when touch is back on, so that it can
// start something new at once.
void BodyTouchPannel::OnReturn() {
  returnHook_.Unsubscribe();
  if (!refusedTouchPlaying_) LovePointContainer::Instance()->AddLovePoint(Mirel::Engine::Current().Rng().Range(0, 1));
  refusedTouchPlaying_ = false;
  TellPlaying(false);
  EnableTouch();
  if (listener_) listener_->OnReactionReturned();
}

}  // namespace MirelRules
