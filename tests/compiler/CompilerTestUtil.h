/*
 * Turns script source held in memory into values a test can compare: a compiled script, the text
 * of an error, or lines that mirror the compiled graph. Source passes through
 * Parser::ReadLinesFromBytes and then Parser::ParseLines, so these helpers need no file on disk.
 * The dump does its whole walk in the constructor: it goes through Script::Blocks in order,
 * recurses into containers one level deeper each time, and fetches raw texts from the script's
 * text manager.
 */
#pragma once
// Helpers of the compiler's tests: compiling a text held in memory, rendering a compiled graph
// as indented text lines, and catching the compiler's message.

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "script/FloatChars.h"
#include "script/Parser.h"

namespace Vellum::testing {

using Parser = Script::Parser;

inline std::unique_ptr<Script> CompileText(const std::string& text, IndentChar indent = IndentChar::Auto,
                                           bool ignore_unsupported_renpy = false,
                                           const std::string& source = "test.rpy") {
  const std::vector<RawLine> lines = Parser::ReadLinesFromBytes(text, source, ignore_unsupported_renpy);
  return Parser::ParseLines(lines, indent, ignore_unsupported_renpy);
}

/// The compiler's message for `text`, or "compiled" when it compiles.
inline std::string CompileError(const std::string& text, IndentChar indent = IndentChar::Auto,
                                bool ignore_unsupported_renpy = false) {
  // Only ScriptError is turned into text; another exception type passes through and fails the
  // calling test.
  try {
    CompileText(text, indent, ignore_unsupported_renpy);
    return "compiled";
  } catch (const ScriptError& e) {
    return e.what();
  }
}

// The type prefix keeps equal numbers apart: 1.5f gives "float:1.5" and 1.5 gives "double:1.5".
inline std::string LiteralDump(const Literal& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "bool:True" : "bool:False"; }
    std::string operator()(const std::string& s) const { return "string:" + s; }
    std::string operator()(std::int32_t i) const { return "int:" + std::to_string(i); }
    std::string operator()(float f) const {
      // The string is built from the range between b and the returned end, so no terminating null
      // is needed.
      char b[32];
      return "float:" + std::string(b, Vellum::ToChars(b, b + 32, f).ptr);
    }
    std::string operator()(double d) const {
      char b[32];
      return "double:" + std::string(b, Vellum::ToChars(b, b + 32, d).ptr);
    }
  };
  return std::visit(Visitor{}, value);
}

/// One line per line object, indented by two spaces per level; texts are looked up in the
/// script's text table by the hash the line carries.
class GraphDump {
 public:
  explicit GraphDump(const Script& script) : tm_(*script.GetTextManager()) {
    for (const auto& [label, block] : script.Blocks) {
      Add(0, "label " + label);
      Contents(*block, 1);
    }
  }
  std::vector<std::string> lines;

 private:
  void Add(int depth, const std::string& s) { lines.push_back(std::string(2 * depth, ' ') + s); }

  // A null Contents prints as "<no list>", while an empty list prints nothing, so the two stay
  // distinct in a dump. This is a template because containers hold different element types.
  template <class C>
  void Contents(const C& c, int depth) {
    if (!c.Contents) return Add(depth, "<no list>");
    for (const auto& line : *c.Contents) Line(*line, depth);
  }

  std::string Text(std::string_view label, std::string_view hash, bool interpolate) {
    return "\"" + tm_.GetRawText(label, hash) + "\"" + (interpolate ? " interp" : "");
  }

  // Kind() alone picks the cast, and static_cast checks nothing, so each case must name the class
  // that carries that kind.
  void Line(const Script::Line& x, int depth) {
    using K = Script::LineKind;
    switch (x.Kind()) {
      case K::DialogueLine: {
        auto& d = static_cast<const Script::VelDialogueLine&>(x);
        return Add(depth, "line " + d.Tag + (d.Tag.empty() ? "" : " ") + Text(d.ParentLabel, d.TextHash, d.ToInterpolate));
      }
      case K::Menu: {
        auto& m = static_cast<const Script::VelMenu&>(x);
        Add(depth, "menu" + (m.Duration ? " " + std::to_string(*m.Duration) : std::string()));
        return Contents(m, depth + 1);
      }
      case K::NamedChoice:
      case K::AnonymousChoice: {
        auto& c = static_cast<const Script::VelChoice&>(x);
        std::string head = "choice ";
        if (x.Kind() == K::NamedChoice) head += static_cast<const Script::VelChoice::VelNamedChoice&>(x).Label + " ";
        // A choice's Parent() is the block of its label however deep the menu is nested, and the
        // text is looked up under that block's Label.
        head += Text(c.Parent()->Label, c.TextHash, c.ToInterpolate);
        if (!c.Tag.empty()) head += " if " + c.Tag;
        Add(depth, head);
        return Contents(c, depth + 1);
      }
      case K::IfElse:
        Add(depth, "ifelse");
        return Contents(static_cast<const Script::VelIfElse&>(x), depth + 1);
      case K::If:
      case K::ElseIf:
      case K::Else: {
        auto& c = static_cast<const Script::Conditional&>(x);
        // An else branch carries a tag too: its line reads "Else True".
        Add(depth, std::string(x.ClassName()) + " " + c.Tag);
        return Contents(c, depth + 1);
      }
      case K::While: {
        auto& w = static_cast<const Script::VelWhile&>(x);
        Add(depth, "while " + w.Tag);
        return Contents(w, depth + 1);
      }
      case K::GoTo: {
        auto& g = static_cast<const Script::VelGoTo&>(x);
        return Add(depth, std::string(g.IsCall ? "call " : "jump ") + g._target);
      }
      case K::Reference:
        return Add(depth, "reference " + static_cast<const Script::VelReference&>(x).Tag);
      case K::Function: {
        auto& f = static_cast<const Script::VelFunction&>(x);
        std::string s = "function " + f.Tag + "(";
        for (std::size_t i = 0; i < f._argv.size(); ++i) s += (i ? ", " : "") + LiteralDump(f._argv[i]);
        return Add(depth, s + ")");
      }
      case K::Pass: return Add(depth, "pass");
      case K::Return: return Add(depth, "return");
      default: return Add(depth, x.ClassName());
    }
  }

  // Refers into the script, which must therefore outlive the construction of the dump.
  const TextManager& tm_;
};

// The lines own their strings, so the result stays valid after the script is destroyed.
inline std::vector<std::string> Dump(const Script& script) { return GraphDump(script).lines; }

}  // namespace Vellum::testing
