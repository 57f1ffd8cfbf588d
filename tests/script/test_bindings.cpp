// Host bindings: lookups, deduced function signatures, the argument checks of function lines
// and how function lines run.

#include <gtest/gtest.h>

#include <functional>

#include "script/Utils.h"
#include "ErrorOf.h"
#include "test_iteration_story.h"

namespace Vellum::story {
namespace {

using test_util::ErrorOf;

TEST(Bindings, FunctionsDeduceTheirParameterTypes) {
  using T = std::vector<ArgType>;
  // References and const are ignored when the types are deduced, so a const string reference
  // counts as a String.
  EXPECT_EQ(Function::From([](Script&, const std::string&, std::int32_t) {}).ArgumentTypes(),
            (T{ArgType::Script, ArgType::String, ArgType::Int32}));
  // A string_view and an owned string map to the same argument type.
  EXPECT_EQ(Function::From([](bool, float, double, std::string_view, std::string) {}).ArgumentTypes(),
            (T{ArgType::Bool, ArgType::Single, ArgType::Double, ArgType::String, ArgType::String}));
  // The unary plus turns the lambda into a plain function pointer, which From() must accept too. A
  // Script pointer counts as the script context just as a reference does.
  EXPECT_EQ(Function::From(+[](Script*, bool) {}).ArgumentTypes(), (T{ArgType::Script, ArgType::Bool}));
  EXPECT_TRUE(Function::From([](Script&, bool) {}).HasContext());
  EXPECT_FALSE(Function::From([](bool) {}).HasContext());
  EXPECT_FALSE(static_cast<bool>(Function()));
}

TEST(Bindings, TypeNames) {
  // These names appear in the validation messages, so "Boolean" and "Single" are expected there
  // instead of bool and float.
  const std::pair<ArgType, const char*> names[] = {{ArgType::String, "String"}, {ArgType::Bool, "Boolean"},
                                                   {ArgType::Int32, "Int32"},   {ArgType::Single, "Single"},
                                                   {ArgType::Double, "Double"}, {ArgType::Script, "Script"}};
  for (const auto& [type, name] : names) EXPECT_EQ(ArgTypeName(type), name);
  EXPECT_EQ(LiteralType(Literal(1.0f)), ArgType::Single);
  EXPECT_EQ(LiteralType(Literal(std::string("x"))), ArgType::String);
}

// A function line validated against the function bound under its name.
struct LineCase {
  const char* name;
  Function function;
  std::vector<Literal> argv;
  const char* message;  // ValidationErrorMessage(): "" when the line is valid
};

TEST(Bindings, FunctionLinesAreCheckedAgainstTheirFunction) {
  // Numbers are not converted: a double parameter rejects both 1 and 1.0f. A leading Script is
  // supplied by the running script, so it is left out of the expected count, yet it is listed
  // among the expected types. That is why one function reports "Expected 1 arguments" but also
  // "<Script, String>".
  const LineCase cases[] = {
      {"setSize", Function::From([](std::string, std::int32_t, std::int32_t) {}), {std::string("box"), 1, 2}, ""},
      {"setSize", Function::From([](std::string, std::int32_t, std::int32_t) {}), {std::string("box"), 1},
       "Expected 3 arguments, got 2!"},
      {"scale", Function::From([](double) {}), {1}, "Expected argument types <Double>, got <Int32>!"},
      {"scale", Function::From([](double) {}), {1.0}, ""},
      {"scale", Function::From([](double) {}), {1.0f}, "Expected argument types <Double>, got <Single>!"},
      {"say", Function::From([](Script&, std::string) {}), {std::string("x")}, ""},
      {"say", Function::From([](Script&, std::string) {}), {}, "Expected 1 arguments, got 0!"},
      {"say", Function::From([](Script&, std::string) {}), {true},
       "Expected argument types <Script, String>, got <Boolean>!"},
      {"mix", Function::From([](bool, std::string) {}), {std::string("a"), true},
       "Expected argument types <Boolean, String>, got <String, Boolean>!"},
  };
  for (const LineCase& c : cases) {
    // A new story per case leaves exactly one line in the label, so index 0 below is the function
    // line and the cast fits.
    Story s;
    (*s.functions)[c.name] = c.function;
    s.Call(s.Label("start"), c.name, c.argv);
    // Priming looks the name up in the map and binds the function to the line; a bad argument list
    // does not stop it, as mismatches are left to validation.
    s.script->Prime();
    ASSERT_TRUE(s.script->IsPrimed());
    auto& line = static_cast<S::VelFunction&>(*(*s.script->GetLabel("start").Contents)[0]);
    EXPECT_EQ(line.ValidationErrorMessage(), c.message);
    // An empty message marks a valid line. Otherwise Validate() throws the same message with the
    // name in front, such as "scale: Expected argument types <Double>, got <Int32>!".
    if (*c.message)
      EXPECT_EQ(ErrorOf([&] { s.script->Validate(); }), std::string(c.name) + ": " + c.message);
    else
      EXPECT_NO_THROW(s.script->Validate()) << c.name;
  }
}

TEST(Bindings, DerivedValuesOfAFunctionLine) {
  // The line stands outside a script, so nothing binds it until the delegate is assigned by hand
  // below.
  S::VelFunction line("say", {std::string("x")});
  EXPECT_FALSE(line.HasDelegate());
  EXPECT_EQ(line.ValidationErrorMessage(), "Null Delegate!");
  // An unbound line makes IsValid() throw instead of returning false.
  EXPECT_EQ(ErrorOf([&] { line.IsValid(); }), "say: Null Delegate!");
  line._delegate = Function::From([](Script&, std::string) {});
  EXPECT_TRUE(line.HasContext());
  // The Script takes parameter 0, so the line's first argument is compared with parameter 1.
  EXPECT_EQ(line.ArgumentIndexOffset(), 1u);
  EXPECT_TRUE(line.IsArityValid());
  EXPECT_TRUE(line.AreArgumentsValid());
  // The arguments fit, but a function with a context cannot be turned into an action without a
  // script.
  EXPECT_EQ(ErrorOf([&] { line.GetAction(nullptr); }), "Missing Script reference!");
}

TEST(Bindings, FunctionLinesRunWithTheirArgumentsAndTheRunningScript) {
  Story s;
  Script* seen = nullptr;
  (*s.functions)["setSize"] = Function::From([&](Script& context, const std::string& name, std::int32_t w, std::int32_t h) {
    seen = &context;
    s.transcript.push_back(name + "=" + std::to_string(w) + "x" + std::to_string(h));
  });
  (*s.functions)["flag"] = Function::From([&](bool on, float f) {
    // Scaling by ten and truncating gives 2.5 as 25, which avoids depending on how floats are
    // printed.
    s.transcript.push_back(std::string(on ? "on " : "off ") + std::to_string(static_cast<int>(f * 10)));
  });
  auto& start = s.Label("start");
  s.Call(start, "setSize", {std::string("box"), 3, 4});
  s.Call(start, "flag", {false, 2.5f});
  s.Say(start, "done");
  ASSERT_TRUE(s.Ready());
  EXPECT_EQ(s.Play("start"), (Lines{"box=3x4", "off 25", "<Anonymous>: done", "RETURN"}));
  // The function receives the running script itself, not a copy.
  EXPECT_EQ(seen, s.script.get());
}

TEST(Bindings, InvokingWithArgumentsThatDoNotFitFailsCleanly) {
  Function f = Function::From([](std::int32_t) {});
  const Literal wrong[] = {std::string("x")};
  EXPECT_EQ(ErrorOf([&] { f.Invoke(nullptr, wrong); }), "Expected argument types <Int32>, got <String>!");
  // A wrong count is reported as such, before any types could be compared.
  EXPECT_EQ(ErrorOf([&] { f.Invoke(nullptr, {}); }), "Expected 1 arguments, got 0!");
  Function g = Function::From([](Script&) {});
  // This function takes nothing but the context, so the empty argument list fits and the missing
  // script is what fails.
  EXPECT_EQ(ErrorOf([&] { g.Invoke(nullptr, {}); }), "Missing Script reference!");
  EXPECT_EQ(ErrorOf([&] { Function().Invoke(nullptr, {}); }), "Null Delegate!");
}

TEST(Bindings, LookupsOfEmptyPresentAndMissingNames) {
  Story s;
  s.Act("wave");
  EXPECT_EQ(s.script->GetAction(""), nullptr);
  EXPECT_EQ(s.script->GetCondition(""), nullptr);
  EXPECT_TRUE(s.log.empty()) << "an empty name is no lookup";
  EXPECT_NE(s.script->GetAction("wave"), nullptr);
  EXPECT_THROW(s.script->GetFunction("ghost"), KeyNotFoundError);
  // The log holds this single entry, so the successful lookup of "wave" wrote nothing. A missing
  // name is both logged and thrown.
  EXPECT_EQ(s.log, (Lines{"[Logger] Tag not found: 'ghost'"}));

  Script bare;  // no maps handed over: every non-empty name is missing
  // Missing names are logged as well as thrown, so the bare script is given a logger of its own.
  bare._logger = std::make_unique<Logger>(false);
  EXPECT_EQ(bare.GetCondition(""), nullptr);
  EXPECT_THROW(bare.GetCondition("x"), KeyNotFoundError);
}

TEST(Bindings, TheMapsAreTheHostsOwn) {
  Story s;
  s.Do(s.Label("start"), "late");
  EXPECT_EQ(s.script->Actions().get(), s.actions.get());
  // An action that is not in the map leaves the script unprimed without an exception, so priming
  // can be tried again.
  s.script->Prime();
  EXPECT_FALSE(s.script->IsPrimed());
  s.Act("late");  // added to the host's map after it was handed over
  // The script shares the host's map, so the new action is found without handing the map over a
  // second time.
  s.script->Prime();
  EXPECT_TRUE(s.script->IsPrimed());
}

TEST(Bindings, AChoiceWithoutConditionLooksUpNothing) {
  Story s;
  auto& choice = s.Choice(s.Menu(s.Label("start")), "A");
  s.Say(choice, "a");
  ASSERT_TRUE(s.Ready());
  // The condition stays unset after priming, and an unset condition counts as true.
  EXPECT_FALSE(static_cast<bool>(choice._condition));
  EXPECT_TRUE(choice.IsTrue());
  // Other log entries are allowed here; just a failed lookup would be wrong.
  for (const std::string& m : s.log) EXPECT_EQ(m.find("Tag not found"), std::string::npos) << m;
}

}  // namespace
}  // namespace Vellum::story
