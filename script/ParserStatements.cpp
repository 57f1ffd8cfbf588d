// Third stage of the compiler: recognising each statement (rule tables first, patterns for
// everything else) and converting the block tree into the script's line objects. Texts go to
// the text table under the label of their top-level block; line objects keep only the hash.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "script/FloatChars.h"
#include "script/Format.h"
#include "script/Parser.h"

namespace Vellum {

using Parser = Script::Parser;
using Tokens = Parser::Tokens;
using LinePtr = Parser::LinePtr;

namespace {

// ---- rule constructors ----

LinePtr MakeLabel(const Tokens& t, Script::VelBlock*) {
  // The token still carries its colon here. LabelEndsWithColon has already run as this rule's
  // check, so the name has at least one character to cut: "start:" becomes "start".
  return std::make_unique<Script::VelBlock>(std::string(t[1].substr(0, t[1].size() - 1)));
}
// tokens2Line compares the token count before it runs a check, so t[1] exists. It may still be
// empty, since a trailing space after the keyword yields an empty token, and back() must not be
// called on that.
bool LabelEndsWithColon(const Tokens& t) { return !t[1].empty() && t[1].back() == ':'; }

LinePtr MakePass(const Tokens&, Script::VelBlock*) { return std::make_unique<Script::VelPass>(); }
LinePtr MakeReturn(const Tokens&, Script::VelBlock*) { return std::make_unique<Script::VelReturn>(); }
LinePtr MakeJump(const Tokens& t, Script::VelBlock*) { return std::make_unique<Script::VelGoTo>(std::string(t[1]), false); }
LinePtr MakeCall(const Tokens& t, Script::VelBlock*) { return std::make_unique<Script::VelGoTo>(std::string(t[1]), true); }

// The menu rule has no fixed count, so this check alone decides how many tokens a header may have:
// the bare keyword, or the keyword and one integer.
bool IsMenuHeader(const Tokens& t) {
  return t.size() == 1 || (t.size() == 2 && Parser::GetPatterns().integer_re.IsMatch(t[1]));
}
LinePtr MakeMenu(const Tokens& t, Script::VelBlock* parent) {
  std::optional<std::int32_t> duration;
  if (t.size() == 2) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(t[1].data(), t[1].data() + t[1].size(), value);
    // The pattern looks only at the form of the text. A value outside 32 bits, such as 3000000000,
    // shows up as an error code, and a partial read as an end pointer short of the token's end.
    if (ec != std::errc() || end != t[1].data() + t[1].size())
      throw ScriptError(Format("Invalid menu duration '{0}'!", Excerpt(t[1])));
    duration = value;
  }
  // Without a second token the duration stays an empty optional, which keeps "no duration given"
  // distinct from a duration of 0.
  return std::make_unique<Script::VelMenu>(parent, duration);
}
LinePtr MakeIf(const Tokens& t, Script::VelBlock* parent) {
  return std::make_unique<Script::Conditional::If>(std::string(t[1]), parent);
}
LinePtr MakeElseIf(const Tokens& t, Script::VelBlock* parent) {
  return std::make_unique<Script::Conditional::ElseIf>(std::string(t[1]), parent);
}
LinePtr MakeElse(const Tokens&, Script::VelBlock* parent) { return std::make_unique<Script::Conditional::Else>(parent); }
LinePtr MakeWhile(const Tokens& t, Script::VelBlock* parent) {
  return std::make_unique<Script::VelWhile>(std::string(t[1]), parent);
}

const std::array<Parser::ParserRule, 1> kTopLevelRules{{
    {"label", MakeLabel, 2, LabelEndsWithColon},
}};

// The counts are exact. "jump a b" has three tokens, matches no rule here and goes on to the
// fallback of tokens2Leaf instead of raising an error at once.
const std::array<Parser::ParserRule, 4> kLeafRules{{
    {"pass", MakePass, 1, nullptr},
    {"return", MakeReturn, 1, nullptr},
    {"jump", MakeJump, 2, nullptr},
    {"call", MakeCall, 2, nullptr},
}};

// Conditions are a single token, so "if a" matches while "if a b" does not. For these block
// headers a miss has no fallback: the null result becomes an error in node2ILine.
const std::array<Parser::ParserRule, 5> kNodeRules{{
    {"menu", MakeMenu, std::nullopt, IsMenuHeader},
    {"if", MakeIf, 2, nullptr},
    {"elif", MakeElseIf, 2, nullptr},
    {"else", MakeElse, 1, nullptr},
    {"while", MakeWhile, 2, nullptr},
}};

// A match of one of the compiler's patterns against a statement. A statement so long or so
// repetitive that the matcher runs out of its stack or step budget fails with a clear message
// naming it, not with the matcher's own.
bool SearchStatement(const Regex& re, std::string_view subject, Match& m, std::string_view statement,
                     std::size_t offset = 0) {
  try {
    // A false result means only that the pattern does not match. Callers rely on that to choose
    // between an error and trying another kind of statement.
    return re.Search(subject, m, offset);
  } catch (const RegexError&) {
    throw ScriptError(Format("Statement too complex to read '{0}'!", statement));
  }
}

// The first double quote, single quote or opening parenthesis of the tokens; 0 when none.
char FirstQuoteOrParenthesis(const Tokens& tokens) {
  // Tokens are scanned in statement order, so the result is the same as for the joined text,
  // without building it.
  for (std::string_view t : tokens)
    for (char c : t)
      if (c == '"' || c == '\'' || c == '(') return c;
  return 0;
}

// ---- numbers ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimNumberWhite(std::string_view s) {
  // The range from tab to carriage return also covers line feed, vertical tab and form feed.
  const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && white(s.front())) s.remove_prefix(1);
  while (!s.empty() && white(s.back())) s.remove_suffix(1);
  return s;
}

