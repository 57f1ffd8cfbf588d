/*
 * A tap has one outcome, picked in a fixed order: a downward swipe raises onSwipeDown, a line
 * still typing is completed, and otherwise the parser is asked for its next step. A shown menu or
 * a character or background dissolve stops that last outcome. The displayers are looked up through
 * VNController on each tap, and one that is not found blocks nothing.
 */
#include "engine/MoveNextPannel.h"

#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/MenuDisplayer.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace TesselEngine {

bool MoveNextPannel::IsDownSwipe(Mirel::Vector2 from, Mirel::Vector2 to) {
  // Since y points upward, an upward move gives a negative distance and fails. A drop of 200 with
  // 100 across is a swipe (200 > 150); with 140 across it is not (200 < 210).
  const float down = from.y - to.y, across = to.x > from.x ? to.x - from.x : from.x - to.x;
  return down >= swipeDistance && down > 1.5f * across;
}

void MoveNextPannel::MoveNext() {
  if (const Mirel::Engine* engine = Mirel::Engine::CurrentOrNull()) {
    const Mirel::Input& input = const_cast<Mirel::Engine*>(engine)->GetInput();
    if (input.PointerUp() && IsDownSwipe(input.PressCanvasPosition(), input.PointerCanvasPosition())) {
      onSwipeDown.Invoke();
      return;
    }
  }
  TextDisplayer* text = VNController::textDisplayer();
  if (text && text->isTyping()) {
    text->SkipTypingLetter();
    return;
  }
  // A second tap within the frame that completed the line would move on before the whole
  // line was ever drawn.
  if (text && text->CompletedThisFrame()) return;
  const MenuDisplayer* menu = VNController::menuDisplayer();
  const DisplayableDisplayer* layer = VNController::displayableDisplayer();
  const BackgroundDisplayer* background = VNController::backgroundDisplayer();
  if ((menu && menu->isSelecting()) || (layer && layer->isDrawing()) || (background && background->IsDrawing()))
    return;
  if (VNParser* parser = VNController::parser()) parser->MoveNext();
}

}  // namespace TesselEngine
