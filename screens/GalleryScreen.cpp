/*
 * Shows the gallery and its enlarged pictures, and locks each picture until its ending is reached.
 * A PictureButton sets its lock when it is enabled, from the achievement that EndingAchievementId
 * names for its ending; a click hands its sprite to the scene's GalleryScreen, and ExplainLocked
 * tells the player which ending opens it.
 */
#include "screens/GalleryScreen.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/UI.h"
#include "screens/Achievements.h"
#include "screens/ByLanguage.h"
#include "screens/PlayGameManager.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelGame {

void GalleryScreen::SetActiveScreen(bool active) {
  if (screenHolder) screenHolder->SetActive(active);
  // Closing takes an enlarged picture down too, so that it does not stay up without the gallery or
  // show on the next opening.
  if (!active && fullScreenHolder) fullScreenHolder->SetActive(false);
}

void GalleryScreen::ShowFullscreen(const Mirel::Sprite* sprite) {
  if (fullScreen) fullScreen->sprite = sprite;
  if (fullScreenHolder) fullScreenHolder->SetActive(true);
}

void GalleryScreen::HideFullscreen() {
  if (fullScreenHolder) fullScreenHolder->SetActive(false);
}

void GalleryOpenButton::OpenGallery() {
  if (auto* audio = TesselEngine::VNController::audioManager()) audio->PlayUIButtonSound();
  if (gallery) gallery->SetActiveScreen(true);
}

void PictureButton::OnEnable() {
  if (endingNumber < 1 || endingNumber > 9) Mirel::Log::Error("Undefined Ending! : " + std::to_string(endingNumber));
  // Read anew on each enabling, so an ending reached since the last time opens its picture;
  // nothing here rechecks it while the button stays enabled.
  const bool usable = PlayGameManager::Instance()->IsAchievementCompleted(EndingAchievementId(endingNumber));
  if (button) button->interactable = usable;
  if (lockedCover) lockedCover->SetActive(!usable);
}

void PictureButton::ExplainLocked() {
  if (auto* audio = TesselEngine::VNController::audioManager()) audio->PlayUIButtonSound();
  UIPopupDisplayer* popup = UIPopupDisplayer::Instance();
  if (!popup) return;
  const std::string n = std::to_string(endingNumber);
  popup->ShowPopup(ByLanguage("엔딩 " + n + "에 도달하면 이 그림이 열립니다.",
                              "エンディング" + n + "を迎えると、この絵が見られるようになります。"));
  popup->AddPopupButton(ByLanguage("확인", "確認"));
}

void PictureButton::ClickHandler() {
  auto* gallery = Mirel::Engine::Current().FindObjectOfType<GalleryScreen>();
  if (!gallery) {
    Mirel::Log::Error("PictureButton: the scene has no gallery");
    return;
  }
  gallery->ShowFullscreen(targetSprite);
}

}  // namespace MirelGame
