#pragma once
// A side-story button of a wardrobe card: after a confirmation it closes the wardrobe and
// starts the card's side story (or, for the potion card, opens the potion window). Nothing
// starts while another side story is in progress.

#include <string>

#include "game/GameFacts.h"
#include "platform/Component.h"

namespace MirelRules {

class DLCStoryLoadButton : public Mirel::Component {
  MIREL_COMPONENT(DLCStoryLoadButton)

 public:
  /// The side-story types, named in GameFacts with their stories.
  using StoryType = SideStoryType;

  /// Set by the button's card at the card's creation.
  StoryType storyType = StoryType::BIKINI;

  /// Bound to the button: the refusal popup during a side story, else the confirmation.
  void OnDLCButtonClicked();
  /// Closes the wardrobe and starts the story of `storyType`.
  void LoadDLCStoryLabel();

  /// The first chapter and the progress key of a story type (from its side story's row of
  /// GameFacts); false for PORTION and for a value outside the type.
  static bool StoryOf(StoryType type, std::string& firstLabel, std::string& progressKey);
  /// Starts a side story's first chapter through the scheduler, then marks chapter 1 as in
  /// progress and refreshes the affection display. A first chapter missing from the script
  /// leaves the story not started (logged).
  static void StartSideStory(const std::string& firstLabel, const std::string& progressKey);
  /// StartSideStory with the first chapter and the key of the side story so named in GameFacts
  /// (an unknown name is logged and starts nothing).
  static void StartSideStoryNamed(const std::string& name);
};

}  // namespace MirelRules
