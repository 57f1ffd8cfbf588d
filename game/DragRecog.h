#pragma once
// Tap and quick upward swipe recognition over the whole screen. Every press raises
// onScreenClick; a press that moves up far enough soon enough also raises onDragUp (at most
// once per press). While an overlay window is open, or the choice menu waits for a choice,
// nothing is recognised.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelRules {

class DragRecog : public Mirel::Component {
  MIREL_COMPONENT(DragRecog)

 public:
  // Scene data.
  /// Windows that switch recognition off while any of them is active.
  std::vector<Mirel::ObjectRef<Mirel::SceneObject>> overlayUIs;
  Mirel::UIEvent<> onDragUp;
  Mirel::UIEvent<> onScreenClick;
  /// Longest time from the press to the swipe, seconds.
  float timeThreshold = 0.6f;
  /// Shortest upward distance, as a fraction of the screen height.
  float verticalThreshold = 0.25f;

  /// Pointer position at the press, device pixels, y upward.
  Mirel::Vector2 lastTouchPos;
  double lastTouchTime = 0;
  bool isDragging = false;

  /// True when none of the overlay windows is active (an empty list counts as none).
  bool isDraggable() const;

 protected:
  void OnUpdate() override;
};

}  // namespace MirelRules
