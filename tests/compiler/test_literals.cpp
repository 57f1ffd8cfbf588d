// Literal arguments of function lines, and the function-call form itself.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/compiler/CompilerTestUtil.h"

namespace Vellum::testing {
namespace {

struct LiteralCase {
  std::string text;
  std::string dump;  // LiteralDump of the result, or "none"
};

std::string Parsed(const std::string& text) {
  const std::optional<Literal> value = Parser::ParseLiteral(text);
  return value ? LiteralDump(*value) : "none";
}

TEST(ParseLiteral, ReadsEachKindInOrderAndRejectsTheRest) {
  const LiteralCase cases[] = {
      {"True", "bool:True"},
      {"False", "bool:False"},
      {"true", "none"},
      {"\"a b\"", "string:a b"},
      {"'x'", "string:x"},
      {"\"\"", "string:"},
      {"\"", "none"},  // a lone quote is not a quoted text
      {"'a\"", "none"},
      {"10", "int:10"},
      {"007", "int:7"},
      {"2147483647", "int:2147483647"},
      {"2147483648", "double:2147483648"},  // too large for an integer
      {"-5", "double:-5"},                  // a sign is not digits only
      {"1.5", "double:1.5"},
      {"1.5f", "float:1.5"},
      {"3f", "float:3"},
      {"NaN", "double:nan"},
      {"Infinity", "double:inf"},
      {"-Infinity", "double:-inf"},
      {"NaNf", "float:nan"},
      {"nan", "none"},
      {"inf", "none"},
      {"1,000.5", "double:1000.5"},  // thousands separators
      {" 2.5 ", "double:2.5"},       // surrounding white space
      {"(3)", "double:-3"},          // parentheses are a minus sign
      {"4-", "double:-4"},           // trailing sign
      {"1e3", "double:1000"},
      {".5", "double:0.5"},
      {"5.", "double:5"},
      {"1e400", "none"},   // beyond a double
      {"1e39f", "none"},   // beyond a single
      {",5", "none"},
      {"1.2.3", "none"},
      {"mina", "none"},
      {"", "none"},
      {"f", "none"},
      {"\xD9\xA3", "none"},  // an Arabic-Indic digit matches \d but is no number
  };
  for (const LiteralCase& c : cases) EXPECT_EQ(Parsed(c.text), c.dump) << "'" << c.text << "'";
}

TEST(ParseLiteral, SingleIsReadDirectlyNotThroughDouble) {
  const std::optional<Literal> value = Parser::ParseLiteral("0.1f");
  ASSERT_TRUE(value && std::holds_alternative<float>(*value));
  EXPECT_EQ(std::get<float>(*value), 0.1f);
}

TEST(GetFunctionCall, BuildsReferencesFunctionsOrNothing) {
  using Tokens = Parser::Tokens;
  const auto dump = [](const Tokens& tokens) -> std::string {
    const Parser::LinePtr line = Parser::GetFunctionCall(tokens);
    if (!line) return "none";
    if (auto* r = dynamic_cast<Script::VelReference*>(line.get())) return "reference " + r->Tag;
    auto& f = dynamic_cast<Script::VelFunction&>(*line);
    std::string s = "function " + f.Tag;
    for (const Literal& v : f._argv) s.append(" ").append(LiteralDump(v));
    return s;
  };
  EXPECT_EQ(dump({"wave"}), "reference wave");
  EXPECT_EQ(dump({"wave()"}), "reference wave");
  EXPECT_EQ(dump({"f(True,", "'w',", "3,", "2.5,", "2.5f)"}),
            "function f bool:True string:w int:3 double:2.5 float:2.5");
  EXPECT_EQ(dump({"\"text\""}), "none");
  EXPECT_EQ(dump({"e", "\"text\""}), "none");
  EXPECT_EQ(dump({"f(1f)"}), "none");
  EXPECT_EQ(dump({"f(-1)"}), "none");
  EXPECT_EQ(dump({"f(NaN)"}), "function f double:nan");
}

}  // namespace
}  // namespace Vellum::testing