// The view is shortened only on success, so a caller may ignore the result when the prefix is
// optional.
bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}
bool ConsumeSuffix(std::string_view& s, std::string_view suffix) {
  if (!s.ends_with(suffix)) return false;
  s.remove_suffix(suffix.size());
  return true;
}

// Rewrites a number written in the invariant culture with every number style allowed
// (surrounding white space, a leading or trailing sign or parentheses, the currency sign,
// thousands separators in the integer part, a decimal point, an exponent) into the plain form
// FromChars reads. Returns false when the text is not such a number.
bool NormalizeNumber(std::string_view s, std::string& out, bool& special_nan, int& special_infinity) {
  // The sign takes more than one byte, so it is removed as a string and cannot be compared as a
  // single character.
  constexpr std::string_view kCurrency = "\xC2\xA4";
  s = TrimNumberWhite(s);
  bool negative = false;
  // Parentheses mean a negative value: "(5)" is rewritten to "-5". The size test keeps a lone
  // parenthesis from being taken as both ends.
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = TrimNumberWhite(s.substr(1, s.size() - 2));
  }
  // The currency sign may stand before the sign character, after it, or at the end. Having found
  // it here switches off the two later attempts, so a second one stays in the text and fails the
  // final length test.
  const bool leading_currency = ConsumePrefix(s, kCurrency);
  s = TrimNumberWhite(s);
  bool signed_ = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = negative != (s.front() == '-');
    // Remembered so that a trailing sign is not taken as well: in "-5-" the last character stays
    // behind and the text is rejected.
    signed_ = true;
    s.remove_prefix(1);
  }
  if (!leading_currency) ConsumePrefix(s, kCurrency);
  // A trailing sign counts only when no leading one was read, so "5-" becomes "-5".
  if (!signed_ && !s.empty() && (s.back() == '-' || s.back() == '+')) {
    negative = negative != (s.back() == '-');
    s.remove_suffix(1);
    s = TrimNumberWhite(s);
  }
  if (!leading_currency) ConsumeSuffix(s, kCurrency);
  s = TrimNumberWhite(s);
  // The words are compared after signs and currency are gone, which lets "-Infinity" yield -1. For
  // these values out is left unfilled, so the caller must test both flags before reading it.
  special_nan = s == "NaN";
  special_infinity = s == "Infinity" ? (negative ? -1 : 1) : 0;
  if (special_nan || special_infinity) return true;

  out.clear();
  if (negative) out += '-';
  std::size_t i = 0, digits = 0;
  // A comma is dropped only after a digit: "1,234.5" becomes "1234.5", while ",5" stops the loop
  // at once and fails for lack of digits.
  for (; i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits > 0)); ++i)
    if (s[i] != ',') {
      out += s[i];
      ++digits;
    }
  // The digit count runs on across the point, so ".5" and "5." are both accepted and "." alone is
  // not. Commas are not skipped here, so "1.2,3" leaves a rest and is rejected.
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      out += s[i];
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    out += s[i++];
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    std::size_t exponent_digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      out += s[i];
      ++exponent_digits;
    }
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" are rejected.
    if (exponent_digits == 0) return false;
  }
  // Any leftover character rejects the text. ParseLiteral depends on this: "1.5f" must fail as a
  // double so that its float branch is reached.
  return i == s.size();
}

