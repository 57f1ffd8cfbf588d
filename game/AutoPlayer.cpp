/*
 * Turns the state of the story and the screens into taps, one decision per update. OnUpdate first
 * finishes a press left from an earlier update, then picks the one situation that applies and lets
 * WaitedFor time it. When the pause is over, a choice, an idle action or a plain tap ends in
 * TapCanvasPoint, which feeds the press and leaves the release to the next update. Both the pause
 * clock and the pending release are held in the player between updates.
 */
#include "game/AutoPlayer.h"

#include <utility>

#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/MenuDisplayer.h"
#include "engine/SelectionButton.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "game/EndingScreen.h"
#include "game/MirelMoveNext.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace MirelRules {

namespace {
// Climbs from the hit object through its parents, so a touch on a button's label counts as the
// button. A null hit, where the ray met nothing, gives false.
bool IsWithin(const Mirel::SceneObject* hit, const Mirel::SceneObject& element) {
  for (; hit; hit = hit->Parent())
    if (hit == &element) return true;
  return false;
}
}  // namespace

AutoPlayer::AutoPlayer() {
  // The action captures nothing and works on the player it is handed, so a copied player's list
  // acts on the copy.
  idleActions.push_back({"start dialogue", [](AutoPlayer& player) { return player.PressStartButton(); }});
}

void AutoPlayer::TapCanvasPoint(Mirel::Vector2 canvasPoint) {
  // The flip turns y 700 on a canvas 1000 high into 300. The point is kept so that the release
  // lands exactly where the press did.
  Mirel::Engine& engine = Mirel::Engine::Current();
  // Pointer input is fed from the top-left of the canvas.
  pressedAt_ = {canvasPoint.x, engine.CanvasRect().height - canvasPoint.y};
  engine.GetInput().FeedPointer(Mirel::PointerEventType::Pressed, pressedAt_);
  releaseDue_ = true;
  ++taps_;
}

bool AutoPlayer::TapElement(const Mirel::SceneObject& element) {
  const Mirel::RectTransform* rect = element.GetRectTransform();
  if (!rect || !element.ActiveInHierarchy()) return false;
  const Mirel::Rect area = rect->CanvasRect();
  const Mirel::Vector2 centre{area.x + area.width / 2, area.y + area.height / 2};
  Mirel::Engine& engine = Mirel::Engine::Current();
  // The ray is cast before anything is fed, so a covered element costs no tap and the caller can
  // try something else.
  if (!IsWithin(engine.GetInput().Raycast(engine, centre), element)) return false;
  TapCanvasPoint(centre);
  return true;
}

bool AutoPlayer::PressStartButton() {
  MirelMoveNext* scheduler = MirelMoveNext::Instance();
  const Mirel::SceneObject* button = scheduler ? scheduler->startButtonRenderer.Get() : nullptr;
  return button && TapElement(*button);
}

// A point where only the tap surface takes the touch (the screen's upper middle first).
std::optional<Mirel::Vector2> AutoPlayer::FreeTapPoint() const {
  const TesselEngine::MoveNextPannel* surface = MirelMoveNext::Instance();
  if (!surface) surface = Mirel::Engine::Current().FindObjectOfType<TesselEngine::MoveNextPannel>();
  if (!surface) return std::nullopt;
  Mirel::Engine& engine = Mirel::Engine::Current();
  const Mirel::Rect canvas = engine.CanvasRect();
  // Tries twelve points, the middle of each height before its sides.
  for (float y : {0.7f, 0.55f, 0.85f, 0.4f})
    for (float x : {0.5f, 0.2f, 0.8f}) {
      const Mirel::Vector2 point{canvas.width * x, canvas.height * y};
      if (IsWithin(engine.GetInput().Raycast(engine, point), surface->Owner())) return point;
    }
  return std::nullopt;
}

