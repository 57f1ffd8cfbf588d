/*
 * Does its work in the constructor, in two passes over the blocks: Number gives each line its
 * number, then Render writes the text. Both passes walk through ForChildren, so a container kind
 * has to be listed there to have its contents numbered and shown. Numbering comes first because a
 * goto, a parent link or the current iterable can point to a line that is written further down.
 * Text only hands out the finished result.
 */
#pragma once
// Renders every stored field of a script graph as text, one line per object, with references
// shown as the number of the object they point to (objects numbered in walking order). Two graphs
// with the same text have the same shape, the same values and the same identities.

#include <cstdio>
#include <string>
#include <unordered_map>

#include "script/Logger.h"
#include "script/Script.h"

namespace NrbfTest {

using Vellum::Script;

// The text is fixed at construction and does not follow later changes to the script. The script
// pointer is not owned and serves only to recognise the root.
class GraphText {
 public:
  explicit GraphText(const Script& s) : script_(&s) {
    for (const auto& [label, block] : s.Blocks)
      if (block) Number(*block);
    Add("script starting=" + s.StartingLabel +
        " choice=" + (s.CurrentChoiceIndex ? std::to_string(*s.CurrentChoiceIndex) : "none") +
        " repeat=" + B(s.RepeatLastLineOnRecover) + " iterable=" + Ref(s.CurrentIterable) +
        " line=" + std::to_string(s.CurrentIterableLine) + " menus=" + std::to_string(s.NumberOfMenus) +
        " block=" + std::to_string(s.CurrentBlockID) + " returned=" + B(s.HasReturned) + " logger=" +
        (s._logger ? B(s._logger->Enabled) + ":" + s._logger->Name : "none"));
    for (const auto& [label, block] : s.Blocks) {
      // The key is written even for a null block, so a missing block differs from a missing key.
      Add("key " + label);
      if (block) Render(*block, 1);
    }
  }
  const std::string& Text() const { return out_; }

 private:
  static std::string B(bool b) { return b ? "T" : "F"; }

  void Number(const Script::Line& line) {
    // The number is the map's size before the insertion, so numbering starts at 0 and a parent
    // comes before its children. emplace leaves an address that is already present with its first
    // number.
    numbers_.emplace(&line, static_cast<int>(numbers_.size()));
    ForChildren(line, [&](const Script::Line& c) { Number(c); });
  }

  // Calls f on the direct children that exist. Null Contents and null items are skipped here and
  // reported by Links.
  template <typename F>
  static void ForChildren(const Script::Line& line, F&& f) {
    using K = Script::LineKind;
    switch (line.Kind()) {
      case K::IfElse: {
        const auto& c = static_cast<const Script::VelIfElse&>(line);
        if (c.Contents)
          for (const auto& x : *c.Contents)
            if (x) f(*x);
        break;
      }
      case K::Menu: {
        const auto& c = static_cast<const Script::VelMenu&>(line);
        if (c.Contents)
          for (const auto& x : *c.Contents)
            if (x) f(*x);
        break;
      }
      case K::Block:
      case K::Conditional:
      case K::If:
      case K::ElseIf:
      case K::Else:
      case K::While:
      case K::NamedChoice:
      case K::AnonymousChoice: {
        const auto& c = static_cast<const Script::IterableContainer&>(line);
        if (c.Contents)
          for (const auto& x : *c.Contents)
            if (x) f(*x);
        break;
      }
      default:
        break;
    }
  }

  // A non-null pointer to a line that the walk did not reach gives "outside", so a link to a copy
  // is told apart from one to the line itself.
  std::string Ref(const void* p) const {
    if (!p) return "null";
    if (p == script_) return "root";
    auto it = numbers_.find(p);
    return it == numbers_.end() ? "outside" : "#" + std::to_string(it->second);
  }
  std::string Ref(const Script::Line* p) const { return Ref(static_cast<const void*>(p)); }
  std::string Ref(const Script* p) const { return Ref(static_cast<const void*>(p)); }

  template <typename C>
  std::string Links(const C& c) const {
    // The cast to Line matters: the map is keyed by Line addresses, and a pointer to another class
    // of the same object may hold a different address.
    std::string s = " script=" + Ref(c._script) + " parent=" + Ref(static_cast<const Script::Line*>(c._parent));
    // Absent Contents gives items=missing, while an empty list gives items=0.
    s += c.Contents ? " items=" + std::to_string(c.Contents->size()) : " items=missing";
    if (c.Contents)
      for (const auto& x : *c.Contents)
        if (!x) s += " null-item";
    return s;
  }
  static std::string Index(const Script::IterableContainer& c) { return " index=" + std::to_string(c._current_index); }

