/*
 * Connects the settings controls to the audio manager, the voice language and the story. UpdateUI
 * copies the manager's values into the controls, and the listeners added in OnCreate carry the
 * player's changes back, looking the manager up again each time they fire. The reset takes two
 * steps: ResetAndRestart only asks, and ConfirmReset, run by the popup's button, erases the
 * progress and gets "intro" playing.
 */
#include "game/SettingScreen.h"

#include <exception>
#include <string>

#include "engine/AudioManager.h"
#include "engine/LocalizationManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNDataController.h"
#include "engine/VNParser.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelMoveNext.h"
#include "game/UI_LovePointDisplayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/UrlOpener.h"
#include "screens/ByLanguage.h"
#include "screens/UIPopupDisplayer.h"

using namespace MirelRules;

namespace MirelGame {

using TesselEngine::VNController;

// ---- SettingScreen ----

void SettingScreen::UpdateUI() {
  TesselEngine::AudioManager* audio = VNController::audioManager();
  if (!audio) return;
  if (muteMusic && muteVoice) {
    // Switch and mute flag are opposites: musicMute() true puts the switch off. The listeners in
    // OnCreate invert it the same way.
    muteMusic->SetIsOnWithoutNotify(!audio->musicMute());
    muteVoice->SetIsOnWithoutNotify(!audio->voiceMute());
  }
  // With notification, the music slider's listener would also write this value over the
  // sound-effect volume.
  if (musicSlider) musicSlider->SetValueWithoutNotify(audio->musicVolume());
  if (voiceSlider) voiceSlider->SetValueWithoutNotify(audio->voiceVolume());
}

void SettingScreen::OnCreate() {
  UpdateUI();
  // Sound effects have no controls of their own: they follow the music.
  if (muteMusic)
    muteMusic->onValueChanged.AddListener([](bool on) {
      if (auto* audio = VNController::audioManager()) {
        audio->musicMute(!on);
        audio->sfxMute(!on);
      }
    });
  if (muteVoice)
    muteVoice->onValueChanged.AddListener([](bool on) {
      if (auto* audio = VNController::audioManager()) audio->voiceMute(!on);
    });
  if (musicSlider)
    musicSlider->onValueChanged.AddListener([](float v) {
      if (auto* audio = VNController::audioManager()) {
        audio->musicVolume(v);
        audio->sfxVolume(v);
      }
    });
  if (voiceSlider)
    voiceSlider->onValueChanged.AddListener([](float v) {
      if (auto* audio = VNController::audioManager()) audio->voiceVolume(v);
    });
}

void SettingScreen::ResetAndRestart() {
  UIPopupDisplayer* popup = UIPopupDisplayer::Instance();
  if (!popup) {
    Mirel::Log::Error("SettingScreen: the scene has no popup");
    return;
  }
  const TesselEngine::MenuDisplayer* menu = VNController::menuDisplayer();
  // While the player has a choice menu open the reset is turned down, and nothing has been erased
  // at that point.
  if (menu && menu->isSelecting()) {
    popup->ShowPopup(ByLanguage("선택지를 고르는 도중에는 리셋할 수 없습니다.",
                                "選択肢を選んでいる途中はリセットできません。"));
    popup->AddPopupButton(ByLanguage("확인", "OK"));
    return;
  }
  popup->ShowPopup(ByLanguage("진행사항이 모두 초기화됩니다. 계속 진행하겠습니까?\n(엔딩 업적 기록은 초기화되지 않습니다.)",
                              "進行がすべて初期化されます。続行しますか？\n（エンディングの実績記録は初期化されません。）"));
  // The button's callback runs later than this function, so it holds a reference to the panel's
  // object instead of a raw pointer, and ConfirmReset checks the result for null.
  Mirel::ObjectRef<Mirel::SceneObject> pannel = &Owner();
  popup->AddPopupButton(ByLanguage("리셋", "リセット"), [pannel] { ConfirmReset(pannel.Get()); });
  popup->AddPopupButton(ByLanguage("아니요", "いいえ"));
}

void SettingScreen::ConfirmReset(Mirel::SceneObject* pannel) {
  // Must come before the restart below: LoadEvent starts "intro" only once the erased data makes
  // it due again.
  if (auto* data = VNController::dataController()) data->ResetData();
  if (pannel) pannel->SetActive(false);
  if (auto* display = Mirel::Engine::Current().FindObjectOfType<UI_LovePointDisplayer>()) display->UpdateUI(0);
  TesselEngine::VNParser* parser = VNController::parser();
  // A running label already has its return handlers, so "intro" is played directly on the parser.
  // When nothing plays, LoadEvent goes through the scheduler instead, which turns touch off, hides
  // the start button and subscribes OnReturn.
  if (parser && parser->isPlaying()) {
    // Replaces the running label; the return handlers already subscribed run when "intro" returns.
    try {
      parser->Play(MirelMoveNext::introLabel);
    } catch (const std::exception& e) {
      // A story that cannot be loaded is only logged here; the data has been reset and the panel
      // hidden by then.
      Mirel::Log::Error(std::string("The story could not be loaded to play intro after the reset: ") + e.what());
    }
  } else if (MirelMoveNext* scheduler = MirelMoveNext::Instance()) {
    // "intro" is due again: its seen-key was erased.
    scheduler->LoadEvent();
  }
}

void SettingScreen::MoveToCommunity() {
  if (Mirel::UrlOpener::Open(communityUrl)) return;
  // Nothing opened (no browser here): the player hears why, and where the page is.
  MirelGame::UIPopupDisplayer* popup = MirelGame::UIPopupDisplayer::Instance();
  if (!popup) return;
  // Both texts end in a line break, so the address stands on a line of its own.
  popup->ShowPopup(MirelGame::ByLanguage("이 기기에서는 웹 페이지를 열 수 없습니다.\n", "この端末ではウェブページを開けません。\n") +
                   communityUrl);
  popup->AddPopupButton(MirelGame::ByLanguage("확인", "確認"));
}

void SettingScreen::ClosePannel() {
  if (auto* audio = VNController::audioManager()) audio->PlayUIButtonSound();
  Owner().SetActive(false);
}

// ---- ToggleVoiceLanguage ----

void ToggleVoiceLanguage::OnEnable() {
  if (!voiceDropDown) return;
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  // Without a data container the UI language decides which entry is shown: a Japanese UI selects
  // index 0, any other index 1.
  const bool japanese = data ? data->currentVoiceLanguage() == MirelGirlDataContainer::VoiceLanguage::JPN
                             : TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::JPN;
  voiceDropDown->SetValueWithoutNotify(japanese ? 0 : 1);
  voiceDropDown->interactable = true;
}

void ToggleVoiceLanguage::OnStart() {
  if (!voiceDropDown) return;
  // The listener belongs to the drop-down, not to this component, so it captures a reference it
  // can test instead of a bare this.
  Mirel::ObjectRef<ToggleVoiceLanguage> self = this;
  voiceDropDown->onValueChanged.AddListener([self](int index) {
    if (self) self->OnVoiceSelected(index);
  });
}

void ToggleVoiceLanguage::OnVoiceSelected(int index) {
  // Without this check, any index other than 0 would fall through to Korean below, for example 2
  // or -1.
  if (index != 0 && index != 1) return;
  MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (!data) {
    Mirel::Log::Error("ToggleVoiceLanguage: the scene has no game data controller");
    return;
  }
  data->currentVoiceLanguage(index == 0 ? MirelGirlDataContainer::VoiceLanguage::JPN
                                        : MirelGirlDataContainer::VoiceLanguage::KOR);
}

// ---- SettingsOpenButton ----

void SettingsOpenButton::OpenSettingsPannel() {
  // A missing audio manager costs only the click sound; the panel still opens.
  if (auto* audio = VNController::audioManager()) audio->PlayUIButtonSound();
  if (settingsPannel) settingsPannel->SetActive(true);
}

}  // namespace MirelGame
