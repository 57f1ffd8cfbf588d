// The runner: run, step and line enumerators and the menu's step sequence.
//
// Each line enumerator counts its own position, so lines are never skipped because of a
// position left behind by another container or by an earlier pass of a loop. The script's
// CurrentIterable and CurrentIterableLine still record the innermost running container and
// the position reached in it.

#include <algorithm>
#include <vector>

#include "script/Script.h"

namespace Vellum {

namespace {

// The body picked for a menu that was just handed to the host; consumes CurrentChoiceIndex.
Script::IterableContainer* ChosenBody(Script& script, Script::VelMenu& menu) {
  if (!script.CurrentChoiceIndex) throw ScriptError("Choice not selected!");
  const std::uint32_t index = *script.CurrentChoiceIndex;
  script.CurrentChoiceIndex.reset();
  if (!menu.Contents || index >= menu.Contents->size()) throw ScriptError("Invalid choice index!");
  Script::VelChoice* choice = (*menu.Contents)[index].get();
  if (!choice) throw ScriptError("Can't wrap this line!");
  return choice;
}

// Counts one line or jump round of the running advance; fails once the advance has passed
// too many without a pause.
void CountPassed(Script& script) {
  using Container = Script::IterableContainer;
  if (++script._lines_since_pause > Container::MaxLinesPerAdvance)
    throw ScriptError(Format("More than {0} lines ran without a line to show or a menu to offer!",
                             Container::MaxLinesPerAdvance));
}

// The walk through the containers entered (branches, loop bodies, chosen choices, call and
// jump targets). They are frames of one stack inside one enumerator, so a line reaches the caller
// in one step however deep it stands, in the order a nested enumerator per container would give.
// `Step` looks at the top frame and says what comes next; the enumerator below carries it out.
class LineWalk {
 public:
  using Container = Script::IterableContainer;

  enum class Next {
    Show,     // hand `Line()` to the caller, then advance
    Offer,    // hand the menu `Line()` to the caller, then advance into the chosen body
    Advance,  // go on to the next position, entering `Nested()` first if there is one
    Restart,  // a new round of the top frame: a loop pass, or the block a jump continues in
    Leave,    // the top frame is done
  };

  LineWalk(Script& script, Container* root, int depth) : script(script) {
    frames.reserve(8);
    Push(root, depth);
  }

  bool Done() const { return frames.empty(); }
  Script::Line* Line() const { return line; }

  Next Step() {
    Frame& f = frames.back();
    bool over = !f.self->Contents || f.p >= f.self->Contents->size();
    if (!over) {
      script.CurrentIterable = f.self;
      script.CurrentIterableLine = static_cast<std::int32_t>(f.p);
      over = script.HasReturned || f.left;
    }
    return over ? RoundOver(f) : Look(f);
  }

  // After the line at the top frame's position: on to the next one, into `nested` first.
  void Advance(Container* nested) {
    if (script.HasReturned || frames.back().continue_in) return;
    Frame& f = frames.back();
    ++f.p;  // where this frame goes on once the nested container is done
    if (!nested) return;
    if (f.depth + 1 > Container::MaxNesting)
      throw ScriptError(Format("Nesting exceeds the maximum of {0} running blocks!", Container::MaxNesting));
    Push(nested, f.depth + 1);  // `f` is not used after this
  }
  void AdvanceIntoNested() { Advance(nested); }
  void Restart() { BeginRound(frames.back()); }
  void Leave() { frames.pop_back(); }

 private:
  struct Frame {
    Container* self;
    int depth;
    Script::VelBlock* book = nullptr;
    std::int32_t id = 0;
    std::size_t p = 0;  // the next position
    bool left = false;  // a jump of this round went elsewhere
    Script::VelBlock* continue_in = nullptr;
  };

  void Push(Container* self, int depth) {
    frames.push_back(Frame{self, depth});
    BeginRound(frames.back());
  }

  // One round per instance: a loop pass, or the block a jump continues in.
  void BeginRound(Frame& f) {
    CountPassed(script);
    if (script._on_reached) script._on_reached(*f.self);
    f.book = f.self->Kind() == Script::LineKind::Block ? static_cast<Script::VelBlock*>(f.self) : f.self->_parent;
    // Instance numbers are handed out in increasing order and a block's list only receives
    // numbers already handed out, so a fresh number is in no list yet: this instance leaves only
    // by a jump of its own (no scan of a list that grows with every round of a jump loop).
    f.id = script.CurrentBlockID++;
    f.left = false;
    f.continue_in = nullptr;
    f.p = 0;
    script.CurrentIterable = f.self;
    script.CurrentIterableLine = -1;
  }

  // The round is over. After a return every frame ends, each passing its next position once
  // more, as the frames below it resume.
  Next RoundOver(Frame& f) {
    if (script.HasReturned) return Next::Leave;
    if (f.continue_in) {
      f.self = f.continue_in;
      return Next::Restart;
    }
    if (f.self->Kind() == Script::LineKind::While && static_cast<Script::VelWhile*>(f.self)->Evaluate())
      return Next::Restart;
    return Next::Leave;
  }

