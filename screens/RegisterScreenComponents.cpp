#include "screens/RegisterScreenComponents.h"

#include "platform/SceneData.h"
#include "screens/GameExit.h"
#include "screens/LocalizedText.h"
#include "screens/PlayGameManager.h"
#include "screens/TutorialOverlay.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelGame {

void RegisterScreenComponents(Mirel::ComponentRegistry& registry) {
  registry.Register<LocalizedText>("LocalizedText").Field("key", &LocalizedText::key);
  registry.Register<UIPopupButton>("UIPopupButton")
      .Field("buttonText", &UIPopupButton::buttonText)
      .Method("OnPopupButtonClicked", &UIPopupButton::OnPopupButtonClicked);
  registry.Register<UIPopupDisplayer>("UIPopupDisplayer")
      .Field("messageText", &UIPopupDisplayer::messageText)
      .Field("popupButtonTemplate", &UIPopupDisplayer::popupButtonTemplate)
      .Field("popupButtonsHolder", &UIPopupDisplayer::popupButtonsHolder)
      .Field("popupRoot", &UIPopupDisplayer::popupRoot)
      .Field("portionSelectionWindow", &UIPopupDisplayer::portionSelectionWindow)
      .Field("buttonSpacing", &UIPopupDisplayer::buttonSpacing)
      .Method("ClosePopup", &UIPopupDisplayer::ClosePopup)
      .Method("ShowPortionPopup", &UIPopupDisplayer::ShowPortionPopup);
  registry.Register<GameExit>("GameExit");
  registry.Register<TutorialOverlay>("TutorialOverlay")
      .Field("shiftingTargets", &TutorialOverlay::shiftingTargets)
      .Method("Show", &TutorialOverlay::Show);
  registry.Register<PlayGameManager>("PlayGameManager")
      .Method("ShowAchivementUI", &PlayGameManager::ShowAchivementUI);
}

}  // namespace MirelGame
