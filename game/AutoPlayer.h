#pragma once
// A simulated player for tests and long runs. It plays through the same pointer input as a
// person: it taps the screen to complete a line that has been typing for a moment and to
// advance a finished one, taps one of the offered choices (drawn from the engine's seeded
// random source) and, when the game is idle, takes one of its idle actions, by default the
// start-dialogue button. Other parts of the game add idle actions (touches, the wardrobe).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Mirel {
class SceneObject;
}

namespace MirelRules {

class AutoPlayer : public Mirel::Component {
  MIREL_COMPONENT(AutoPlayer)

 public:
  /// Something the player may do while the game is idle. It returns false when it cannot act
  /// now (its control is hidden, say), so another one is tried.
  struct IdleAction {
    std::string name;
    std::function<bool(AutoPlayer&)> act;
  };

  AutoPlayer();
  AutoPlayer(const AutoPlayer&) = default;

  // Pauses, in seconds of game time.
  float typingPatience = 0.4f;  // a line types this long before a tap completes it
  float readingTime = 0.3f;     // a finished line stays this long before a tap advances it
  float choosingTime = 0.3f;    // a menu stays this long before a choice is tapped
  float idleTime = 0.5f;        // the game stays idle this long before an idle action

  /// Tried in a random order while the game is idle; the first that acts wins.
  std::vector<IdleAction> idleActions;

  /// Taps (press now, release on the next frame) the centre of an element; false when the
  /// element is not on screen or another element would take the touch there.
  bool TapElement(const Mirel::SceneObject& element);
  /// Taps a point of the canvas in reference pixels, y upward.
  void TapCanvasPoint(Mirel::Vector2 canvasPoint);
  /// Presses the start-dialogue button of the scheduler; false when it is not shown.
  bool PressStartButton();
  /// The number of taps given so far.
  int TapCount() const { return taps_; }

 protected:
  void OnUpdate() override;

 private:
  enum class Waiting { Nothing, Typing, Reading, Choosing, Idle };
  /// True once the game has been in `state` for `seconds`.
  bool WaitedFor(Waiting state, float seconds);
  void TapTheStory();
  void ChooseAChoice();
  void ActWhileIdle();
  std::optional<Mirel::Vector2> FreeTapPoint() const;
  /// Taps where only the tap surface takes touches, else the screen's upper middle: what covers
  /// the surface (the tutorial page, say) is dismissed by a tap too.
  void TapAside();

  Waiting waiting_ = Waiting::Nothing;
  double since_ = 0;
  bool releaseDue_ = false;
  Mirel::Vector2 pressedAt_;
  int taps_ = 0;
};

}  // namespace MirelRules
