/*
 * Each story handler passes its own pair of strings to DLCStoryLoadButton::StartSideStory and
 * leaves the window open; hiding it is a separate handler, which does nothing when no window is
 * set.
 */
#include "game/PortionDLCButton.h"

#include "game/DLCStoryLoadButton.h"

void PortionDLCButton::LoadPortionPinkStory() {
  DLCStoryLoadButton::StartSideStory("dlc_med_pink_1", "dlc_med_pink_progress");
}

void PortionDLCButton::LoadPortionYellowStory() {
  DLCStoryLoadButton::StartSideStory("dlc_med_yellow_1", "dlc_med_yellow_progress");
}

void PortionDLCButton::LoadPortionTransStory() {
  DLCStoryLoadButton::StartSideStory("dlc_med_trans_1", "dlc_med_trans_progress");
}

void PortionDLCButton::CloseWindow() {
  if (window) window->SetActive(false);
}