  // Each value carries its type, so int 1 and float 1 differ. Nine and seventeen significant
  // digits are enough to tell any two finite floats or doubles apart; 0.1f prints as
  // float:0.100000001.
  static std::string Arg(const Vellum::Literal& v) {
    char buf[64];
    // The case numbers are positions in the variant; std::get throws if they no longer match its
    // alternatives.
    switch (v.index()) {
      case 0: return std::get<bool>(v) ? "bool:T" : "bool:F";
      case 1: return "str:" + std::get<std::string>(v);
      case 2: return "int:" + std::to_string(std::get<std::int32_t>(v));
      case 3: std::snprintf(buf, sizeof buf, "float:%.9g", std::get<float>(v)); return buf;
      default: std::snprintf(buf, sizeof buf, "double:%.17g", std::get<double>(v)); return buf;
    }
  }

  void Render(const Script::Line& line, int depth) {
    using K = Script::LineKind;
    std::string s = std::string(static_cast<std::size_t>(depth) * 2, ' ') + Ref(&line) + " " + line.ClassName();
    switch (line.Kind()) {
      case K::Block: {
        const auto& b = static_cast<const Script::VelBlock&>(line);
        s += " label=" + b.Label + " ids=";
        for (auto id : b.FromInstanceIDs) s += std::to_string(id) + ",";
        s += Index(b) + Links(b);
        break;
      }
      case K::Conditional:
      case K::If:
      case K::ElseIf:
      case K::Else: {
        const auto& c = static_cast<const Script::Conditional&>(line);
        s += " tag=" + c.Tag + Index(c) + Links(c);
        break;
      }
      case K::IfElse:
        s += Links(static_cast<const Script::VelIfElse&>(line));
        break;
      case K::While: {
        const auto& c = static_cast<const Script::VelWhile&>(line);
        s += " tag=" + c.Tag + " iterations=" + std::to_string(c.Iterations) + Index(c) + Links(c);
        break;
      }
      case K::NamedChoice:
        s += " label=" + static_cast<const Script::VelChoice::VelNamedChoice&>(line).Label;
        // A named choice adds its label and then shares the fields of an anonymous one.
        [[fallthrough]];
      case K::AnonymousChoice: {
        const auto& c = static_cast<const Script::VelChoice&>(line);
        s += " tag=" + c.Tag + " hash=";
        s += c.TextHash;
        s += " interpolate=" + B(c.ToInterpolate) + Index(c) + Links(c);
        break;
      }
      case K::Menu: {
        const auto& m = static_cast<const Script::VelMenu&>(line);
        s += " duration=" + (m.Duration ? std::to_string(*m.Duration) : std::string("none")) + Links(m);
        break;
      }
      case K::DialogueLine: {
        const auto& d = static_cast<const Script::VelDialogueLine&>(line);
        s += " interpolate=" + B(d.ToInterpolate) + " tag=" + d.Tag + " parent=";
        s += d.ParentLabel;
        s += " hash=";
        s += d.TextHash;
        break;
      }
      case K::GoTo: {
        const auto& g = static_cast<const Script::VelGoTo&>(line);
        s += " target=" + g._target + " call=" + B(g.IsCall) + " resolved=" + Ref(static_cast<const Script::Line*>(g.Target));
        break;
      }
      case K::Reference:
        s += " tag=" + static_cast<const Script::VelReference&>(line).Tag;
        break;
      case K::Function: {
        const auto& f = static_cast<const Script::VelFunction&>(line);
        s += " tag=" + f.Tag + " argv=";
        for (const auto& a : f._argv) s += Arg(a) + ",";
        break;
      }
      default:
        break;
    }
    Add(s);
    // Children follow their parent one level deeper, in the same order as in Number, so the
    // numbers rise down the page when no line occurs twice.
    ForChildren(line, [&](const Script::Line& c) { Render(c, depth + 1); });
  }

  void Add(const std::string& s) { out_ += s + "\n"; }

  const Script* script_;
  std::unordered_map<const void*, int> numbers_;
  std::string out_;
};

}  // namespace NrbfTest
