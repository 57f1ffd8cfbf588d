#pragma once
// A small in-memory story kit for the runner's tests: builds blocks and lines with their texts,
// registers bindings that write to the transcript, and plays a label the way the story driver
// does (OnChoiceSelected advances the step enumerator), recording what the host sees:
//   "tag: text" / "<Anonymous>: text" for dialogue lines, "MENU: [0] A, ..." for menus,
//   "name()" for bound actions, "RETURN" for the end step.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/Logger.h"
#include "script/Script.h"
#include "script/TextManager.h"

namespace Vellum::story {

using S = Script;

class Story {
 public:
  std::unique_ptr<Script> script = std::make_unique<Script>();
  std::shared_ptr<ConditionMap> conditions = std::make_shared<ConditionMap>();
  std::shared_ptr<ActionMap> actions = std::make_shared<ActionMap>();
  std::shared_ptr<FunctionMap> functions = std::make_shared<FunctionMap>();
  std::vector<std::string> transcript;
  std::vector<std::string> log;              // the script logger's messages
  std::deque<std::optional<int>> picks;      // answers of SelectChoice, in order
  int waits_before_pick = 0;                 // empty values SelectChoice yields first
  Script::StepEnumerator steps;

  Story() {
    script->SetConditions(conditions);
    script->SetActions(actions);
    script->SetFunctions(functions);
    script->_logger = std::make_unique<Logger>("Logger", [this](const std::string& m) { log.push_back(m); }, true);
    (*conditions)["True"] = [] { return true; };
  }

  // ---- bindings ----
  void Act(const std::string& name) {
    (*actions)[name] = [this, name] { transcript.push_back(name + "()"); };
  }
  void Cond(const std::string& name, bool value) {
    (*conditions)[name] = [value] { return value; };
  }
  /// A condition that answers true `times` times, then false.
  void CondTimes(const std::string& name, int times) {
    auto left = std::make_shared<int>(times);
    (*conditions)[name] = [left] { return (*left)-- > 0; };
  }

  // ---- building ----
  S::VelBlock& Label(const std::string& name) { return script->AddBlock(std::make_unique<S::VelBlock>(name)); }

  static S::VelBlock* Top(S::IterableContainer& c) {
    return c.Kind() == S::LineKind::Block ? static_cast<S::VelBlock*>(&c) : c.Parent();
  }

  S::VelDialogueLine& Say(S::IterableContainer& c, const std::string& text, const std::string& tag = {}) {
    const std::string& label = Top(c)->Label;
    std::string hash = script->GetTextManager()->AddText(label, text);
    auto* line = c.Add(std::make_unique<S::VelDialogueLine>(label, hash, tag, TextManager::IsToInterpolate(text)));
    return static_cast<S::VelDialogueLine&>(*line);
  }
  /// `n` numbered lines "prefix 1" ... "prefix n".
  void SayMany(S::IterableContainer& c, const std::string& prefix, int n) {
    for (int i = 1; i <= n; ++i) Say(c, prefix + " " + std::to_string(i));
  }
  void Do(S::IterableContainer& c, const std::string& name) { c.Add(std::make_unique<S::VelReference>(name)); }
  void Call(S::IterableContainer& c, const std::string& name, std::vector<Literal> argv) {
    c.Add(std::make_unique<S::VelFunction>(name, std::move(argv)));
  }
  void Jump(S::IterableContainer& c, const std::string& label) { c.Add(std::make_unique<S::VelGoTo>(label, false)); }
  void CallLabel(S::IterableContainer& c, const std::string& label) {
    c.Add(std::make_unique<S::VelGoTo>(label, true));
  }
  void Return(S::IterableContainer& c) { c.Add(std::make_unique<S::VelReturn>()); }
  void Pass(S::IterableContainer& c) { c.Add(std::make_unique<S::VelPass>()); }

