// The script graph: construction, links, class names, wrapper text forms, priming and
// validation with their messages.

#include <gtest/gtest.h>

#include <functional>

#include "ErrorOf.h"
#include "test_iteration_story.h"

namespace Vellum::story {
namespace {

using test_util::ErrorOf;

TEST(Model, ScriptStartsEmptyAndUnprimed) {
  Script s;
  EXPECT_TRUE(s.Blocks.empty());
  EXPECT_EQ(s.StartingLabel, "start");
  EXPECT_EQ(s.CurrentBlockID, 0);
  EXPECT_FALSE(s.IsPrimed());
  EXPECT_FALSE(s.HasReturned);
  EXPECT_FALSE(s.CurrentChoiceIndex.has_value());
  EXPECT_EQ(s.CurrentIterable, nullptr);
  ASSERT_NE(s.GetTextManager(), nullptr);
  // This check must come before the first GetLogger call, which creates the logger.
  EXPECT_EQ(s._logger, nullptr) << "the logger is made on first use";
  EXPECT_TRUE(s.GetLogger().Enabled);
  EXPECT_EQ(s.GetLogger().Name, "Logger");

  auto tm = std::make_shared<TextManager>();
  Script with(tm);
  // Comparing pointers shows that the script shares the given manager and does not copy it.
  EXPECT_EQ(with.GetTextManager(), tm.get());
}

TEST(Model, ConstructorsSetTheirFields) {
  S::VelBlock top("start");
  EXPECT_EQ(top.Label, "start");
  EXPECT_TRUE(top.Contents.has_value());
  EXPECT_TRUE(top.FromInstanceIDs.empty());
  // The position starts before index 0, so a fresh block points at none of its lines.
  EXPECT_EQ(top._current_index, -1);

  S::Conditional::Else otherwise(&top);
  // An Else carries the tag "True" and is bound like other conditions, so priming fails when the
  // condition table has no such entry.
  EXPECT_EQ(otherwise.Tag, "True");
  EXPECT_EQ(otherwise.Parent(), &top);

  // On this class Label is the choice's name and Tag its condition. The Choice wrapper differs:
  // there Tag carries the name.
  S::VelChoice::VelNamedChoice named("who", "hash", &top, true, "cond");
  EXPECT_EQ(named.Label, "who");
  EXPECT_EQ(named.TextHash, "hash");
  EXPECT_EQ(named.Tag, "cond");
  EXPECT_TRUE(named.ToInterpolate);
  EXPECT_EQ(named.Parent(), &top);

  S::VelDialogueLine line("start", "h", "eileen", true);
  EXPECT_EQ(line.ParentLabel, "start");
  EXPECT_EQ(line.TextHash, "h");
  EXPECT_EQ(line.Tag, "eileen");
  EXPECT_TRUE(line.ToInterpolate);

  S::VelMenu menu(&top, 5);
  EXPECT_EQ(menu.Duration, 5);
  EXPECT_TRUE(menu.Contents.has_value() && menu.Contents->empty());
  S::VelGoTo go("sub", true);
  EXPECT_EQ(go._target, "sub");
  EXPECT_TRUE(go.IsCall);
  // The constructor stores just the label text. The pointer stays null until priming resolves it,
  // and validation rejects the line before that.
  EXPECT_EQ(go.Target, nullptr);
  S::VelFunction fn("setSize", {std::string("a"), 1, 2});
  EXPECT_EQ(fn.Tag, "setSize");
  EXPECT_EQ(fn._argv.size(), 3u);

  // Defaults: loops, branches, blocks and choices start with an empty list; chains and menus
  // made without arguments have none.
  EXPECT_TRUE(S::VelWhile().Contents.has_value());
  EXPECT_TRUE(S::Conditional().Contents.has_value());
  EXPECT_TRUE(S::VelChoice::VelAnonymousChoice().Contents.has_value());
  EXPECT_FALSE(S::VelIfElse().Contents.has_value());
  EXPECT_FALSE(S::VelMenu().Contents.has_value());
  EXPECT_EQ(S::VelWhile().Iterations, 0u);
}

TEST(Model, EveryClassHasAStableName) {
  S::VelBlock b;
  // Nested classes report the last part of their name alone, so VelChoice::VelNamedChoice answers
  // "VelNamedChoice". The validation messages tested further down quote these same names.
  const std::pair<std::unique_ptr<S::Line>, const char*> lines[] = {
      {std::make_unique<S::VelBlock>(), "VelBlock"},
      {std::make_unique<S::Conditional>(), "Conditional"},
      {std::make_unique<S::Conditional::If>(), "If"},
      {std::make_unique<S::Conditional::ElseIf>(), "ElseIf"},
      {std::make_unique<S::Conditional::Else>(), "Else"},
      {std::make_unique<S::VelIfElse>(), "VelIfElse"},
      {std::make_unique<S::VelWhile>(), "VelWhile"},
      {std::make_unique<S::VelChoice::VelNamedChoice>(), "VelNamedChoice"},
      {std::make_unique<S::VelChoice::VelAnonymousChoice>(), "VelAnonymousChoice"},
      {std::make_unique<S::VelMenu>(), "VelMenu"},
      {std::make_unique<S::VelDialogueLine>(), "VelDialogueLine"},
      {std::make_unique<S::VelDefine>(), "VelDefine"},
      {std::make_unique<S::VelGoTo>(), "VelGoTo"},
      {std::make_unique<S::VelReference>(), "VelReference"},
      {std::make_unique<S::VelFunction>(), "VelFunction"},
      {std::make_unique<S::VelPass>(), "VelPass"},
      {std::make_unique<S::VelReturn>(), "VelReturn"},
  };
  for (const auto& [line, name] : lines) {
    EXPECT_STREQ(line->ClassName(), name);
    EXPECT_EQ(line->ToString(), name);
  }
}

TEST(Model, ParentIsSetOnceAndCarriesTheScript) {
  Script script;
  // AddBlock takes ownership, links the block to the script and returns a reference to the stored
  // block, the same object that GetLabel finds.
  S::VelBlock& top = script.AddBlock(std::make_unique<S::VelBlock>("start"));
  EXPECT_EQ(top.GetScript(), &script);
  EXPECT_EQ(&script.GetLabel("start"), &top);

  S::VelWhile loop("c", &top);
  EXPECT_EQ(loop.GetScript(), &script) << "derived from the parent";
  // Even passing the parent it already has is refused: the rule is that the link is set once,
  // whatever the value.
  EXPECT_EQ(ErrorOf([&] { loop.SetParent(&top); }), "The Parent of a SubBlock cannot be changed!");
  EXPECT_EQ(ErrorOf([&] { loop.SetScript(&script); }), "Script is already derived from parent!");

  // A default-constructed line has no parent yet, so its one SetParent call is still allowed.
  S::VelWhile orphan;
  orphan.SetParent(&top);
  EXPECT_EQ(orphan.Parent(), &top);
  EXPECT_EQ(ErrorOf([&] { script.GetLabel("elsewhere"); }), "Invalid label!");
}

TEST(Model, WrapperTextForms) {
  const std::pair<std::string, std::string> cases[] = {
      {DialogueLine("Hello.", "eileen").ToString(), "eileen: Hello."},
      {DialogueLine("Hello.").ToString(), "<Anonymous>: Hello."},
      {Choice(0, "Go", true, "who").ToString(), "who: Go"},
      {Choice(3, "Go", false).ToString(), "Go"},
      {Menu({Choice(0, "A", true), Choice(1, "B", true)}).ToString(), "MENU: [0] A, [1] B"},
      {Menu({Choice(0, "A", true, "x")}).ToString(), "MENU: [0] x: A"},
      {Menu().ToString(), "MENU: "},
      {Reference("wave", {}).ToString(), "REFERENCE: wave"},
  };
  // A dialogue line without a speaker shows "<Anonymous>", while a choice without a name shows its
  // bare text. A choice leaves out its index and its truth value; the index appears when a Menu
  // lists it.
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(Model, DialogueAndChoiceTextsComeFromTheTopLevelBlock) {
  Story s;
  s.script->GetTextManager()->TryAddDefinition("name", "Mina");
  s.Cond("yes", true);
  auto& start = s.Label("start");
  auto& branch = s.If(s.IfElse(start), "yes");
  EXPECT_EQ(branch.Parent(), &start) << "a nested branch's parent is the top-level block";
  auto& line = s.Say(branch, "Hi [name]!", "guide");
  // Texts are stored per label, so a line inside a branch must record the label of its top-level
  // block for its hash to be found.
  EXPECT_EQ(line.ParentLabel, "start");
  // In the C++ literal the doubled backslash is a single one, the escape that keeps [sic] from
  // being read as a variable. Delivery drops it and shows the plain bracket.
  auto& choice = s.Choice(s.Menu(branch), "Ask [name] \\[sic]");
  s.Say(choice, "asked");
  ASSERT_TRUE(s.Ready());
  EXPECT_EQ(std::get<DialogueLine>(line.ToWrapper(*s.script)).ToString(), "guide: Hi Mina!");
  EXPECT_EQ(choice.ToWrapper(*s.script, 4).Text, "Ask Mina [sic]");
  // The index comes from the caller, as the 4 passed here shows; the choice does not work out its
  // own position.
  EXPECT_EQ(choice.ToWrapper(*s.script, 4).Index, 4);
}

TEST(Model, PrimingBindsNamesAndCountsMenus) {
  Story s;
  s.Act("wave");
  s.Cond("c", true);
  auto& start = s.Label("start");
  s.Do(start, "wave");
  s.Say(s.Choice(s.Menu(start), "A"), "a");
  s.Say(s.While(s.Label("other"), "c"), "x");
  s.Say(s.Choice(s.Menu(s.script->GetLabel("other")), "B"), "b");
  s.script->Prime();
  EXPECT_TRUE(s.script->IsPrimed());
  // There is one menu in each of two blocks, so the count runs over the whole script and not per
  // block.
  EXPECT_EQ(s.script->NumberOfMenus, 2);
  auto* ref = static_cast<S::VelReference*>((*start.Contents)[0].get());
  // The conversion to bool asks whether a callable has been bound to the reference, without
  // running it.
  EXPECT_TRUE(static_cast<bool>(ref->_action));
  s.script->Prime();
  EXPECT_EQ(s.script->NumberOfMenus, 2) << "counted afresh by each priming";
  EXPECT_NO_THROW(s.script->Validate());
}

// For these failures Prime does not throw: it logs and leaves IsPrimed false. A caller has to test
// the flag, since a normal return does not mean that the names were found.
TEST(Model, AMissingNameOrLabelLeavesTheScriptUnprimed) {
  struct Case {
    const char* name;
    void (*build)(Story&);
    Lines log;
  };
  const Case cases[] = {
      {"if without its condition",
       [](Story& s) { s.Say(s.If(s.IfElse(s.Label("start")), "ghost"), "x"); },
       {"[Logger] Tag not found: 'ghost'"}},
      {"jump to a missing label",
       [](Story& s) { s.Jump(s.Label("start"), "nowhere"); },
       {"[Logger] The given key 'nowhere' was not present in the dictionary."}},
      {"else without a True condition",
       [](Story& s) {
         // The entry is removed so that the Else branch alone has an unknown tag; "a" is
         // registered and binds normally.
         s.conditions->erase("True");
         s.Cond("a", false);
         auto& chain = s.IfElse(s.Label("start"));
         s.Say(s.If(chain, "a"), "x");
         s.Say(s.Else(chain), "y");
       },
       {"[Logger] Tag not found: 'True'"}},
      {"action", [](Story& s) { s.Do(s.Label("start"), "nope"); }, {"[Logger] Tag not found: 'nope'"}},
  };
  for (const Case& c : cases) {
    Story s;
    c.build(s);
    s.script->Prime();
    EXPECT_FALSE(s.script->IsPrimed()) << c.name;
    // The lookup logs the missing tag; priming logs the error's message.
    ASSERT_FALSE(s.log.empty()) << c.name;
    // The expected lines are searched for instead of comparing the whole log, because other
    // messages may stand beside them.
    for (const std::string& expected : c.log)
      EXPECT_NE(std::find(s.log.begin(), s.log.end(), expected), s.log.end()) << c.name << ": " << expected;
    // The refusal comes from the call itself, before a first step is asked for, which is why empty
    // callbacks are enough here.
    EXPECT_EQ(ErrorOf([&] { s.script->GetLabelEnumerator("start", {}, {}, {}); }),
              "Can't iterate if the script is not primed!")
        << c.name;
  }
}

TEST(Model, PrimingStopsAtTheFirstBlockWithAMissingName) {
  Story s;
  // "late" is registered and could be bound, so finding it unbound below proves that priming ended
  // at "first" and did not merely skip one line.
  s.Act("late");
  s.Do(s.Label("first"), "ghost");
  s.Do(s.Label("second"), "late");
  s.script->Prime();
  EXPECT_FALSE(s.script->IsPrimed());
  auto* ref = static_cast<S::VelReference*>((*s.script->GetLabel("second").Contents)[0].get());
  EXPECT_FALSE(static_cast<bool>(ref->_action)) << "blocks after the failing one are not primed";
}

TEST(Model, MissingContentsFailPrimingLoudly) {
  Story s;
  auto& start = s.Label("start");
  // An unset list is not the same as an empty one. Here Prime logs the error and also throws it,
  // whereas an empty list gets through priming and is left for Validate to reject.
  start.Contents.reset();
  EXPECT_TRUE(start.IsEmpty());
  EXPECT_EQ(ErrorOf([&] { s.script->Prime(); }), "Null contents!");
  EXPECT_EQ(s.log, (Lines{"[Logger] Null contents!"}));
  EXPECT_FALSE(s.script->IsPrimed());
  start.InitializeContainer();
  EXPECT_TRUE(start.Contents.has_value());
  // IsEmpty is true both for an unset list and for one without entries, so it cannot tell the two
  // apart; Contents.has_value() can.
  EXPECT_TRUE(start.IsEmpty());
}

TEST(Model, ValidationMessages) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to a plain function pointer and
    // take the story as their argument.
    void (*build)(Story&);
    const char* message;
  };
  const Case cases[] = {
      {"empty block", [](Story& s) { s.Label("start"); }, "Empty container 'VelBlock'!"},
      {"menu without choices", [](Story& s) { s.Menu(s.Label("start")); }, "Empty container 'VelMenu'!"},
      {"empty choice body", [](Story& s) { s.Choice(s.Menu(s.Label("start")), "A"); },
       "Empty container 'VelAnonymousChoice'!"},
      {"empty loop body",
       [](Story& s) {
         // The condition must be known, or priming would stop at the missing tag and Validate
         // would not get to report the empty body.
         s.Cond("c", false);
         s.While(s.Label("start"), "c");
       },
       "Empty container 'VelWhile'!"},
      {"block without a label",
       [](Story& s) { s.Say(s.Label(""), "x"); },
       "Invalid 'VelBlock'!"},
      {"dialogue line without a hash",
       [](Story& s) { s.Label("start").Add(std::make_unique<S::VelDialogueLine>("start", "", "", false)); },
       "Invalid 'VelDialogueLine'!"},
      {"reference without a name",
       [](Story& s) { s.Do(s.Label("start"), ""); },
       "Invalid 'VelReference'!"},
      {"definition without a value",
       [](Story& s) { s.Label("start").Add(std::make_unique<S::VelDefine>("k", "", false)); },
       "Invalid 'VelDefine'!"},
      {"choice without a hash",
       [](Story& s) {
         auto& start = s.Label("start");
         auto& menu = s.Menu(start);
         auto* c = menu.Add(std::make_unique<S::VelChoice::VelAnonymousChoice>("", &start, false, ""));
         // The body is filled so that the empty hash is the only fault; an empty body would be an
         // error of its own.
         s.Say(*c, "body");
       },
       "Invalid 'VelAnonymousChoice'!"},
      {"named choice without a name",
       [](Story& s) {
         auto& start = s.Label("start");
         auto& menu = s.Menu(start);
         // The hash is present this time, so the message can come only from the empty name.
         auto* c = menu.Add(std::make_unique<S::VelChoice::VelNamedChoice>("", "h", &start, false, ""));
         s.Say(*c, "body");
       },
       "Invalid 'VelNamedChoice'!"},
      {"missing line", [](Story& s) { s.Label("start").Contents->push_back(nullptr); }, "Invalid 'Null'!"},
  };
  for (const Case& c : cases) {
    Story s;
    c.build(s);
    s.script->Prime();
    // Each case must get through priming first: Prime binds names and labels, while Validate
    // checks that lines are complete. Even a null line passes the former and is reported by the
    // latter.
    ASSERT_TRUE(s.script->IsPrimed()) << c.name;
    EXPECT_EQ(ErrorOf([&] { s.script->Validate(); }), c.message) << c.name;
  }
}

TEST(Model, UnresolvedAndUnboundLinesAreInvalid) {
  Story s;
  auto& start = s.Label("start");
  // The block jumps to itself, so the target label exists and the error before priming can only
  // mean that it has not been resolved yet.
  s.Jump(start, "start");
  EXPECT_EQ(ErrorOf([&] { s.script->Validate(); }), "Invalid 'VelGoTo'!") << "before priming";
  s.script->Prime();
  EXPECT_NO_THROW(s.script->Validate());

  // This branch is given a parent but is not added to the parent's Contents. Priming therefore
  // does not reach it, and its condition stays unbound.
  S::Conditional::If branch("cond", &start);
  s.Say(branch, "x");
  EXPECT_EQ(ErrorOf([&] { branch.Validate(); }), "Invalid 'If'!");
  EXPECT_EQ(s.log.back(), "[Logger] cond") << "the unbound tag is logged first";
}

TEST(Model, AddBlockReplacesASameLabelAndKeepsOrder) {
  Script script;
  script.AddBlock(std::make_unique<S::VelBlock>("b"));
  script.AddBlock(std::make_unique<S::VelBlock>("a"));
  S::VelBlock& again = script.AddBlock(std::make_unique<S::VelBlock>("b"));
  std::vector<std::string> order;
  for (const auto& [label, block] : script.Blocks) order.push_back(label);
  // Adding "b" again swaps the block but keeps the label in its first slot, so the order is still
  // b, a. Blocks relies on insertion order, not on sorting.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(&script.GetLabel("b"), &again);
  // A null block is refused at once, with the same text that Validate uses for a null line.
  EXPECT_EQ(ErrorOf([&] { script.AddBlock(nullptr); }), "Invalid 'Null'!");
}

}  // namespace
}  // namespace Vellum::story
