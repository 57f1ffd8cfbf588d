#pragma once
// The reading rows of the settings panel: text speed (its far end shows lines at once), text
// size and the wait of the automatic reading. They show the stored values each time the
// panel opens, and a change is stored and given to the dialogue box at once.

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/UI.h"

namespace MirelGame {

class ReadingSettingsControls : public Mirel::Component {
  MIREL_COMPONENT(ReadingSettingsControls)

 public:
  ReadingSettingsControls() = default;
  /// A copy is not attached to the controls.
  ReadingSettingsControls(const ReadingSettingsControls& other);

  // Scene data (each optional).
  Mirel::ObjectRef<Mirel::Slider> textSpeedSlider;
  Mirel::ObjectRef<Mirel::Dropdown> textSizeDropdown;
  Mirel::ObjectRef<Mirel::Slider> autoDelaySlider;

  /// Sets the controls from the store.
  void UpdateUI();

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  static void ApplyToBox();
};

}  // namespace MirelGame
