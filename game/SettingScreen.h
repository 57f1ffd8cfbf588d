#pragma once
// The settings panel: the music switch and slider (which also drive the sound effects), the
// voice switch and slider, the voice language drop-down, the full progress reset with its two
// popups and a restart of the story, and the link to the fan forum. The audio values belong
// to the audio manager, which stores them; the panel only reads and writes them.

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace Mirel {
class Dropdown;
class SceneObject;
class Slider;
class Toggle;
}  // namespace Mirel

namespace MirelGame {

class SettingScreen : public Mirel::Component {
  MIREL_COMPONENT(SettingScreen)
 public:
  // Scene data.
  Mirel::ObjectRef<Mirel::Toggle> muteMusic;  // on = music and sound effects play
  Mirel::ObjectRef<Mirel::Toggle> muteVoice;  // on = voice plays
  Mirel::ObjectRef<Mirel::Slider> musicSlider;
  Mirel::ObjectRef<Mirel::Slider> voiceSlider;
  /// The fan forum page.
  std::string communityUrl = "https://community.mirel-game.example/";

  /// Sets the controls from the audio manager without running their change handlers.
  void UpdateUI();
  /// Bound to the reset button.
  void ResetAndRestart();
  /// Bound to the forum button.
  void MoveToCommunity();
  /// Bound to the panel's close button.
  void ClosePannel();

 protected:
  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }

 private:
  static void ConfirmReset(Mirel::SceneObject* pannel);
};

/// The voice language drop-down: index 0 = Japanese voice, 1 = Korean voice.
class ToggleVoiceLanguage : public Mirel::Component {
  MIREL_COMPONENT(ToggleVoiceLanguage)
 public:
  Mirel::ObjectRef<Mirel::Dropdown> voiceDropDown;
  void OnVoiceSelected(int index);

 protected:
  void OnEnable() override;
  void OnStart() override;
};

/// The settings button.
class SettingsOpenButton : public Mirel::Component {
  MIREL_COMPONENT(SettingsOpenButton)
 public:
  Mirel::ObjectRef<Mirel::SceneObject> settingsPannel;
  void OpenSettingsPannel();
};

}  // namespace MirelGame
