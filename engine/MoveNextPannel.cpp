#include "engine/MoveNextPannel.h"

#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/MenuDisplayer.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"

namespace TesselEngine {

void MoveNextPannel::MoveNext() {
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
