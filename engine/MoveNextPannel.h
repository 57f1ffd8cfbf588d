#pragma once
// The full-screen tap surface behind the interface: a tap completes the line being typed,
// or asks the story for its next step unless a menu or a dissolve is under way.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace TesselEngine {

class MoveNextPannel : public Mirel::Component {
  MIREL_COMPONENT(MoveNextPannel)

 public:
  MoveNextPannel() = default;
  /// A copy has no handlers of its own.
  MoveNextPannel(const MoveNextPannel& other) : Component(other) {}

  /// A tap; bound to the surface's click. A release well below where the press began is a
  /// downward swipe instead: it raises onSwipeDown and does not move the story.
  virtual void MoveNext();

  /// Raised by a downward swipe over the surface (the history opens on it).
  Mirel::Event<> onSwipeDown;
  /// True when a press at `from` released at `to` (canvas pixels, y upward) swipes down.
  static bool IsDownSwipe(Mirel::Vector2 from, Mirel::Vector2 to);
  static constexpr float swipeDistance = 160;
};

}  // namespace TesselEngine