bool AutoPlayer::WaitedFor(Waiting state, float seconds) {
  const double now = Mirel::Engine::Current().Time();
  // A change of state restarts the clock.
  if (waiting_ != state) {
    waiting_ = state;
    since_ = now;
  }
  if (now - since_ < seconds) return false;
  // Forgetting the state makes the next call start a full pause again: with 0.3 seconds, a state
  // first seen at 10.0 passes at 10.3 and not again before 10.6.
  waiting_ = Waiting::Nothing;
  return true;
}

void AutoPlayer::OnUpdate() {
  if (releaseDue_) {
    Mirel::Engine::Current().GetInput().FeedPointer(Mirel::PointerEventType::Released, pressedAt_);
    releaseDue_ = false;
    // Nothing else is decided in this update, so a new press never precedes the release of the
    // last one.
    return;
  }
  const TesselEngine::MenuDisplayer* menu = TesselEngine::VNController::menuDisplayer();
  const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  // Tested before the parser, so an open menu gets a choice even while the story is playing.
  if (menu && menu->isSelecting()) {
    if (WaitedFor(Waiting::Choosing, choosingTime)) ChooseAChoice();
  } else if (parser && parser->isPlaying()) {
    TapTheStory();
  } else if (const EndingScreen* ending = EndingScreen::Instance(); ending && ending->IsShown()) {
    if (WaitedFor(Waiting::Reading, readingTime)) TapAside();  // "The End", then the new round's page
  } else if (const MirelMoveNext* scheduler = MirelMoveNext::Instance(); scheduler && scheduler->IsIdle()) {
    if (WaitedFor(Waiting::Idle, idleTime)) ActWhileIdle();
  } else {
    waiting_ = Waiting::Nothing;
  }
}

void AutoPlayer::TapTheStory() {
  const TesselEngine::TextDisplayer* text = TesselEngine::VNController::textDisplayer();
  const TesselEngine::DisplayableDisplayer* layer = TesselEngine::VNController::displayableDisplayer();
  const TesselEngine::BackgroundDisplayer* background = TesselEngine::VNController::backgroundDisplayer();
  const bool typing = text && text->isTyping();
  // Typing takes precedence: a line still being typed is timed and tapped even during a dissolve.
  if (!typing && ((layer && layer->isDrawing()) || (background && background->IsDrawing()))) {
    waiting_ = Waiting::Nothing;  // a dissolve moves the story on by itself
    return;
  }
  if (!WaitedFor(typing ? Waiting::Typing : Waiting::Reading, typing ? typingPatience : readingTime)) return;
  TapAside();
}

void AutoPlayer::ChooseAChoice() {
  // Not checked for null here: OnUpdate calls this only after finding a menu that is selecting.
  const TesselEngine::MenuDisplayer* menu = TesselEngine::VNController::menuDisplayer();
  std::vector<const Mirel::SceneObject*> buttons;
  for (const auto& button : menu->selectionButtons)
    if (const SelectionButton* b = button.Get()) buttons.push_back(&b->Owner());
  if (buttons.empty()) return;
  const int pick = Mirel::Engine::Current().Rng().Range(0, static_cast<int>(buttons.size()) - 1);
  // The result is ignored; if the button is covered, another is drawn after a further
  // choosingTime.
  TapElement(*buttons[pick]);
}

void AutoPlayer::ActWhileIdle() {
  if (idleActions.empty()) return;
  Mirel::Random& random = Mirel::Engine::Current().Rng();
  const int count = static_cast<int>(idleActions.size());
  const int first = random.Range(0, count - 1);
  // Wraps round from the random start so that each action is tried once: with three actions and a
  // start of 2, the order is 2, 0, 1.
  for (int i = 0; i < count; ++i)
    if (idleActions[(first + i) % count].act(*this)) return;
  TapAside();  // every control is covered: a tap dismisses what covers them
}

void AutoPlayer::TapAside() {
  const Mirel::Rect canvas = Mirel::Engine::Current().CanvasRect();
  TapCanvasPoint(FreeTapPoint().value_or(Mirel::Vector2{canvas.width * 0.5f, canvas.height * 0.7f}));
}

}  // namespace MirelRules
