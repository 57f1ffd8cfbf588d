#pragma once
// The three buttons of the potion window; each starts its potion side story (the player has
// already confirmed on the potion card).

#include "platform/Component.h"

class PortionDLCButton : public Mirel::Component {
  MIREL_COMPONENT(PortionDLCButton)

 public:
  void LoadPortionPinkStory();
  void LoadPortionYellowStory();
  void LoadPortionTransStory();
};
