/*
 * Passes each button's fixed story name to DLCStoryLoadButton; hiding the window is a separate
 * handler that does nothing when no window is set.
 */
#include "game/PortionDLCButton.h"

#include "game/DLCStoryLoadButton.h"

namespace MirelRules {

void PortionDLCButton::LoadPortionPinkStory() {
  DLCStoryLoadButton::StartSideStoryNamed("med_pink");
}

void PortionDLCButton::LoadPortionYellowStory() {
  DLCStoryLoadButton::StartSideStoryNamed("med_yellow");
}

void PortionDLCButton::LoadPortionTransStory() {
  DLCStoryLoadButton::StartSideStoryNamed("med_trans");
}

void PortionDLCButton::CloseWindow() {
  if (window) window->SetActive(false);
}

}  // namespace MirelRules
