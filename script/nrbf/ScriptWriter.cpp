// Writing a script graph: the root first, then every graph object as a top-level record in the
// order it is first met (breadth first). Maps, arrays and strings stand in place inside the
// record that owns them; graph objects are always referred to by id.

#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

namespace {

ClassId ClassOf(const Script::Line& line) {
  using K = Script::LineKind;
  switch (line.Kind()) {
    case K::Block: return ClassId::VelBlock;
    case K::Conditional: return ClassId::Conditional;
    case K::If: return ClassId::If;
    case K::ElseIf: return ClassId::ElseIf;
    case K::Else: return ClassId::Else;
    case K::IfElse: return ClassId::VelIfElse;
    case K::While: return ClassId::VelWhile;
    case K::NamedChoice: return ClassId::VelNamedChoice;
    case K::AnonymousChoice: return ClassId::VelAnonymousChoice;
    case K::Menu: return ClassId::VelMenu;
    case K::DialogueLine: return ClassId::VelDialogueLine;
    case K::GoTo: return ClassId::VelGoTo;
    case K::Reference: return ClassId::VelReference;
    case K::Function: return ClassId::VelFunction;
    case K::Pass: return ClassId::VelPass;
    case K::Return: return ClassId::VelReturn;
    case K::Define: break;
  }
  throw ScriptError("A VelDefine line cannot be written to a compiled script!");
}

std::int32_t Length(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw ScriptError("A list is too long to be written!");
  return static_cast<std::int32_t>(n);
}

class GraphWriter {
 public:
  std::vector<std::uint8_t> WriteScript(const Script& s) {
    Begin(&s);
    BeginObject(ClassId::Script, kRootId);
    BlockMap(s.Blocks);
    String(s.StartingLabel);
    if (s.CurrentChoiceIndex) {
      w_.Boxed(*s.CurrentChoiceIndex);
    } else {
      w_.ObjectNull();
    }
    w_.Boolean(s.RepeatLastLineOnRecover);
    BackReference(s.CurrentIterable ? static_cast<const Script::Line*>(s.CurrentIterable) : nullptr);
    w_.Int32(s.CurrentIterableLine);
    w_.Int32(s.NumberOfMenus);
    w_.Int32(s.CurrentBlockID);
    w_.Boolean(s.HasReturned);
    Owned(ClassId::Logger, s._logger.get());
    Drain();
    return End();
  }

  std::vector<std::uint8_t> WriteLogger(const Logger& logger) {
    Begin(&logger);
    LoggerRecord(kRootId, logger);
    return End();
  }

 private:
  struct Pending {
    ClassId cls;
    const void* object;
    std::int32_t id;
  };

  void Begin(const void* root) {
    w_.Reserve(4096);
    w_.Header(kRootId);
    w_.Library(kLibraryId, kLibraryName);
    ids_.emplace(root, kRootId);
    written_.insert(root);
  }

  std::vector<std::uint8_t> End() {
    for (const void* p : backReferences_)
      if (!written_.count(p)) throw ScriptError("The script refers to a container that is not part of it!");
    w_.MessageEnd();
    return w_.Take();
  }

  std::int32_t IdOf(const void* p) {
    auto [it, added] = ids_.emplace(p, next_);
    if (added) ++next_;
    return it->second;
  }

  void BeginObject(ClassId cls, std::int32_t id) {
    std::int32_t& meta = metadata_[static_cast<std::size_t>(cls)];
    if (meta == 0) {
      w_.ClassWithMembersAndTypes(id, Schema(cls), kLibraryId);
      meta = id;
    } else {
      w_.ClassWithId(id, meta);
    }
  }

  // Equal strings are written once and referred to afterwards.
  void String(const std::string& s) {
    auto [it, added] = strings_.emplace(std::string_view(s), next_);
    if (!added) {
      w_.MemberReference(it->second);
      return;
    }
    w_.ObjectString(next_++, s);
  }

  void Owned(ClassId cls, const void* object) {
    if (!object) {
      w_.ObjectNull();
      return;
    }
    const std::int32_t id = IdOf(object);
    queue_.push_back({cls, object, id});
    w_.MemberReference(id);
  }

  void BackReference(const void* object) {
    if (!object) {
      w_.ObjectNull();
      return;
    }
    backReferences_.push_back(object);
    w_.MemberReference(IdOf(object));
  }

  template <typename T>
  void Items(const std::vector<std::unique_ptr<T>>& items) {
    w_.ArraySingleObject(next_++, Length(items.size()));
    std::int32_t nulls = 0;
    for (const auto& item : items) {
      if (!item) {
        ++nulls;
        continue;
      }
      w_.NullRun(nulls);
      nulls = 0;
      Owned(ClassOf(*item), static_cast<const Script::Line*>(item.get()));
    }
    w_.NullRun(nulls);
  }

  template <typename T>
  void Contents(const std::optional<std::vector<std::unique_ptr<T>>>& contents) {
    if (!contents) {
      w_.ObjectNull();
      return;
    }
    Items(*contents);
  }

