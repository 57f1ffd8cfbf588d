#include "game/MirelDisplayableDisplayer.h"

#include <exception>

#include "game/BodyTouchPannel.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelMoveNext.h"
#include "screens/ReadingControls.h"
#include "platform/Log.h"

namespace MirelRules {

using TesselEngine::Displayable;

bool MirelDisplayableDisplayer::IsCostumeVariant(const std::string& name) {
  for (const GameFacts::CostumeRow& costume : GameFacts::costumes) {
    const std::string suffix = costume.suffix;
    if (suffix.empty()) continue;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
  }
  return false;
}

std::shared_ptr<Displayable> MirelDisplayableDisplayer::Dressed(std::shared_ptr<Displayable> displayable) {
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (!data || data->IsSkinLock()) return displayable;
  const Skin skin = data->CurrentSkin();
  // A story that names a costume itself (a side story's last lines, say) is shown as it asks.
  if (skin == Skin::Mirel || IsCostumeVariant(displayable->name)) return displayable;
  try {
    return data->GetDisplayable(displayable->name + SkinSuffix(skin));
  } catch (const std::exception& e) {
    // Without the variant the heroine is still shown, as she is, and the story goes on.
    Mirel::Log::Error(e.what());
    return displayable;
  }
}

void MirelDisplayableDisplayer::Show(std::shared_ptr<Displayable> displayable) {
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (displayable && data && !data->isONDLC() && displayable->tag.find(heroineTagWord) != std::string::npos) {
    if (BodyTouchPannel* touch = BodyTouchPannel::instnace())
      touch->ToggleBodyPose(displayable->name.find(poseAWord) != std::string::npos);
    displayable = Dressed(std::move(displayable));
  }
  // An ending's picture is seen whole for a moment before its lines come over it.
  if (displayable && MirelMoveNext::IsOnEnding && displayable->tag == endingPictureTag)
    if (MirelGame::ReadingControls* controls = MirelGame::ReadingControls::Instance())
      controls->HideBoxFor(endingPictureSeconds);
  DisplayableDisplayer::Show(std::move(displayable));
}

}  // namespace MirelRules
