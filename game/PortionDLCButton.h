#pragma once
// The three buttons of the potion window; each starts its potion side story (the player has
// already confirmed on the potion card).

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"

namespace MirelRules {

class PortionDLCButton : public Mirel::Component {
  MIREL_COMPONENT(PortionDLCButton)

 public:
  /// The potion window (scene data, optional): bound after a story button, CloseWindow hides
  /// it, so a second story cannot be started from it.
  Mirel::ObjectRef<Mirel::SceneObject> window;

  void LoadPortionPinkStory();
  void LoadPortionYellowStory();
  void LoadPortionTransStory();
  void CloseWindow();
};

}  // namespace MirelRules
