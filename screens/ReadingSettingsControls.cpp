#include "screens/ReadingSettingsControls.h"

#include "engine/ReadingSettings.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"

namespace MirelGame {

using TesselEngine::ReadingSettings;

ReadingSettingsControls::ReadingSettingsControls(const ReadingSettingsControls& other)
    : Component(other),
      textSpeedSlider(other.textSpeedSlider),
      textSizeDropdown(other.textSizeDropdown),
      autoDelaySlider(other.autoDelaySlider) {}

void ReadingSettingsControls::UpdateUI() {
  if (Mirel::Slider* speed = textSpeedSlider.Get()) speed->SetValueWithoutNotify(ReadingSettings::TextSpeed());
  if (Mirel::Dropdown* size = textSizeDropdown.Get()) size->SetValueWithoutNotify(ReadingSettings::TextSize());
  if (Mirel::Slider* delay = autoDelaySlider.Get()) delay->SetValueWithoutNotify(ReadingSettings::AutoDelay());
}

void ReadingSettingsControls::OnEnable() { UpdateUI(); }

void ReadingSettingsControls::OnStart() {
  UpdateUI();
  if (Mirel::Slider* speed = textSpeedSlider.Get())
    speed->onValueChanged.AddListener([](float v) {
      ReadingSettings::TextSpeed(v);
      ApplyToBox();
    });
  if (Mirel::Dropdown* size = textSizeDropdown.Get())
    size->onValueChanged.AddListener([](int v) {
      ReadingSettings::TextSize(v);
      ApplyToBox();
    });
  if (Mirel::Slider* delay = autoDelaySlider.Get())
    delay->onValueChanged.AddListener([](float v) { ReadingSettings::AutoDelay(v); });
}

void ReadingSettingsControls::ApplyToBox() {
  if (TesselEngine::TextDisplayer* box = TesselEngine::VNController::textDisplayer()) ReadingSettings::ApplyTo(*box);
}

}  // namespace MirelGame
