/*
 * Keeps at most one listener on a parser's onReturn, remembered as parser and id, with id 0
 * meaning none.
 */
#include "game/ReturnHook.h"

#include "game/MirelMoveNext.h"
#include "platform/Log.h"

namespace MirelRules {

void ReturnHook::Subscribe(TesselEngine::VNParser& parser, std::function<void()> handler) {
  // Without this, the old id would be overwritten and its listener could no longer be removed.
  Unsubscribe();
  parser_ = &parser;
  id_ = parser.onReturn.AddListener(std::move(handler));
}

void ReturnHook::Unsubscribe() {
  if (id_ != 0 && parser_) parser_->onReturn.RemoveListener(id_);
  id_ = 0;
  parser_ = nullptr;
}

bool ReturnHook::Play(TesselEngine::VNParser& parser, const std::string& label, std::function<void()> handler,
                      const std::string& who) {
  Subscribe(parser, std::move(handler));
  if (MirelMoveNext::PlayLabel(label)) return true;
  Unsubscribe();
  Mirel::Log::Error(who + ": the label " + label + " is missing from the script; back to idle");
  return false;
}

}  // namespace MirelRules
