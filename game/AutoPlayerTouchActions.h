#pragma once

namespace MirelRules {

// The simulated player's idle actions for the touch regions and the wardrobe: now and then it
// touches one of the heroine's regions, opens the wardrobe, puts costumes on and off, answers
// the popups and starts side stories, all through taps.

class AutoPlayer;

/// Adds the touch and wardrobe actions to the player's idle actions.
void AddTouchActions(AutoPlayer& player);

}  // namespace MirelRules
