/*
 * Binds the touch, idle-line, display and wardrobe classes to their scene-data names, in the same
 * chained form as RegisterGameComponents, which calls this function at its end. BodyTouchPannel is
 * the one class registered in both places: its fields come from there and its handlers from here,
 * so both calls must use the same class name. The display classes build on engine classes through
 * Inherit, and CostumeButton needs a reader of its own because its target is written as a name.
 */
#include "game/RegisterTouchComponents.h"

#include "game/BodyTouchPannel.h"
#include "game/CostumeButton.h"
#include "game/DLCStoryLoadButton.h"
#include "game/DragRecog.h"
#include "game/MirelBackgroundDisplayer.h"
#include "game/MirelDisplayableDisplayer.h"
#include "game/MirelMoveNext.h"
#include "game/MirelTextDisplayer.h"
#include "game/PortionDLCButton.h"
#include "game/WaitingDailogueInvoke.h"
#include "game/WardrobeScreen.h"
#include "platform/SceneData.h"

namespace MirelRules {

void RegisterTouchComponents(Mirel::ComponentRegistry& registry) {
  // The touch panel's fields are registered with the scheduler's classes; its regions' handlers
  // are added here (registering a class again keeps what it had).
  registry.Register<BodyTouchPannel>("BodyTouchPannel")
      .Method("OnHeadTouch", &BodyTouchPannel::OnHeadTouch)
      .Method("OnLipTouch", &BodyTouchPannel::OnLipTouch)
      .Method("OnBoobTouch", &BodyTouchPannel::OnBoobTouch)
      .Method("OnLegsTouch", &BodyTouchPannel::OnLegsTouch)
      .Method("OnHandTouch", &BodyTouchPannel::OnHandTouch)
      .Method("OnHipTouch", &BodyTouchPannel::OnHipTouch);
  // OnScreenClick is the handler offered to scene data; the two time values and the scheduler
  // reference are plain fields.
  registry.Register<WaitingDailogueInvoke>("WaitingDailogueInvoke")
      .Field("minWaitingTime", &WaitingDailogueInvoke::minWaitingTime)
      .Field("timeBetCheck", &WaitingDailogueInvoke::timeBetCheck)
      .Field("moveNextPannel", &WaitingDailogueInvoke::moveNextPannel)
      .Method("OnScreenClick", &WaitingDailogueInvoke::OnScreenClick);
  registry.Register<DragRecog>("DragRecog")
      .Field("overlayUIs", &DragRecog::overlayUIs)
      .Field("onDragUp", &DragRecog::onDragUp)
      .Field("onScreenClick", &DragRecog::onScreenClick)
      .Field("timeThreshold", &DragRecog::timeThreshold)
      .Field("verticalThreshold", &DragRecog::verticalThreshold);

  // These two displayers add no fields of their own; whatever scene data may set on them comes
  // from the engine class named in Inherit.
  registry.Register<MirelBackgroundDisplayer>("MirelBackgroundDisplayer").Inherit("BackgroundDisplayer");
  registry.Register<MirelDisplayableDisplayer>("MirelDisplayableDisplayer").Inherit("DisplayableDisplayer");
  // Adds the two name colours to the inherited text box fields; SetSay chooses between them for
  // each line of dialogue.
  registry.Register<MirelTextDisplayer>("MirelTextDisplayer")
      .Inherit("TextDisplayer")
      .Field("defaultColor", &MirelTextDisplayer::defaultColor)
      .Field("ellinColor", &MirelTextDisplayer::ellinColor);

  registry.Register<WardrobeScreen>("WardrobeScreen")
      .Field("screen", &WardrobeScreen::screen)
      .Field("openButton", &WardrobeScreen::openButton)
      .Field("hiddenWhileOpen", &WardrobeScreen::hiddenWhileOpen)
      .Field("potionWindow", &WardrobeScreen::potionWindow)
      .Method("ShowScreen", &WardrobeScreen::ShowScreen)
      .Method("CloseScreen", &WardrobeScreen::CloseScreen)
      .Method("OnOpenButtonClick", &WardrobeScreen::OnOpenButtonClick)
      .Method("OnCloseButtonClick", &WardrobeScreen::OnCloseButtonClick);
  // The card target is stored as a value but written in scene data as text, so a custom reader
  // translates it through TargetNamed.
  registry.Register<CostumeButton>("CostumeButton")
      .Custom("cardTarget",
              [](CostumeButton& card, const nlohmann::json& j, Mirel::SceneReadContext& ctx) {
                // The type test must come first: get<std::string> throws on a JSON value that is
                // not a string. With the short circuit, a number such as 3 and an unknown name
                // both end in the same ctx.Fail message, which lists the accepted names.
                if (!j.is_string() || !CostumeButton::TargetNamed(j.get<std::string>(), card.cardTarget))
                  ctx.Fail("expected a card target name (" + GameFacts::CardNames() + ")");
              })
      .Field("activatedIndicator", &CostumeButton::activatedIndicator)
      .Field("sideStoryButton", &CostumeButton::sideStoryButton)
      .Method("OnCostumeButtonClick", &CostumeButton::OnCostumeButtonClick);
  registry.Register<DLCStoryLoadButton>("DLCStoryLoadButton")
      .Method("OnDLCButtonClicked", &DLCStoryLoadButton::OnDLCButtonClicked);
  // The three story handlers do not hide the window themselves, so a button that should also close
  // it needs CloseWindow bound after its story handler.
  registry.Register<PortionDLCButton>("PortionDLCButton")
      .Field("window", &PortionDLCButton::window)
      .Method("CloseWindow", &PortionDLCButton::CloseWindow)
      .Method("LoadPortionPinkStory", &PortionDLCButton::LoadPortionPinkStory)
      .Method("LoadPortionYellowStory", &PortionDLCButton::LoadPortionYellowStory)
      .Method("LoadPortionTransStory", &PortionDLCButton::LoadPortionTransStory);
}

}  // namespace MirelRules
