/*
 * Stores raw pointer and key events as they are fed and turns them, once a frame, into state that
 * components poll and calls on pointer handlers. ProcessFrame first moves the queued values into
 * the per-frame fields, then takes the pointer events in the order fed. A press is ray cast
 * through both scenes, and the nearest enabled handler at or above the hit element is kept in
 * pressReceiver_, which gets the later drags and the release wherever the pointer has moved. The
 * static readers need a current engine, since Engine::Current() throws without one.
 */
#include "platform/Input.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Guarded.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace Mirel {

void Input::FeedPointer(PointerEventType type, Vector2 position, int pointer) {
  queue_.push_back({type, position, pointer});
}

bool Input::GetPointerDown() { return Engine::Current().GetInput().PointerDown(); }
bool Input::GetPointerUp() { return Engine::Current().GetInput().PointerUp(); }
bool Input::GetBackKeyDown() { return Engine::Current().GetInput().BackKeyDown(); }
bool Input::GetKeyDown(Key key) { return Engine::Current().GetInput().KeyDown(key); }
bool Input::GetKey(Key key) { return Engine::Current().GetInput().KeyHeld(key); }

void Input::FeedKey(Key key, bool down) {
  // A press and release within one frame still counts as a press.
  if (down) keyDownQueued_[Index(key)] = true;
  // Holds the latest state, so down then up before one frame gives KeyDown true but KeyHeld false
  // in that frame.
  keyHeldQueued_[Index(key)] = down;
}

namespace {

bool TakesTouches(const SceneObject& o) {
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* g = dynamic_cast<const Graphic*>(o.ComponentAt(i));
        g && g->IsEnabled() && g->raycastTarget && !g->IsPendingDestroy())
      return true;
  return false;
}

// Returns whether `o` and its subtree may still be hit. Once an ancestor's group has said no, a
// group further down cannot turn hits back on.
bool GroupBlocks(const SceneObject& o, bool inherited) {
  if (!inherited) return false;
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* g = dynamic_cast<const CanvasGroup*>(o.ComponentAt(i)); g && g->IsEnabled() && !g->blocksRaycasts)
      return false;
  return true;
}

// Walks in draw order, carrying each level's rectangle and transform down; the last hit wins.
void Walk(const SceneObject& o, const Rect& parentRect, const CanvasTransform& parentToCanvas,
          bool blocks, Vector2 point, SceneObject*& hit) {
  // Skips the whole subtree, children included.
  if (!o.ActiveInHierarchy() || o.IsPendingDestroy()) return;
  const bool mine = GroupBlocks(o, blocks);
  Rect rect = parentRect;
  CanvasTransform toCanvas = parentToCanvas;
  // An object without a RectTransform cannot be hit, but its children are still walked with the
  // parent's rectangle and transform.
  if (const RectTransform* r = o.GetRectTransform()) {
    rect = Layout::Compute(r->layout, parentRect);
    const Vector2 pivot{rect.x + rect.width * r->layout.pivot.x, rect.y + rect.height * r->layout.pivot.y};
    const Vector2 s{r->localScale.x, r->localScale.y};
    // Scales about the pivot, then applies the parent's transform. With pivot x 100 and scale 2
    // the offset is 100 * (1 - 2) = -100, so x = 100 stays at 100 and x = 110 goes to 120.
    toCanvas = {parentToCanvas.scale * s,
                parentToCanvas.offset + parentToCanvas.scale * Vector2{pivot.x * (1 - s.x), pivot.y * (1 - s.y)}};
    if (mine && TakesTouches(o) && toCanvas.Apply(rect).Contains(point)) hit = const_cast<SceneObject*>(&o);
  }
  // Children are tested even when the point misses this object's rectangle, so one that sticks out
  // of its parent can be hit there.
  for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), rect, toCanvas, mine, point, hit);
}

}  // namespace

SceneObject* Input::Raycast(const Engine& engine, Vector2 canvasPos) const {
  SceneObject* hit = nullptr;
  Engine& e = const_cast<Engine&>(engine);
  const Rect canvas = engine.CanvasRect();
  for (Scene* s : {&e.CurrentScene(), &e.KeptScene()})
    for (size_t i = 0; i < s->RootCount(); ++i) Walk(*s->Root(i), canvas, {}, true, canvasPos, hit);
  return hit;
}

