/*
 * Both components look up their target element on their own object at each enable, and leave it
 * alone when it is absent or no key is set.
 */
#include "screens/LocalizedText.h"

#include "engine/LocalizationManager.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelGame {

void LocalizedText::OnEnable() {
  if (key.empty()) return;
  auto* text = Owner().GetComponent<Mirel::Text>();
  if (!text) return;
  text->SetText(TesselEngine::LocalizationManager::GetLocalizedValue(key));
}

void LocalizedOptions::OnEnable() {
  auto* dropdown = Owner().GetComponent<Mirel::Dropdown>();
  // Tested before clear(), so an empty key list keeps the scene's own options.
  if (!dropdown || keys.empty()) return;
  dropdown->options.clear();
  for (const auto& k : keys) dropdown->options.push_back(TesselEngine::LocalizationManager::GetLocalizedValue(k));
  dropdown->SetValueWithoutNotify(dropdown->Value());  // shows the chosen option's new text
}

}  // namespace MirelGame
