#pragma once
// The game's character layer: a heroine image switches the touch regions to her pose and is
// shown in the worn costume's variant, unless a side story or the ending is playing; an ending's
// picture is seen full screen with the dialogue box hidden for a moment.

#include <memory>

#include "engine/DisplayableDisplayer.h"

namespace MirelRules {

class MirelDisplayableDisplayer : public TesselEngine::DisplayableDisplayer {
  MIREL_COMPONENT(MirelDisplayableDisplayer)

 public:
  /// Marks heroine images in a displayable's tag, and pose A in its name.
  static constexpr const char* heroineTagWord = "ellin";
  static constexpr const char* poseAWord = "A_";
  /// An ending's picture: shown during the ending, it is seen without the box for a moment.
  static constexpr const char* endingPictureTag = "cg";
  static constexpr float endingPictureSeconds = 2.5f;

  void Show(std::shared_ptr<TesselEngine::Displayable> displayable) override;

  /// The displayable to show for `displayable` with the current costume: its variant when a
  /// costume other than the default is worn and not locked and the story did not name a
  /// costume variant itself, else itself. A missing variant is logged and the displayable
  /// itself is shown.
  static std::shared_ptr<TesselEngine::Displayable> Dressed(std::shared_ptr<TesselEngine::Displayable> displayable);
  /// The name ends in a costume's suffix ("A_smile_kimono").
  static bool IsCostumeVariant(const std::string& name);
};

}  // namespace MirelRules
