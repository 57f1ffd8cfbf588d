/*
 * Builds menu records whose choices carry their text and whether they are offered. Priming binds
 * the conditions; wrapping then calls them and looks up the text, so each record reflects the
 * state at that moment.
 */
#include "script/VelMenu.h"

#include "script/TextManager.h"

namespace Vellum {

bool Script::VelChoice::IsTrue() const { return _condition ? _condition() : true; }

// IsTrue treats an unbound condition as true, so without this check a choice whose named condition
// was not found would be offered.
bool Script::VelChoice::IsValid() { return !TextHash.empty() && (Tag.empty() || static_cast<bool>(_condition)); }

void Script::VelChoice::Prime() {
  Script& script = RequireScript();
  const Condition* condition = script.GetCondition(Tag);
  _condition = condition ? *condition : Condition{};
  if (condition && script.WantsTraces()) script.Log(Format("Condition '{0}' bound", Tag));
  IterableContainer::Prime();
}

std::string Script::VelChoice::GetInterpolatedText(Script& script) {
  TextManager* texts = script.GetTextManager();
  if (!texts) throw ScriptError("The script has no text table!");
  static const std::string kNoLabel;
  // The static empty string lets the reference bind without a copy when the choice has no parent.
  const std::string& label = _parent ? _parent->Label : kNoLabel;
  return texts->GetAnyText(texts->GetRawText(label, TextHash), ToInterpolate);
}

bool Script::VelChoice::VelNamedChoice::IsValid() { return VelChoice::IsValid() && !Label.empty(); }

Choice Script::VelChoice::VelNamedChoice::ToWrapper(Script& script, std::int32_t index) {
  return Choice(index, GetInterpolatedText(script), IsTrue(), Label);
}

Choice Script::VelChoice::VelAnonymousChoice::ToWrapper(Script& script, std::int32_t index) {
  return Choice(index, GetInterpolatedText(script), IsTrue());
}

void Script::VelMenu::Prime() {
  RequireScript().NumberOfMenus += 1;
  PickableContainer<VelChoice>::Prime();
}

ScriptLine Script::VelMenu::ToWrapper(Script& script) {
  std::vector<Choice> choices;
  if (Contents) {
    choices.reserve(Contents->size());
    for (std::size_t i = 0; i < Contents->size(); ++i) {
      VelChoice* choice = (*Contents)[i].get();
      if (!choice) throw ScriptError("Can't wrap this line!");
      // Hidden choices keep their place: if the first is false, the second still gets index 1.
      choices.push_back(choice->ToWrapper(script, static_cast<std::int32_t>(i)));
    }
  }
  return Menu(std::move(choices));
}

}  // namespace Vellum
