#include "screens/RegisterScreenComponents.h"

#include "platform/SceneData.h"
#include "platform/SoundPlayer.h"
#include "screens/BacklogScreen.h"
#include "screens/DataDownloader.h"
#include "screens/GalleryScreen.h"
#include "screens/GameExit.h"
#include "screens/LocalizedText.h"
#include "screens/PlayGameManager.h"
#include "screens/ReadingControls.h"
#include "screens/ReadingSettingsControls.h"
#include "screens/SceneButtons.h"
#include "screens/SliderFill.h"
#include "screens/TutorialOverlay.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelGame {

void RegisterScreenComponents(Mirel::ComponentRegistry& registry) {
  registry.Register<LocalizedText>("LocalizedText").Field("key", &LocalizedText::key);
  registry.Register<LocalizedOptions>("LocalizedOptions").Field("keys", &LocalizedOptions::keys);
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
      .Method("Show", &TutorialOverlay::Show)
      .Method("Hide", &TutorialOverlay::Hide);
  registry.Register<PlayGameManager>("PlayGameManager")
      .Method("ShowAchivementUI", &PlayGameManager::ShowAchivementUI);
  registry.Register<AchivementButton>("AchivementButton")
      .Method("ShowAchivementUI", &AchivementButton::ShowAchivementUI);
  registry.Register<GalleryScreen>("GalleryScreen")
      .Field("screenHolder", &GalleryScreen::screenHolder)
      .Field("fullScreenHolder", &GalleryScreen::fullScreenHolder)
      .Field("fullScreen", &GalleryScreen::fullScreen)
      .Method("SetActiveScreen", &GalleryScreen::SetActiveScreen)
      .Method("HideFullscreen", &GalleryScreen::HideFullscreen);
  registry.Register<GalleryOpenButton>("GalleryOpenButton")
      .Field("gallery", &GalleryOpenButton::gallery)
      .Method("OpenGallery", &GalleryOpenButton::OpenGallery);
  registry.Register<PictureButton>("PictureButton")
      .Field("endingNumber", &PictureButton::endingNumber)
      .Field("targetSprite", &PictureButton::targetSprite)
      .Field("button", &PictureButton::button)
      .Field("lockedCover", &PictureButton::lockedCover)
      .Method("ClickHandler", &PictureButton::ClickHandler)
      .Method("ExplainLocked", &PictureButton::ExplainLocked);
  registry.Register<PlayPreview>("PlayPreview")
      .Field("m_AudioSource", &PlayPreview::m_AudioSource)
      .Field("jpnClip", &PlayPreview::jpnClip)
      .Field("korClip", &PlayPreview::korClip)
      .Method("Play", &PlayPreview::Play);
  registry.Register<LoadSceneButton>("LoadSceneButton")
      .Field("sceneName", &LoadSceneButton::sceneName)
      .Method("LoadScene", &LoadSceneButton::LoadConfiguredScene);
  registry.Register<SafeAreaAdjust>("SafeAreaAdjust").Field("canvasScaler", &SafeAreaAdjust::canvasScaler);
  registry.Register<DataDownloader>("DataDownloader")
      .Field("downloadPopup", &DataDownloader::downloadPopup)
      .Field("downloadInfoText", &DataDownloader::downloadInfoText)
      .Field("downloadProgressSlider", &DataDownloader::downloadProgressSlider)
      .Field("dataDownloadScreen", &DataDownloader::dataDownloadScreen)
      .Method("DownloadStart", &DataDownloader::DownloadStart);
  registry.Register<AudioManualDownload>("AudioManualDownload")
      .Method("HandleClick", &AudioManualDownload::HandleClick);
  registry.Register<SliderFill>("SliderFill")
      .Field("slider", &SliderFill::slider)
      .Field("fill", &SliderFill::fill)
      .Field("handle", &SliderFill::handle);
  registry.Register<ReadingControls>("ReadingControls")
      .Field("tapSurface", &ReadingControls::tapSurface)
      .Field("history", &ReadingControls::history)
      .Field("autoIndicator", &ReadingControls::autoIndicator)
      .Field("skipIndicator", &ReadingControls::skipIndicator)
      .Field("hiddenWithBox", &ReadingControls::hiddenWithBox)
      .Field("showAgainCatcher", &ReadingControls::showAgainCatcher)
      .Field("panels", &ReadingControls::panels)
      .Field("skipFrames", &ReadingControls::skipFrames)
      .Field("figureFadeHeight", &ReadingControls::figureFadeHeight)
      .Method("ToggleAuto", &ReadingControls::ToggleAuto)
      .Method("ToggleSkip", &ReadingControls::ToggleSkip)
      .Method("HideBox", &ReadingControls::HideBox)
      .Method("ShowBox", &ReadingControls::ShowBox)
      .Method("TapToShowBox", &ReadingControls::TapToShowBox)
      .Method("OpenHistory", &ReadingControls::OpenHistory);
  registry.Register<BacklogScreen>("BacklogScreen")
      .Field("rows", &BacklogScreen::rows)
      .Field("emptyNotice", &BacklogScreen::emptyNotice)
      .Field("dragStep", &BacklogScreen::dragStep)
      .Method("Close", &BacklogScreen::Close)
      .Method("ScrollUp", &BacklogScreen::ScrollUp)
      .Method("ScrollDown", &BacklogScreen::ScrollDown);
  registry.Register<BacklogRow>("BacklogRow")
      .Field("nameText", &BacklogRow::nameText)
      .Field("lineText", &BacklogRow::lineText)
      .Field("voiceButton", &BacklogRow::voiceButton)
      .Method("PlayVoice", &BacklogRow::PlayVoice);
  registry.Register<ReadingSettingsControls>("ReadingSettingsControls")
      .Field("textSpeedSlider", &ReadingSettingsControls::textSpeedSlider)
      .Field("textSizeDropdown", &ReadingSettingsControls::textSizeDropdown)
      .Field("autoDelaySlider", &ReadingSettingsControls::autoDelaySlider);
  registry.Register<InitSettings>("InitSettings").Field("localizationFallBack", &InitSettings::localizationFallBack);
}

}  // namespace MirelGame
