/*
 * Ties the scene-data names of the settings and developer panels to their members, so that the
 * scene can fill their references and values and bind buttons to their handlers. The strings are
 * what scene data refers to: renaming a C++ member is harmless as long as its string stays the
 * same.
 */
#include "game/RegisterGamePanels.h"

#include "game/DebugPanel.h"
#include "game/SettingScreen.h"
#include "platform/SceneData.h"

namespace MirelGame {

void RegisterGamePanels(Mirel::ComponentRegistry& registry) {
  // The switches and sliders have no bound methods, because SettingScreen::OnCreate subscribes to
  // their changes in code.
  registry.Register<SettingScreen>("SettingScreen")
      .Field("muteMusic", &SettingScreen::muteMusic)
      .Field("muteVoice", &SettingScreen::muteVoice)
      .Field("musicSlider", &SettingScreen::musicSlider)
      .Field("voiceSlider", &SettingScreen::voiceSlider)
      .Field("communityUrl", &SettingScreen::communityUrl)
      .Method("ResetAndRestart", &SettingScreen::ResetAndRestart)
      .Method("MoveToCommunity", &SettingScreen::MoveToCommunity)
      .Method("ClosePannel", &SettingScreen::ClosePannel);
  // ToggleVoiceLanguage::OnStart already subscribes OnVoiceSelected to the drop-down; binding it
  // there in the scene data too would handle one choice twice.
  registry.Register<ToggleVoiceLanguage>("ToggleVoiceLanguage")
      .Field("voiceDropDown", &ToggleVoiceLanguage::voiceDropDown)
      .Method("OnVoiceSelected", &ToggleVoiceLanguage::OnVoiceSelected);
  registry.Register<SettingsOpenButton>("SettingsOpenButton")
      .Field("settingsPannel", &SettingsOpenButton::settingsPannel)
      .Method("OpenSettingsPannel", &SettingsOpenButton::OpenSettingsPannel);
  registry.Register<DebugActivateButton>("DebugActivateButton")
      .Field("debugPannel", &DebugActivateButton::debugPannel)
      .Field("requiredSkin", &DebugActivateButton::requiredSkin)
      .Field("requiredVoice", &DebugActivateButton::requiredVoice)
      .Field("voiceVolumeBelow", &DebugActivateButton::voiceVolumeBelow)
      .Field("pressesNeeded", &DebugActivateButton::pressesNeeded)
      .Method("OnDebugButtonClick", &DebugActivateButton::OnDebugButtonClick)
      .Method("HidePanel", &DebugActivateButton::HidePanel);
  registry.Register<Debug_LabelJump>("Debug_LabelJump")
      .Field("jumpTarget", &Debug_LabelJump::jumpTarget)
      .Field("jumpTargets", &Debug_LabelJump::jumpTargets)
      .Method("SelectJumpTarget", &Debug_LabelJump::SelectJumpTarget)
      .Method("Jump", &Debug_LabelJump::Jump);
  // The scene-data name differs from the member here: "LovePlus" runs LovePlusConfigured.
  registry.Register<Debug_UtilButton>("Debug_UtilButton")
      .Field("amount", &Debug_UtilButton::amount)
      .Method("LovePlus", &Debug_UtilButton::LovePlusConfigured);
}

}  // namespace MirelGame