  void BlockMap(const OrderedMap<std::unique_ptr<Script::VelBlock>>& blocks) {
    BeginObject(ClassId::BlockMap, next_++);
    w_.ArraySingleString(next_++, Length(blocks.size()));
    for (const auto& [label, block] : blocks) String(label);
    w_.ArraySingleObject(next_++, Length(blocks.size()));
    std::int32_t nulls = 0;
    for (const auto& [label, block] : blocks) {
      if (!block) {
        ++nulls;
        continue;
      }
      w_.NullRun(nulls);
      nulls = 0;
      Owned(ClassId::VelBlock, static_cast<const Script::Line*>(block.get()));
    }
    w_.NullRun(nulls);
  }

  template <typename C>
  void Links(const C& c) {
    BackReference(c._script);
    BackReference(c._parent ? static_cast<const Script::Line*>(c._parent) : nullptr);
    Contents(c.Contents);
  }

  void Iterable(const Script::IterableContainer& c) {
    w_.Int32(c._current_index);
    Links(c);
  }

  void Argument(const Literal& value) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            String(v);
          } else {
            w_.Boxed(v);
          }
        },
        value);
  }

  void LoggerRecord(std::int32_t id, const Logger& logger) {
    BeginObject(ClassId::Logger, id);
    w_.Boolean(logger.Enabled);
    String(logger.Name);
    w_.ObjectNull();  // the sink is code: a loaded logger uses the default one
  }

  void Drain() {
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      const Pending p = queue_[i];
      written_.insert(p.object);
      if (p.cls == ClassId::Logger) {
        LoggerRecord(p.id, *static_cast<const Logger*>(p.object));
      } else {
        Line(p.cls, p.id, *static_cast<const Script::Line*>(p.object));
      }
    }
  }

  void Line(ClassId cls, std::int32_t id, const Script::Line& line) {
    BeginObject(cls, id);
    switch (cls) {
      case ClassId::VelBlock: {
        const auto& b = static_cast<const Script::VelBlock&>(line);
        String(b.Label);
        w_.ArraySinglePrimitive(next_++, PrimitiveType::Int32, Length(b.FromInstanceIDs.size()));
        for (std::int32_t v : b.FromInstanceIDs) w_.Int32(v);
        Iterable(b);
        break;
      }
      case ClassId::Conditional:
      case ClassId::If:
      case ClassId::ElseIf:
      case ClassId::Else: {
        const auto& c = static_cast<const Script::Conditional&>(line);
        String(c.Tag);
        Iterable(c);
        break;
      }
      case ClassId::VelIfElse:
        Links(static_cast<const Script::VelIfElse&>(line));
        break;
      case ClassId::VelWhile: {
        const auto& c = static_cast<const Script::VelWhile&>(line);
        String(c.Tag);
        w_.UInt32(c.Iterations);
        Iterable(c);
        break;
      }
      case ClassId::VelNamedChoice:
        String(static_cast<const Script::VelChoice::VelNamedChoice&>(line).Label);
        [[fallthrough]];
      case ClassId::VelAnonymousChoice: {
        const auto& c = static_cast<const Script::VelChoice&>(line);
        String(c.Tag);
        String(c.TextHash);
        w_.Boolean(c.ToInterpolate);
        Iterable(c);
        break;
      }
      case ClassId::VelMenu: {
        const auto& m = static_cast<const Script::VelMenu&>(line);
        if (m.Duration) {
          w_.Boxed(*m.Duration);
        } else {
          w_.ObjectNull();
        }
        Links(m);
        break;
      }
      case ClassId::VelDialogueLine: {
        const auto& d = static_cast<const Script::VelDialogueLine&>(line);
        w_.Boolean(d.ToInterpolate);
        String(d.Tag);
        String(d.ParentLabel);
        String(d.TextHash);
        break;
      }
      case ClassId::VelGoTo: {
        const auto& g = static_cast<const Script::VelGoTo&>(line);
        String(g._target);
        w_.Boolean(g.IsCall);
        BackReference(g.Target ? static_cast<const Script::Line*>(g.Target) : nullptr);
        break;
      }
      case ClassId::VelReference:
        String(static_cast<const Script::VelReference&>(line).Tag);
        break;
      case ClassId::VelFunction: {
        const auto& f = static_cast<const Script::VelFunction&>(line);
        w_.ArraySingleObject(next_++, Length(f._argv.size()));
        for (const Literal& v : f._argv) Argument(v);
        String(f.Tag);
        break;
      }
      default:
        break;
    }
  }

  Writer w_;
  std::int32_t next_ = kLibraryId + 1;
  std::array<std::int32_t, kClassCount> metadata_{};
  std::unordered_map<const void*, std::int32_t> ids_;
  std::unordered_set<const void*> written_;
  std::vector<const void*> backReferences_;
  std::vector<Pending> queue_;
  std::unordered_map<std::string_view, std::int32_t> strings_;
};

}  // namespace

std::vector<std::uint8_t> WriteScript(const Script& script) { return GraphWriter().WriteScript(script); }

std::vector<std::uint8_t> WriteLogger(const Logger& logger) { return GraphWriter().WriteLogger(logger); }

}  // namespace Vellum::Nrbf