  // The line at the top frame's position.
  Next Look(Frame& f) {
    using K = Script::LineKind;
    CountPassed(script);
    line = (*f.self->Contents)[f.p].get();
    if (line && script._on_reached) script._on_reached(*line);
    nested = nullptr;
    switch (line ? line->Kind() : K::Pass) {
      case K::Menu:
        return Next::Offer;
      case K::IfElse:
        nested = static_cast<Script::VelIfElse*>(line)->GetContent();
        return Next::Advance;
      case K::GoTo:
        Go(f, *static_cast<Script::VelGoTo*>(line));
        return Next::Advance;
      case K::Return:
        script.HasReturned = true;
        return Next::Advance;
      default:
        if (line && Script::IsIterableKind(line->Kind())) {
          nested = static_cast<Container*>(line);
          return Next::Advance;
        }
        return Next::Show;
    }
  }

  void Go(Frame& f, Script::VelGoTo& go) {
    if (!go.Target) throw ScriptError(Format("Invalid '{0}'!", go.ClassName()));
    nested = go.Target;
    if (go.IsCall) return;
    if (f.book) f.book->RegisterID(f.id);
    f.left = true;
    // Nothing of this frame runs after the target unless it is a loop, which still evaluates
    // its condition: elsewhere the target continues in place, so a story that loops by jumping
    // does not stack frames without end.
    if (f.self->Kind() != Script::LineKind::While) f.continue_in = go.Target;
  }

  Script& script;
  std::vector<Frame> frames;
  Script::Line* line = nullptr;
  Container* nested = nullptr;
};

}  // namespace

Script::RunEnumerator Script::IterableContainer::GetEnumerator(OnLineCallback on_line,
                                                               SelectChoiceCallback select_choice,
                                                               OnChoiceSelectedCallback on_choice_selected,
                                                               OnReturnCallback on_return,
                                                               OnReferenceCallback on_reference) {
  OnMenuCallback on_menu = [this, select_choice = std::move(select_choice),
                            on_choice_selected = std::move(on_choice_selected)](const Menu& menu) {
    return OnMenu(menu, select_choice, on_choice_selected);
  };
  co_yield GetEnumerator(std::move(on_line), std::move(on_menu), std::move(on_return), std::move(on_reference));
}

Script::StepEnumerator Script::IterableContainer::GetEnumerator(OnLineCallback on_line, OnMenuCallback on_menu,
                                                                OnReturnCallback on_return,
                                                                OnReferenceCallback on_reference) {
  Script& script = RequireScript();
  {
    LineEnumerator lines = GetEnumerator();
    script._lines_since_pause = 0;
    while (lines.MoveNext()) {
      Line* line = lines.Current();
      if (!line) throw ScriptError("Can't wrap this line!");
      IWrappable* wrappable = line->AsWrappable();
      if (!wrappable) continue;  // pass
      ScriptLine wrapped = wrappable->ToWrapper(script);
      if (auto* dialogue = std::get_if<DialogueLine>(&wrapped)) {
        if (!on_line) throw ScriptError("Missing OnLine callback!");
        script._lines_since_pause = 0;
        co_yield on_line(*dialogue);
      } else if (auto* menu = std::get_if<Menu>(&wrapped)) {
        if (!on_menu) throw ScriptError("Missing OnMenu callback!");
        script._lines_since_pause = 0;
        co_yield on_menu(*menu);
      } else if (auto* reference = std::get_if<Reference>(&wrapped)) {
        if (on_reference) {
          script._lines_since_pause = 0;
          co_yield on_reference(*reference);
        } else {
          if (!reference->Action) throw ScriptError(Format("Invalid '{0}'!", line->ClassName()));
          reference->Action();
        }
      }
    }
  }
  if (on_return) co_yield on_return();
}

Script::LineEnumerator Script::IterableContainer::GetEnumerator() { return EnumerateLines(0); }

Script::LineEnumerator Script::IterableContainer::EnumerateLines(int depth) {
  LineWalk walk(RequireScript(), this, depth);
  while (!walk.Done()) {
    switch (walk.Step()) {
      case LineWalk::Next::Show:
        co_yield walk.Line();
        walk.Advance(nullptr);
        break;
      case LineWalk::Next::Offer:
        co_yield walk.Line();
        walk.Advance(ChosenBody(RequireScript(), *static_cast<VelMenu*>(walk.Line())));
        break;
      case LineWalk::Next::Advance:
        walk.AdvanceIntoNested();
        break;
      case LineWalk::Next::Restart:
        walk.Restart();
        break;
      case LineWalk::Next::Leave:
        walk.Leave();
        break;
    }
  }
}

StepSequence Script::IterableContainer::OnMenu(Menu menu, SelectChoiceCallback select_choice,
                                               OnChoiceSelectedCallback on_choice_selected) {
  Script& script = RequireScript();
  script.CurrentChoiceIndex.reset();
  std::int32_t chosen = 0;
  if (!select_choice) throw ScriptError("Missing SelectChoice callback!");
  {
    Enumerator<std::optional<std::int32_t>> selection = select_choice(menu);
    while (selection.MoveNext()) {
      if (selection.Current()) {
        chosen = *selection.Current();
        break;
      }
      co_yield Step::NextFrame();
    }
  }
  auto picked = std::find_if(menu.Choices.begin(), menu.Choices.end(),
                             [chosen](const Choice& c) { return c.Index == chosen; });
  if (picked == menu.Choices.end()) throw ScriptError("Invalid choice index!");
  script.CurrentChoiceIndex = static_cast<std::uint32_t>(picked->Index);
  if (!on_choice_selected) throw ScriptError("Missing OnChoiceSelected callback!");
  co_yield Step::Run(on_choice_selected(menu, *picked));
}

}  // namespace Vellum
