/*
 * Opens the overlay at most once per saved flag and closes it on a tap. OnCreate claims the shared
 * instance, offsets the targets and ends by deactivating its owner, so later lookups need
 * Instance(), whose search includes inactive objects. Show() tests and sets the flag before
 * activating the page, and OnUpdate then pairs a press with a release to decide when to call
 * Hide().
 */
#include "screens/TutorialOverlay.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace MirelGame {

using namespace Mirel;

namespace {
// Hidden overlays are inactive, which FindObjectOfType skips: search every object.
TutorialOverlay* FindIncludingHidden(Engine& engine) {
  for (Scene* scene : {&engine.CurrentScene(), &engine.KeptScene()})
    for (size_t i = 0; i < scene->RootCount(); ++i)
      if (auto* found = scene->Root(i)->GetComponentInChildren<TutorialOverlay>(true)) return found;
  return nullptr;
}
}  // namespace

TutorialOverlay* TutorialOverlay::Instance() {
  return instance.GetOr([] { return FindIncludingHidden(Engine::Current()); });
}

bool TutorialOverlay::AlreadyShown() { return Preferences::GetInt(alreadyShownKey, 0) == 1; }

void TutorialOverlay::AlreadyShown(bool shown) { Preferences::SetInt(alreadyShownKey, shown ? 1 : 0); }

void TutorialOverlay::OnCreate() {
  instance.Claim(this);
  const ScreenInfo& screen = Engine::Current().Screen();
  // The top unsafe band in device pixels, moved in the canvas's reference pixels.
  const float unsafeTop = float(screen.height) - (screen.safeArea.y + screen.safeArea.height);
  // With a height of 2400 and a safe area at y 100 that is 2200 high, 100 pixels remain above it;
  // a canvasScale of 2 makes the shift 50.
  const float shift = screen.canvasScale > 0 ? unsafeTop / screen.canvasScale : unsafeTop;
  if (shift > 0) {
    for (const auto& target : shiftingTargets) {
      if (!target) continue;
      Vector2 p = target->AnchoredPosition();
      p.y -= shift;
      target->SetAnchoredPosition(p);
    }
  }
  Owner().SetActive(false);
}

void TutorialOverlay::OnDestroy() {
  instance.Release(this);
}

void TutorialOverlay::Show() {
  if (AlreadyShown()) return;
  // Set on opening, not on closing, so a later Show() returns early even if the page was never
  // tapped.
  AlreadyShown(true);
  pressedOnPage_ = false;  // the tap that opened the page does not close it
  Owner().SetActive(true);
}

void TutorialOverlay::Hide() { Owner().SetActive(false); }

bool TutorialOverlay::IsShown() const { return Owner().ActiveInHierarchy(); }

void TutorialOverlay::OnUpdate() {
  if (Input::GetPointerDown()) {
    Engine& engine = Engine::Current();
    SceneObject* hit = engine.GetInput().Raycast(engine, engine.GetInput().PointerCanvasPosition());
    pressedOnPage_ = false;
    // Climbing the parents makes a press on any child count; a press that hits nothing leaves the
    // flag false.
    for (SceneObject* o = hit; o; o = o->Parent()) pressedOnPage_ = pressedOnPage_ || o == &Owner();
  }
  if (Input::GetPointerUp() && pressedOnPage_) Hide();
}

}  // namespace MirelGame
