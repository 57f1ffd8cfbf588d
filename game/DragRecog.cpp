/*
 * Checks the pointer once per update and raises a click on each press it sees, plus a swipe if
 * that press then rises far and fast enough. The press stores its time and position, and later
 * updates measure against them until release or swipe.
 */
#include "game/DragRecog.h"

#include <algorithm>

#include "engine/MenuDisplayer.h"
#include "engine/VNController.h"
#include "platform/Engine.h"

namespace MirelRules {

bool DragRecog::isDraggable() const {
  return std::none_of(overlayUIs.begin(), overlayUIs.end(),
                      [](const Mirel::ObjectRef<Mirel::SceneObject>& o) { return o && o->ActiveInHierarchy(); });
}

void DragRecog::OnUpdate() {
  const TesselEngine::MenuDisplayer* menu = TesselEngine::VNController::menuDisplayer();
  if (!isDraggable() || (menu && menu->isSelecting())) return;

  Mirel::Engine& engine = Mirel::Engine::Current();
  const Mirel::Input& input = engine.GetInput();
  const double now = engine.Time();
  if (input.PointerDown()) {
    lastTouchTime = now;
    lastTouchPos = input.PointerPosition();
    onScreenClick.Invoke();
    isDragging = true;
    return;
  }
  if (input.PointerUp()) {
    isDragging = false;
    return;
  }
  if (!isDragging || !input.PointerHeld()) return;
  const float rise = input.PointerPosition().y - lastTouchPos.y;
  // The distance scales with the screen: at 0.25 and a height of 2000 pixels, the pointer must
  // rise 500 pixels within timeThreshold.
  if (now <= lastTouchTime + timeThreshold && rise >= verticalThreshold * static_cast<float>(engine.Screen().height)) {
    lastTouchTime = now;
    isDragging = false;
    onDragUp.Invoke();
  }
}

}  // namespace MirelRules
