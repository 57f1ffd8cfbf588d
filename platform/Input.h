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
//
// One pointer at a time: the one that pressed owns the input until it lifts. The press, moves
// and release of another pointer meanwhile are dropped, so two touches never make one gesture
// (the press of one with the release of the other).

#include <cstddef>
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

/// Keys a desktop adds to the touch screen: Space or Enter moves the story on, Ctrl held
/// hurries through lines already read; F5, the developer's, plays the current label again.
enum class Key { Advance, Ctrl, Replay };

class Input {
 public:
  Input() { queue_.reserve(64); }

  // ---- fed by the back end ----
  /// `position` in reference pixels from the top-left of the canvas; `pointer` tells touches
  /// apart (a back end with one pointer leaves it 0).
  void FeedPointer(PointerEventType type, Vector2 position, int pointer = 0);
  /// The device's back key (Escape on desktops).
  void FeedBackKey() { backKeyQueued_ = true; }
  /// A key went down or up (a key held down by the system's repeat is fed once).
  void FeedKey(Key key, bool down);
  /// The mouse wheel turned by `notches` (positive away from the player: up).
  void FeedWheel(int notches) { wheelQueued_ += notches; }
  /// A right-click (the secondary button released).
  void FeedSecondaryClick() { secondaryQueued_ = true; }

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
  /// The key went down during the last frame.
  bool KeyDown(Key key) const { return keyDown_[Index(key)]; }
  /// The key is held now.
  bool KeyHeld(Key key) const { return keyHeld_[Index(key)]; }
  /// Wheel notches turned during the last frame (positive: up).
  int WheelDelta() const { return wheel_; }
  /// A right-click came during the last frame.
  bool SecondaryClick() const { return secondaryClick_; }
  /// Where the current press began (or the last one, once released), canvas reference
  /// pixels, y upward: a release far below it is a downward swipe rather than a tap.
  Vector2 PressCanvasPosition() const { return pressPos_; }

  /// The top-most element that takes touches at `canvasPos`, or nullptr.
  SceneObject* Raycast(const Engine& engine, Vector2 canvasPos) const;

  // Static readers of the current engine's input.
  static bool GetPointerDown();
  static bool GetPointerUp();
  static bool GetBackKeyDown();
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);

  /// Engine: latches queued events and routes them (step 2 of a frame).
  void ProcessFrame(Engine& engine);

 private:
  struct Queued {
    PointerEventType type;
    Vector2 position;
    int pointer;
  };
  PointerEventData MakeData(const Engine& engine, Vector2 canvasPos, SceneObject* hit) const;
  static Component* ReceiverOf(SceneObject* hit);

  static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kKeys = 3;

  std::vector<Queued> queue_, processing_;
  bool backKeyQueued_ = false;
  bool keyDownQueued_[kKeys] = {}, keyHeldQueued_[kKeys] = {};
  bool keyDown_[kKeys] = {}, keyHeld_[kKeys] = {};
  int wheelQueued_ = 0, wheel_ = 0;
  bool secondaryQueued_ = false, secondaryClick_ = false;
  Vector2 pressPos_;
  bool down_ = false, held_ = false, up_ = false, backKey_ = false;
  int heldPointer_ = 0;  // the pointer of the press being held
  Vector2 screenPos_, canvasPos_;
  ObjectRef<Component> pressReceiver_;
};

}  // namespace Mirel