// Reads a double or float; a value beyond the type's range is rejected rather than turned
// into an infinity.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view s) {
  std::string plain;
  bool nan = false;
  int infinity = 0;
  if (!NormalizeNumber(s, plain, nan, infinity)) return std::nullopt;
  // The flags come first because plain holds nothing for NaN and infinity.
  if (nan) return std::numeric_limits<Number>::quiet_NaN();
  if (infinity) return infinity * std::numeric_limits<Number>::infinity();
  Number value{};
  const char* first = plain.data();
  // A successful normalisation leaves at least one digit, so there is a character to look at. The
  // minus is stepped over and applied to the result, which also keeps the sign of "-0".
  if (*first == '-') {
    const auto [end, ec] = FromChars(first + 1, plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return -value;
  }
  const auto [end, ec] = FromChars(first, plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

// Empty optional for overflow as well as for malformed text or trailing characters. ParseLiteral
// uses the overflow case to fall through to double.
std::optional<std::int32_t> ReadInt32(std::string_view s) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- rule tables ----

std::span<const Parser::ParserRule> Parser::TopLevelRules() { return kTopLevelRules; }
std::span<const Parser::ParserRule> Parser::LeafRules() { return kLeafRules; }
std::span<const Parser::ParserRule> Parser::NodeRules() { return kNodeRules; }

// The tokens are views into the text passed in, so that text must outlive them.
Tokens Parser::Split(std::string_view text) {
  Tokens tokens;
  SplitInto(text, tokens);
  return tokens;
}

void Parser::SplitInto(std::string_view text, Tokens& tokens) {
  tokens.clear();
  std::size_t start = 0;
  // The loop goes one step past the last character so that the final token is stored too. Each
  // single space separates: "a  b" with two spaces gives "a", an empty token and "b", and an empty
  // text gives one empty token. Doubled spaces therefore change the token count the rules test.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ') {
      tokens.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
}

// The first rule that passes keyword, count and check builds the line, so table order decides
// between rules sharing a keyword. When none passes, the fallback decides; without one the result
// is null, which callers must handle.
LinePtr Parser::tokens2Line(std::span<const ParserRule> rules, const Tokens& tokens, VelBlock* parent,
                            Fallback fallback) {
  if (!tokens.empty()) {
    for (const ParserRule& rule : rules) {
      if (rule.Keyword != tokens.front()) continue;
      // This must stay ahead of the check, because LabelEndsWithColon reads the second token
      // without testing that it exists.
      if (rule.Count && *rule.Count != tokens.size()) continue;
      if (rule.Check && !rule.Check(tokens)) continue;
      return rule.Build(tokens, parent);
    }
  }
  return fallback ? fallback(tokens) : nullptr;
}

LinePtr Parser::tokens2TopLevel(const Tokens& tokens) { return tokens2Line(TopLevelRules(), tokens, nullptr, nullptr); }
// Keywords are compared as whole tokens, so "pass()" is not the pass statement and is tried as a
// function call. Leaves are built without a parent.
LinePtr Parser::tokens2Leaf(const Tokens& tokens) { return tokens2Line(LeafRules(), tokens, nullptr, GetFunctionCall); }
LinePtr Parser::tokens2Node(const Tokens& tokens, VelBlock* parent) {
  return tokens2Line(NodeRules(), tokens, parent, nullptr);
}

// ---- conversion of the tree ----

namespace {

// Decides which children ConvertChildren gathers into one VelIfElse, and thereby guards its cast
// to Conditional.
bool IsBranch(Script::LineKind kind) {
  using K = Script::LineKind;
  return kind == K::If || kind == K::ElseIf || kind == K::Else || kind == K::Conditional;
}

// True when neither a leaf rule nor a function call can take the line, so it need not be
// split: its first word is no leaf keyword and a quote stands before any opening parenthesis,
// as in every dialogue line.
bool IsPlainDialogue(std::string_view text) {
  // For a single word find returns npos and substr then takes the whole text.
  const std::string_view first = text.substr(0, text.find(' '));
  for (const Parser::ParserRule& rule : Parser::LeafRules())
    if (rule.Keyword == first) return false;
  for (char c : text) {
    if (c == '(') return false;
    if (c == '"' || c == '\'') return true;
  }
  // Without a quote or a parenthesis the answer is false too. False only costs the split and the
  // rule lookup, while a wrong true would turn a call or keyword statement into dialogue.
  return false;
}

// The kinds whose classes derive from IterableContainer.
bool IsIterableContainer(Script::LineKind kind) {
  using K = Script::LineKind;
  // StoreContents casts on the strength of this list, so a kind whose class does not derive from
  // IterableContainer must not be added.
  return kind == K::Block || IsBranch(kind) || kind == K::While || kind == K::NamedChoice ||
         kind == K::AnonymousChoice;
}

// Converts a body in order, merging neighbouring branches into one chain. The kind is that of the
// object owning the body and tells node2ILine whether the child stands in a menu; block is the
// top-level block whose label the texts go under.
LineList<Script::Line> ConvertChildren(const Parser::Node& node, Script::LineKind kind, Script::VelBlock* block,
                                       TextManager& tm, bool ignore_unsupported_renpy) {
  LineList<Script::Line> output;
  output.reserve(node.Children().size());
  // The pending chain is made when the first branch arrives: most bodies hold none.
  std::unique_ptr<Script::VelIfElse> pending;
  for (const Parser::Node& child : node.Children()) {
    try {
      LinePtr line = Parser::node2ILine(child, kind, block, tm, ignore_unsupported_renpy);
      // node2ILine has already converted the child's whole subtree, so a bad name in a nested line
      // is reported before one in the header around it.
      Parser::CheckNames(*line, child);
      Parser::NotePosition(*line, child);
      if (IsBranch(line->Kind())) {
        if (!pending) pending = std::make_unique<Script::VelIfElse>(block);
        // Ownership passes from the line pointer to the chain. The kind test above is what makes
        // the static cast valid.
        pending->AddCondition(std::unique_ptr<Script::Conditional>(static_cast<Script::Conditional*>(line.release())));
        continue;
      }
      // A line that is no branch closes the chain, which is stored first to keep script order: if,
      // else, dialogue gives one chain followed by the dialogue line.
      if (pending && !pending->IsEmpty()) Parser::AddIfElse(pending, output);
      output.push_back(std::move(line));
    } catch (const SourceError&) {
      // This error already names the innermost line. Letting the next handler take it would
      // replace that position with the one of each enclosing line in turn.
      throw;
    } catch (const ScriptError& e) {
      throw Parser::Located(e, child.Line());
    }
  }
  // A body that ends in a branch has no later line to close the chain, so it is stored here;
  // otherwise it would be lost.
  if (pending && !pending->IsEmpty()) Parser::AddIfElse(pending, output);
  return output;
}

// The statement split into tokens, in one buffer that every statement reuses: the tokens are
// read only until the statement's line object is made, before any child is converted.
const Tokens& SplitStatement(std::string_view text) {
  static thread_local Tokens tokens;
  Parser::SplitInto(text, tokens);
  return tokens;
}

// Hands the converted children to their owner. A menu is treated apart because it holds choices,
// while the other containers hold lines of any kind and take the list whole.
void StoreContents(Script::Line& object, LineList<Script::Line> contents, const Parser::Node& node) {
  using K = Script::LineKind;
  if (object.Kind() == K::Menu) {
    auto& menu = static_cast<Script::VelMenu&>(object);
    // Contents is used through a pointer right after this, so the container has to be set up
    // first.
    menu.InitializeContainer();
    menu.Contents->reserve(contents.size());
    for (LinePtr& entry : contents) {
      // The test guards the cast below, and it runs before release so that the entry still has an
      // owner when the error is thrown.
      if (entry->Kind() != K::NamedChoice && entry->Kind() != K::AnonymousChoice)
        throw ScriptError(Format("Invalid menu entry in {0}!", node.Line().ExceptionString()));
      menu.Contents->emplace_back(static_cast<Script::VelChoice*>(entry.release()));
    }
  } else if (IsIterableContainer(object.Kind())) {
    static_cast<Script::IterableContainer&>(object).Contents = std::move(contents);
  }
}

}  // namespace

// One set of checks per thread, handed out by reference so that callers can change it. A null
// member switches off the check or record it stands for.
Parser::Checks& Parser::CurrentChecks() {
  static thread_local Checks checks;
  return checks;
}

SourceError Parser::Located(const ScriptError& error, const RawLine& at) {
  return SourceError(error.what(), at.Source, at.Index + 1);
}

void Parser::NotePosition(const Line& line, const Node& node) {
  // The key is the object's address, which stays the same while unique pointers to it are moved
  // about. It identifies the line only as long as the line lives; an entry left for an earlier
  // object at the same address is overwritten.
  if (SourcePositions* positions = CurrentChecks().positions)
    positions->insert_or_assign(&line, SourcePosition{node.Line().Source, node.Line().Index});
}

void Parser::CheckNames(const Line& line, const Node& node) {
  const Checks& checks = CurrentChecks();
  using K = LineKind;
  // Jumps and calls are checked against the script's labels, independently of the host names. The
  // label set must be complete before bodies are converted, or a jump to a label further down
  // would be rejected.
  if (checks.labels && line.Kind() == K::GoTo) {
    const auto& go = static_cast<const VelGoTo&>(line);
    if (!checks.labels->contains(go._target))
      throw ScriptError(Format(go.IsCall ? "Call of a missing label '{0}' in {1}!" : "Jump to a missing label '{0}' in {1}!",
                               Excerpt(go._target), node.Line().ExceptionString()));
    return;
  }
  if (!checks.host_names) return;
  const HostNames& host = *checks.host_names;
  const auto require = [&](const std::set<std::string, std::less<>>& known, const char* kind, const std::string& name) {
    // An empty name passes, as a choice without a condition has no name to look up.
    if (!name.empty() && !known.contains(name))
      throw ScriptError(Format("Unknown {0} '{1}' in {2}!", kind, Excerpt(name), node.Line().ExceptionString()));
  };
  switch (line.Kind()) {
    // GetFunctionCall makes a reference from a call without arguments and a function from one with
    // arguments, so "f()" is looked up among the actions and "f(1)" among the functions.
    case K::Reference: require(host.actions, "action", static_cast<const VelReference&>(line).Tag); break;
    case K::Function: {
      const auto& call = static_cast<const VelFunction&>(line);
      require(host.functions, "function", call.Tag);
      // An empty string means the call fits; anything else is the reason it does not. The name is
      // required first, so an unknown function gets the plainer message.
      if (std::string mismatch = host.CheckCall(call.Tag, call._argv); !mismatch.empty()) {
        // The reason is placed in parentheses in the middle of a longer sentence, so its own
        // exclamation mark is dropped.
        if (mismatch.back() == '!') mismatch.pop_back();
        throw ScriptError(Format("Call of '{0}' that the game cannot make ({1}) in {2}", Excerpt(call.Tag), mismatch,
                                 node.Line().ExceptionString()));
      }
      break;
    }
    case K::If:
    case K::ElseIf:
    case K::While:
    case K::NamedChoice:
    case K::AnonymousChoice:
      // An else has no condition and is therefore not among these cases.
      if (const auto* conditional = dynamic_cast<const IConditional*>(&line))
        require(host.conditions, "condition", conditional->GetTag());
      break;
    default: break;
  }
}

void Parser::AddIfElse(std::unique_ptr<VelIfElse>& ifelse, LineList<Script::Line>& output) {
  // The parent must be read before the move, which leaves the pointer null. The caller gets a
  // fresh, empty chain under the same parent and can go on collecting.
  VelBlock* parent = ifelse->Parent();
  output.push_back(std::move(ifelse));
  ifelse = std::make_unique<VelIfElse>(parent);
}

// Converts one node and, by recursion through ConvertChildren, everything below it. No parent type
// means a top-level label; block is then replaced by the new block, and for all deeper nodes it
// stays that top-level block.
LinePtr Parser::node2ILine(const Node& node, std::optional<LineKind> parent_type, VelBlock* block, TextManager& tm,
                           bool ignore_unsupported_renpy) {
  const std::string_view text = node.Label();
  const bool in_menu = parent_type == LineKind::Menu;
  // A node without children is tried as a keyword statement, then as a function call, and last as
  // dialogue.
  if (node.IsEmpty()) {
    // Only choices with a body may stand in a menu; a caption would be an empty entry.
    if (in_menu) throw ScriptError(Format("Invalid menu entry in {0}!", node.Line().ExceptionString()));
    if (!IsPlainDialogue(text))
      if (LinePtr leaf = tokens2Leaf(SplitStatement(text))) return leaf;
    // Dialogue needs a label to file its text under, so outside any block the line cannot be
    // converted.
    if (!block) throw ScriptError(Format("Label without body in {0}!", node.Line().ExceptionString()));
    return GetLineLeaf(text, block->Label, tm);
  }
  // Tested before the colon and header rules, so an ignored block need not satisfy them. Its
  // children are never converted, and their texts do not reach the text table.
  if (ignore_unsupported_renpy && GetPatterns().unsupported_renpy_block_re.IsMatch(text)) {
    if (in_menu) throw ScriptError(Format("Invalid menu entry in {0}!", node.Line().ExceptionString()));
    GetLogger().Log(Format("Ignoring Ren'Py block '{0}'", text));
    return std::make_unique<VelPass>();
  }
  if (text.empty() || text.back() != ':')
    throw ScriptError(Format("Expected ending colon in {0}!", node.Line().ExceptionString()));
  const std::string_view header = text.substr(0, text.size() - 1);

  LinePtr object;
  if (!parent_type) {
    const Tokens& tokens = SplitStatement(header);
    if (tokens.size() != 2) throw ScriptError(Format("Invalid label in {0}!", node.Line().ExceptionString()));
    object = std::make_unique<VelBlock>(std::string(tokens[1]));
    // From here on the children's texts are filed under the new label. The pointer only observes;
    // object keeps ownership.
    block = static_cast<VelBlock*>(object.get());
  } else if (in_menu) {
    object = GetChoiceNode(header, block, tm);
  } else {
    object = tokens2Node(SplitStatement(header), block);
    if (!object) throw ScriptError(Format("Null node from {0}!", node.Line().ExceptionString()));
  }
  // The children are converted before anything is stored, so an error in the body discards the
  // half-built object. They receive block, not this object, which keeps nested texts under the
  // top-level label.
  StoreContents(*object, ConvertChildren(node, object->Kind(), block, tm, ignore_unsupported_renpy), node);
  return object;
}

// ---- statements ----

std::unique_ptr<Script::VelDialogueLine> Parser::GetLineLeaf(std::string_view line, const std::string& label,
                                                             TextManager& tm) {
  static thread_local Match m;  // reused: the compiler runs one compilation at a time
  if (!SearchStatement(GetPatterns().line_re, line, m, line)) throw ScriptError(Format("Invalid Line '{0}'!", Excerpt(line)));
  std::string text = UnescapeTextString(m.Group(2));
  // Must come before AddText, which is given the text by move. The check works on the unescaped
  // text, the same form that is stored.
  const bool to_interpolate = IsToInterpolate(text, line, tm);
  std::string hash = tm.AddText(label, std::move(text));
  return std::make_unique<VelDialogueLine>(label, std::move(hash), std::string(m.Group(1)), to_interpolate);
}

std::unique_ptr<Script::VelChoice> Parser::GetChoiceNode(std::string_view line, VelBlock* parent, TextManager& tm) {
  static thread_local Match m;
  if (!SearchStatement(GetPatterns().choice_re, line, m, line)) throw ScriptError("Invalid Choice!");
  std::string text = UnescapeTextString(m.Group(2));
  // IsToInterpolate searches with a match object of its own, so the groups read from m below are
  // still those of the choice.
  const bool to_interpolate = IsToInterpolate(text, line, tm);
  std::string hash = tm.AddText(parent->Label, std::move(text));
  std::string condition(m.Group(3));
  // The first group decides the class: when it is empty the choice is anonymous, otherwise it
  // becomes the choice's name.
  if (m.Group(1).empty())
    return std::make_unique<VelChoice::VelAnonymousChoice>(std::move(hash), parent, to_interpolate, std::move(condition));
  return std::make_unique<VelChoice::VelNamedChoice>(std::string(m.Group(1)), std::move(hash), parent, to_interpolate,
                                                     std::move(condition));
}

LinePtr Parser::GetFunctionCall(const Tokens& tokens) {
  // Quotes may only stand inside the argument list: a quote before any opening parenthesis
  // (every dialogue line) cannot match, so the tokens need not even be joined.
  if (const char first = FirstQuoteOrParenthesis(tokens); first == '"' || first == '\'') return nullptr;
  static thread_local std::string joined;
  static thread_local Match m;
  joined.clear();
  // Joining without a separator drops the spaces the statement was split at, so "f(1, 2)" is
  // matched as "f(1,2)".
  for (std::string_view t : tokens) joined += t;
  // Null tells node2ILine to go on and read the statement as dialogue. Once the pattern has
  // matched, a bad argument is an error instead.
  if (!SearchStatement(GetPatterns().function_call_re, joined, m, joined)) return nullptr;
  std::string name(TrimWhitespace(m.Group(1)));
  const std::string_view arguments = TrimWhitespace(m.Group(2));
  if (arguments.empty()) return std::make_unique<VelReference>(std::move(name));
  std::vector<Literal> argv;
  // One more argument than there are separators.
  argv.reserve(static_cast<std::size_t>(std::count(arguments.begin(), arguments.end(), COMMA_SPLIT)) + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= arguments.size(); ++i) {
    // The step past the end closes the last argument. Two separators in a row give an empty
    // argument, which ParseLiteral refuses.
    if (i < arguments.size() && arguments[i] != COMMA_SPLIT) continue;
    const std::string_view argument = TrimWhitespace(arguments.substr(start, i - start));
    std::optional<Literal> value = ParseLiteral(argument);
    if (!value)
      throw ScriptError(Format("Unsupported type for argument '{0}'! Only boolean, string, integer, float and double "
                               "literals are allowed.",
                               Excerpt(argument)));
    argv.push_back(std::move(*value));
    start = i + 1;
  }
  return std::make_unique<VelFunction>(std::move(name), std::move(argv));
}

// Types are tried from narrow to wide and the first that fits wins. An empty result means no
// literal type accepts the text.
std::optional<Literal> Parser::ParseLiteral(std::string_view s) {
  if (s == "True") return Literal(true);
  if (s == "False") return Literal(false);
  // The size test keeps a lone quote from serving as both opening and closing one. The content is
  // taken as it stands, without unescaping.
  if (s.size() >= 2 && ((s.front() == '"' && s.back() == '"') || (s.front() == '\'' && s.back() == '\'')))
    return Literal(std::string(s.substr(1, s.size() - 2)));
  if (GetPatterns().integer_re.IsMatch(s))
    if (std::optional<std::int32_t> i = ReadInt32(s)) return Literal(*i);
  // Also takes whole numbers too large for 32 bits: 3000000000 becomes a double rather than an
  // error. "1.5f" is refused here because of its last letter and is read as a float below.
  if (std::optional<double> d = ReadNumber<double>(s)) return Literal(*d);
  if (!s.empty() && s.back() == 'f')
    if (std::optional<float> f = ReadNumber<float>(s.substr(0, s.size() - 1))) return Literal(*f);
  return std::nullopt;
}

bool Parser::IsToInterpolate(std::string_view text, std::string_view line, const TextManager& tm) {
  // Neither pattern can match without an opening bracket.
  if (text.find('[') == std::string_view::npos) return false;
  const Patterns& re = GetPatterns();
  static thread_local Match m;
  // Nesting is ruled out for the whole text before the single references are looked up.
  if (SearchStatement(re.nested_interpolation_re, text, m, line))
    throw ScriptError(Format("Nested interpolation in line '{0}'!", Excerpt(line)));
  bool any = false;
  // A reference is a non-empty run of word characters, so each search starts past the last.
  for (std::size_t from = 0; from < text.size() && SearchStatement(re.string_interpolation_re, text, m, line, from);
       from = m.End()) {
    any = true;
    // Every reference is checked, not just the first, so one undefined variable after several
    // valid ones still stops the compilation.
    if (!tm.Globals().Contains(m.Group()))
      throw ScriptError(Format("Undefined variable '{0}' in dialogue line '{1}'!", Excerpt(m.Group()), Excerpt(line)));
  }
  return any;
}

std::unique_ptr<Script::VelDefine> Parser::GetDefinition(std::string_view line, const TextManager& tm) {
  static thread_local Match m;
  if (!SearchStatement(GetPatterns().define_re, line, m, line)) throw ScriptError(Format("Invalid definition '{0}'!", Excerpt(line)));
  // IsSet rather than a test for emptiness, so that an empty second group still counts as the
  // value given. The third group is used as written, without unescaping.
  std::string value = m.IsSet(2) ? UnescapeTextString(m.Group(2)) : std::string(m.Group(3));
  // References are checked against the globals known at this moment, so a value can mention only
  // variables the text manager already holds.
  const bool to_interpolate = IsToInterpolate(value, line, tm);
  return std::make_unique<VelDefine>(std::string(m.Group(1)), std::move(value), to_interpolate);
}

}  // namespace Vellum
