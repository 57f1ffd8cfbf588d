/*
 * Constructs the records given to the host, filters a menu's choices by IsTrue, and renders each
 * record as text.
 */
#include "script/Wrappers.h"

#include <algorithm>

#include "script/Format.h"

namespace Vellum {

DialogueLine::DialogueLine(std::string text, std::string tag) : Tag(std::move(tag)), Text(std::move(text)) {}

std::string DialogueLine::ToString() const { return (Tag.empty() ? std::string("<Anonymous>") : Tag) + ": " + Text; }

Choice::Choice(std::int32_t index, std::string text, bool is_true, std::string tag)
    : Index(index), Tag(std::move(tag)), Text(std::move(text)), IsTrue(is_true) {}

std::string Choice::ToString() const { return Tag.empty() ? Text : Tag + ": " + Text; }

Menu::Menu(std::vector<Choice> choices) : Choices(std::move(choices)) {}

std::int32_t Menu::TrueCount() const {
  return static_cast<std::int32_t>(std::count_if(Choices.begin(), Choices.end(), [](const Choice& c) { return c.IsTrue; }));
}

std::vector<Choice> Menu::TrueChoices() const {
  // Copies keep their Index, so with choice 0 hidden, the first entry here has Index 1; its
  // position in this list does not identify the choice.
  std::vector<Choice> offered;
  std::copy_if(Choices.begin(), Choices.end(), std::back_inserter(offered), [](const Choice& c) { return c.IsTrue; });
  return offered;
}

std::string Menu::ToString() const {
  std::string joined;
  for (std::size_t i = 0; i < Choices.size(); ++i) {
    if (i) joined += ", ";
    // Prints the list position rather than the stored Index, and includes choices that are not
    // offered.
    joined += Format("[{0}] {1}", i, Choices[i].ToString());
  }
  return Format("{0}: {1}", "MENU", joined);
}

// The parameter type is qualified because the member named Action hides the type inside this
// class.
Reference::Reference(std::string tag, Vellum::Action action) : Tag(std::move(tag)), Action(std::move(action)) {}

std::string Reference::ToString() const { return "REFERENCE: " + Tag; }

}  // namespace Vellum