  S::VelIfElse& IfElse(S::IterableContainer& c) {
    return static_cast<S::VelIfElse&>(*c.Add(std::make_unique<S::VelIfElse>(Top(c))));
  }
  S::Conditional& If(S::VelIfElse& chain, const std::string& tag) {
    chain.AddCondition(std::make_unique<S::Conditional::If>(tag, chain.Parent()));
    return *chain.Contents->back();
  }
  S::Conditional& ElseIf(S::VelIfElse& chain, const std::string& tag) {
    chain.AddCondition(std::make_unique<S::Conditional::ElseIf>(tag, chain.Parent()));
    return *chain.Contents->back();
  }
  S::Conditional& Else(S::VelIfElse& chain) {
    chain.AddCondition(std::make_unique<S::Conditional::Else>(chain.Parent()));
    return *chain.Contents->back();
  }
  S::VelWhile& While(S::IterableContainer& c, const std::string& tag) {
    return static_cast<S::VelWhile&>(*c.Add(std::make_unique<S::VelWhile>(tag, Top(c))));
  }
  S::VelMenu& Menu(S::IterableContainer& c) {
    return static_cast<S::VelMenu&>(*c.Add(std::make_unique<S::VelMenu>(Top(c), std::nullopt)));
  }
  /// A choice with its text filed under the menu's block; named when `name` is given.
  S::VelChoice& Choice(S::VelMenu& menu, const std::string& text, const std::string& condition = {},
                       const std::string& name = {}) {
    const std::string& label = menu.Parent()->Label;
    std::string hash = script->GetTextManager()->AddText(label, text);
    const bool interpolate = TextManager::IsToInterpolate(text);
    std::unique_ptr<S::VelChoice> choice;
    if (name.empty())
      choice = std::make_unique<S::VelChoice::VelAnonymousChoice>(hash, menu.Parent(), interpolate, condition);
    else
      choice = std::make_unique<S::VelChoice::VelNamedChoice>(name, hash, menu.Parent(), interpolate, condition);
    return *menu.Add(std::move(choice));
  }

  // ---- running ----
  /// Primes and validates; fails the calling test through the return value when priming fails.
  bool Ready() {
    script->Prime();
    if (!script->IsPrimed()) return false;
    script->Validate();
    return true;
  }

  /// Starts a run of `label` (run enumerator advanced once, as the driver does).
  void Start(const std::string& label, bool with_return = true, bool with_reference = false) {
    Script::OnReturnCallback on_return;
    if (with_return) on_return = [this] { transcript.push_back("RETURN"); return StepSequence{}; };
    Script::OnReferenceCallback on_reference;
    if (with_reference)
      on_reference = [this](const Reference& r) { transcript.push_back(r.ToString()); return StepSequence{}; };
    auto run = script->GetLabelEnumerator(
        label, [this](const DialogueLine& l) { transcript.push_back(l.ToString()); return StepSequence{}; },
        [this](const Vellum::Menu& m) {
          transcript.push_back(m.ToString());
          std::optional<int> pick;
          if (!picks.empty()) {
            pick = picks.front();
            picks.pop_front();
          }
          return Select(pick, waits_before_pick);
        },
        [this](const Vellum::Menu&, const Vellum::Choice&) { return AfterChoice(this); }, on_return, on_reference);
    run_ = std::move(run);
    run_.MoveNext();
    steps = std::move(run_.Current());
  }

  /// One advance of the step enumerator; the step it yields is run to its end at once.
  /// Returns whether a step was yielded.
  bool MoveNext() {
    if (!steps.MoveNext()) return false;
    StepSequence step = std::move(steps.Current());
    frames += RunToEnd(step);
    return true;
  }

  /// Plays `label` from the start, tapping until the run ends; returns the transcript.
  std::vector<std::string> Play(const std::string& label, bool with_return = true) {
    Start(label, with_return);
    for (int taps = 0; !steps.HasEnded() && taps < 100000; ++taps) MoveNext();
    return transcript;
  }

  int frames = 0;  // NextFrame/Wait steps met while running step sequences

 private:
  static Enumerator<std::optional<std::int32_t>> Select(std::optional<int> pick, int waits) {
    for (int i = 0; i < waits; ++i) co_yield std::optional<std::int32_t>{};
    if (pick) co_yield std::optional<std::int32_t>(*pick);
  }
  static StepSequence AfterChoice(Story* story) {
    story->MoveNext();
    co_yield Step::NextFrame();
  }
  static int RunToEnd(StepSequence& sequence) {
    int frames = 0;
    while (sequence.MoveNext()) {
      Step& step = sequence.Current();
      if (step.kind == Step::Kind::Nested)
        frames += RunToEnd(step.nested);
      else
        ++frames;
    }
    return frames;
  }

  Script::RunEnumerator run_;
};

using Lines = std::vector<std::string>;

}  // namespace Vellum::story
