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

}  // namespace MirelGame