// A disabled handler is passed over and the search goes on upward; a null `hit` gives null.
Component* Input::ReceiverOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->Parent())
    for (size_t i = 0; i < o->ComponentCount(); ++i)
      if (Component* c = o->ComponentAt(i); dynamic_cast<PointerHandler*>(c) && c->IsEnabled())
        return c;
  return nullptr;
}

PointerEventData Input::MakeData(const Engine& engine, Vector2 canvasPos, SceneObject* hit) const {
  const float scale = const_cast<Engine&>(engine).Screen().canvasScale;
  return {canvasPos, canvasPos * scale, hit};
}

namespace {
// A handler that throws is logged with its class and object; the other events still go out.
template <typename Call>
void Deliver(const Component& receiver, const char* event, Call&& call) {
  CallGuarded(call, [&] {
    return std::string(event) + " of " + receiver.ClassName() + " on " +
           (receiver.OwnerPtr() ? receiver.Owner().Path() : std::string("a detached component"));
  });
}
}  // namespace

void Input::ProcessFrame(Engine& engine) {
  down_ = up_ = false;
  backKey_ = std::exchange(backKeyQueued_, false);
  for (std::size_t k = 0; k < kKeys; ++k) {
    // The press flag is cleared as it is read and so lasts one frame; the held flag below is
    // copied, as it must last until a release is fed.
    keyDown_[k] = std::exchange(keyDownQueued_[k], false);
    keyHeld_[k] = keyHeldQueued_[k];
  }
  wheel_ = std::exchange(wheelQueued_, 0);
  secondaryClick_ = std::exchange(secondaryQueued_, false);
  // Cleared before the swap, or the previous frame's events would return to the queue and run
  // again.
  processing_.clear();
  processing_.swap(queue_);  // handlers may feed more: those wait for the next frame
  const Rect canvas = engine.CanvasRect();
  const float scale = engine.Screen().canvasScale;
  for (const Queued& q : processing_) {
    // While a press is held, another pointer is not heard (the same pointer pressing again lost
    // its release somewhere: the new press counts); a release with nothing held lifts nothing.
    if (held_ ? q.pointer != heldPointer_ : q.type == PointerEventType::Released) continue;
    // With a canvas 1920 high, a fed y of 100 from the top becomes 1820.
    const Vector2 pos{q.position.x, canvas.height - q.position.y};  // y upward
    canvasPos_ = pos;
    screenPos_ = pos * scale;
    switch (q.type) {
      case PointerEventType::Pressed: {
        down_ = held_ = true;
        heldPointer_ = q.pointer;
        pressPos_ = pos;
        SceneObject* hit = Raycast(engine, pos);
        Component* receiver = ReceiverOf(hit);
        pressReceiver_ = receiver;
        if (auto* h = dynamic_cast<PointerHandler*>(receiver))
          Deliver(*receiver, "OnPointerDown", [&] { h->OnPointerDown(MakeData(engine, pos, hit)); });
        break;
      }
      case PointerEventType::Moved:
        // A move with nothing held still updates the positions above but reaches no handler.
        if (!held_) break;
        if (auto* h = dynamic_cast<PointerHandler*>(pressReceiver_.Get()))
          Deliver(*pressReceiver_.Get(), "OnDrag", [&] { h->OnDrag(MakeData(engine, pos, nullptr)); });
        break;
      case PointerEventType::Released: {
        held_ = false;
        up_ = true;
        SceneObject* hit = Raycast(engine, pos);
        Component* pressed = pressReceiver_.Get();
        pressReceiver_ = nullptr;
        auto* h = dynamic_cast<PointerHandler*>(pressed);
        // Null when the press found no receiver or it has since been destroyed; up_ is set all the
        // same.
        if (!h) break;
        const PointerEventData data = MakeData(engine, pos, hit);
        Deliver(*pressed, "OnPointerUp", [&] { h->OnPointerUp(data); });
        // Checked after OnPointerUp, which may have disabled or deactivated the receiver: then no
        // click follows.
        if (pressed == ReceiverOf(hit) && pressed->IsActiveAndEnabled())
          Deliver(*pressed, "OnPointerClick", [&] { h->OnPointerClick(data); });
        break;
      }
    }
  }
}

}  // namespace Mirel
