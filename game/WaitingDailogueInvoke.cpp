/*
 * Polls for idleness in an endless step sequence and plays a random label when the checks in
 * TryIdleLine pass. While that label plays, the start button and the touch regions are off;
 * BackToIdle restores them, either from OnReturn or at once when Play refuses the label. The input
 * handlers and the poll share lastInputTime.
 */
#include "game/WaitingDailogueInvoke.h"

#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "game/BodyTouchPannel.h"
#include "game/LovePointContainer.h"
#include "game/MirelMoveNext.h"
#include "game/WardrobeScreen.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "screens/UIPopupDisplayer.h"
#include "script/Format.h"

namespace MirelRules {

using Vellum::Step;

void WaitingDailogueInvoke::OnStart() {
  if (!moveNextPannel) moveNextPannel = MirelMoveNext::Instance();
  // The quiet time counts from here; the field's default of 0 would count the time before this
  // component as idle too.
  lastInputTime = Mirel::Time::Now();
  StartSequence(InvokeWatingDialogue());
}

void WaitingDailogueInvoke::OnUpdate() {
  if (Mirel::Engine::Current().GetInput().PointerHeld()) lastInputTime = Mirel::Time::Now();
}

void WaitingDailogueInvoke::OnScreenClick() { lastInputTime = Mirel::Time::Now(); }

Vellum::StepSequence WaitingDailogueInvoke::InvokeWatingDialogue() {
  for (;;) {
    // The threshold is only tested at these ticks. With 37 and 11 and no press since the start,
    // the checks at about 11, 22 and 33 seconds fail and the one at about 44 speaks.
    co_yield Step::Wait(timeBetCheck);
    TryIdleLine();
  }
}

namespace {
// A window over the stage (the wardrobe, a popup, the potion window) would hide the line and
// could start a side story over it.
bool WindowOpen() {
  const WardrobeScreen* wardrobe = WardrobeScreen::instance();
  const MirelGame::UIPopupDisplayer* popup = MirelGame::UIPopupDisplayer::Instance();
  return (wardrobe && wardrobe->IsOpen()) ||
         (popup && (popup->isActive || (popup->portionSelectionWindow && popup->portionSelectionWindow->ActiveSelf())));
}

}  // namespace

void WaitingDailogueInvoke::TryIdleLine() {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  // Playing a line does not move lastInputTime, so without a press another line may start at the
  // first check after this one ends.
  if (!parser || parser->isPlaying() || Mirel::Time::Now() - lastInputTime < minWaitingTime || WindowOpen()) return;
  const int group = LovePointContainer::Instance()->GetLabelGroupIDByLove();
  const std::string label = Vellum::Format(idleLabelFormat, group, Mirel::Engine::Current().Rng().Range(0, GameFacts::TouchLines(0) - 1));
  if (moveNextPannel) moveNextPannel->ToggleStartDialogueButton(false);
  if (BodyTouchPannel* touch = BodyTouchPannel::instnace()) touch->DisableTouch();
  Mirel::Log::Info("Idle line: " + label);
  // The callback can outlive this component, so it holds a reference it can test instead of a bare
  // this.
  Mirel::ObjectRef<WaitingDailogueInvoke> self(this);
  if (!returnHook_.Play(*parser, label, [self] { if (self) self->OnReturn(); }, "WaitingDailogueInvoke"))
    BackToIdle();
}

void WaitingDailogueInvoke::OnReturn() {
  BackToIdle();
  returnHook_.Unsubscribe();
}

void WaitingDailogueInvoke::BackToIdle() {
  if (moveNextPannel) moveNextPannel->ToggleStartDialogueButton(true);
  if (BodyTouchPannel* touch = BodyTouchPannel::instnace()) touch->EnableTouch();
}

}  // namespace MirelRules
