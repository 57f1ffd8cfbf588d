/*
 * Keeps the table of labelled blocks and decides when it may be run. Blocks enter through
 * AddBlock, Prime then prepares them in table order and raises _is_primed, and GetAnyEnumerator
 * refuses to hand out a run until that flag is set. Binding lookups and error reports share one
 * logger, created on first use.
 */
#include "script/Script.h"

#include "script/Logger.h"
#include "script/TextManager.h"
#include "script/Utils.h"

namespace Vellum {

Script::Script() : _text_manager(std::make_shared<TextManager>()) {}

// Delegation first builds a default text table, which `tm` then replaces; a null `tm` leaves the
// script without one.
Script::Script(std::shared_ptr<TextManager> tm) : Script() { _text_manager = std::move(tm); }

Script::~Script() {
  // The graph first, so that its chunks learn of its release at once (see LineArena).
  Blocks.clear();
  LineArena::FlushReleases();
}

Script::VelBlock& Script::GetLabel(const std::string& label) const {
  const std::unique_ptr<VelBlock>* block = Blocks.Find(label);
  // A label stored with a null block counts as missing too.
  if (!block || !*block) throw ScriptError("Invalid label!");
  return **block;
}

Script::VelBlock& Script::AddBlock(std::unique_ptr<VelBlock> block) {
  if (!block) throw ScriptError(Format("Invalid '{0}'!", Logger::NULL_TEXT));
  block->SetScript(this);
  // The key is copied out before the move, since `block` may already be empty when another
  // argument of the same call is evaluated.
  std::string label = block->Label;
  return *Blocks.Set(label, std::move(block));
}

namespace {

// An absent map holds nothing: a non-empty key is then missing like any other.
template <typename Map>
const typename Map::mapped_type* Lookup(const std::string& key, const std::shared_ptr<Map>& map,
                                        const Logger& logger) {
  // An empty key means no binding, so it returns before anything can be logged or raised.
  if (key.empty()) return nullptr;
  if (!map) return Utils::GetFromDictionary(key, Map{}, &logger);
  return Utils::GetFromDictionary(key, *map, &logger);
}

}  // namespace

const Condition* Script::GetCondition(const std::string& key) const { return Lookup(key, _conditions, GetLogger()); }

const Action* Script::GetAction(const std::string& key) const { return Lookup(key, _actions, GetLogger()); }

const Function* Script::GetFunction(const std::string& key) const { return Lookup(key, _functions, GetLogger()); }

void Script::Prime() {
  // Lowered first, so that an early return or an escaping exception leaves the script unprimed.
  _is_primed = false;
  NumberOfMenus = 0;
  for (auto& [label, block] : Blocks) {
    if (!block) continue;
    try {
      block->Prime();
    } catch (const KeyNotFoundError& e) {
      Log(e.what());
      // The first missing name ends the pass: if the second of three blocks fails, the first stays
      // primed and the third is not reached.
      return;
    }
  }
  _is_primed = true;
}

void Script::Validate() {
  for (auto& [label, block] : Blocks) {
    // Prime skips a null block, whereas here it is an error.
    if (!block) throw ScriptError(Format("Invalid '{0}'!", Logger::NULL_TEXT));
    block->Validate();
  }
}

Script::RunEnumerator Script::GetLabelEnumerator(const std::string& label, OnLineCallback on_line,
                                                 SelectChoiceCallback select_choice,
                                                 OnChoiceSelectedCallback on_choice_selected,
                                                 OnReturnCallback on_return, OnReferenceCallback on_reference) {
  // The label is resolved before the primed check, so an unknown label on an unprimed script
  // reports "Invalid label!".
  return GetAnyEnumerator(GetLabel(label), std::move(on_line), std::move(select_choice),
                          std::move(on_choice_selected), std::move(on_return), std::move(on_reference));
}

Script::RunEnumerator Script::GetAnyEnumerator(IterableContainer& container, OnLineCallback on_line,
                                               SelectChoiceCallback select_choice,
                                               OnChoiceSelectedCallback on_choice_selected,
                                               OnReturnCallback on_return, OnReferenceCallback on_reference) {
  if (!_is_primed) throw ScriptError("Can't iterate if the script is not primed!");
  return container.GetEnumerator(std::move(on_line), std::move(select_choice), std::move(on_choice_selected),
                                 std::move(on_return), std::move(on_reference));
}

Logger& Script::GetLogger() const {
  if (!_logger) _logger = std::make_unique<Logger>(true);
  return *_logger;
}

void Script::Log(std::string_view message) const { GetLogger().Log(message, true); }

bool Script::WantsTraces() const { return GetLogger().WantsTraces(); }

}  // namespace Vellum
