#pragma once
// Pointer input and the back key. The back end feeds raw events between frames; at the start
// of each frame the engine latches them into the per-frame state that any component reads,
// and routes presses, drags and clicks by ray cast to the top-most element that takes
// touches.
//
// Ray cast: the candidates are objects active in the hierarchy carrying an enabled graphic
// (Image or Text) with `raycastTarget` set whose rectangle contains the point; the top-most is
// the last in draw order (the current scene's tree depth first, then the kept objects'). An element under a canvas group with `blocksRaycasts` false is not a
// candidate. The hit element's event receiver is the first PointerHandler component on it or
// its nearest ancestor having one. A click is a press and a release whose receivers are the
// same component.

#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace Mirel {

class Engine;
class SceneObject;
class Component;

struct PointerEventData {
  Vector2 position;        // canvas, reference pixels, y upward
  Vector2 screenPosition;  // device pixels, y upward
  SceneObject* hit = nullptr;  // the element the ray cast hit
};

/// Mix into a component to receive pointer events routed to its element.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
};

enum class PointerEventType { Pressed, Moved, Released };

class Input {
 public:
  Input() { queue_.reserve(64); }

  // ---- fed by the back end ----
  /// `position` in reference pixels from the top-left of the canvas.
  void FeedPointer(PointerEventType type, Vector2 position);
  /// The device's back key (Escape on desktops).
  void FeedBackKey() { backKeyQueued_ = true; }
  /// The developer's replay key (F5 on desktops).
  void FeedReplayKey() { replayKeyQueued_ = true; }

  // ---- per-frame state ----
  /// A press began during the last frame.
  bool PointerDown() const { return down_; }
  /// The pointer is pressed now.
  bool PointerHeld() const { return held_; }
  /// A press ended during the last frame.
  bool PointerUp() const { return up_; }
  /// Pointer position in device pixels, y upward (the latest fed position).
  Vector2 PointerPosition() const { return screenPos_; }
  /// Pointer position in canvas reference pixels, y upward.
  Vector2 PointerCanvasPosition() const { return canvasPos_; }
  bool BackKeyDown() const { return backKey_; }
  bool ReplayKeyDown() const { return replayKey_; }

  /// The top-most element that takes touches at `canvasPos`, or nullptr.
  SceneObject* Raycast(const Engine& engine, Vector2 canvasPos) const;

  // Static readers of the current engine's input.
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  static Vector2 GetPointerPosition();
  static bool GetBackKeyDown();
  static bool GetReplayKeyDown();

  /// Engine: latches queued events and routes them (step 2 of a frame).
  void ProcessFrame(Engine& engine);

 private:
  struct Queued {
    PointerEventType type;
    Vector2 position;
  };
  PointerEventData MakeData(const Engine& engine, Vector2 canvasPos, SceneObject* hit) const;
  static Component* ReceiverOf(SceneObject* hit);

  std::vector<Queued> queue_, processing_;
  bool backKeyQueued_ = false, replayKeyQueued_ = false;
  bool down_ = false, held_ = false, up_ = false, backKey_ = false, replayKey_ = false;
  Vector2 screenPos_, canvasPos_;
  ObjectRef<Component> pressReceiver_;
};

}  // namespace Mirel
