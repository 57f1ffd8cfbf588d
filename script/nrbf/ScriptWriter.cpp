// Writing a script graph: the root first, then every graph object as a top-level record in the
// order it is first met (breadth first). Maps, arrays and strings stand in place inside the
// record that owns them; graph objects are always referred to by id.

#include <array>
#include <limits>
#include <string_view>
#include <variant>

#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ClassMembers.h"
#include "script/nrbf/IdTables.h"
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
    Members<Layout<ClassId::Script>>(s);
    Drain();
    return End();
  }

  void WriteScript(const Script& s, const std::function<void(std::span<const std::uint8_t>)>& put,
                   std::size_t piece) {
    put_ = &put;
    piece_ = piece;
    w_.Reserve(piece + piece / 4);
    WriteScript(s);
    put(w_.Bytes());
  }

  std::vector<std::uint8_t> WriteLogger(const Logger& logger) {
    Begin(&logger);
    LoggerRecord(kRootId, logger);
    return End();
  }

 private:
  // An object whose record is still to come, with the block it belongs to: the lines of a
  // block refer back to it, and the writer knows its id without a look-up. The class of a line
  // is asked only when its record is written (`line`), so each line is read once.
  struct Pending {  // 32 bytes
    const void* object = nullptr;
    const void* block = nullptr;
    std::int32_t id = 0;
    std::int32_t blockId = 0;
    ClassId cls = ClassId::Script;
    bool line = false;
  };

  void Begin(const void* root) {
    if (!put_) w_.Reserve(4096);
    w_.Header(kRootId);
    w_.Library(kLibraryId, kLibraryName);
    bool added;
    ids_.Owned(root, kRootId, added);
    ids_.MarkWritten(kRootId);
    root_ = root;
  }

  std::vector<std::uint8_t> End() {
    if (ids_.AnyUnwritten()) throw ScriptError("The script refers to a container that is not part of it!");
    w_.MessageEnd();
    if (put_) return {};  // the rest is handed over by the caller
    return w_.Take();
  }

  // Hands the bytes made so far over when they fill a piece.
  void PutPiece() {
    if (!put_ || w_.Size() < piece_) return;
    (*put_)(w_.Bytes());
    w_.Clear();
  }

  std::int32_t OwnedId(const void* p) {
    bool added;
    const std::int32_t id = ids_.Owned(p, next_, added);
    if (added) ++next_;
    return id;
  }

  std::int32_t ReferencedId(const void* p) {
    bool added;
    const std::int32_t id = ids_.Referenced(p, next_, added);
    if (added) ++next_;
    return id;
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
  void String(std::string_view s) {
    bool added;
    const std::int32_t id = strings_.Find(s, next_, added);
    if (!added) {
      w_.MemberReference(id);
      return;
    }
    w_.ObjectString(next_++, s);
  }

  void Owned(ClassId cls, const void* object) { Owned(cls, false, object); }
  void OwnedLine(const Script::Line* line) { Owned(ClassId::VelBlock, true, line); }

  void Owned(ClassId cls, bool line, const void* object) {
    if (!object) {
      w_.ObjectNull();
      return;
    }
    const std::int32_t id = OwnedId(object);
    queue_.push_back({.object = object, .block = current_.block, .id = id, .blockId = current_.blockId, .cls = cls, .line = line});
    w_.MemberReference(id);
  }

  void BackReference(const void* object) {
    if (!object) {
      w_.ObjectNull();
      return;
    }
    if (object == root_) {
      w_.MemberReference(kRootId);
    } else if (object == current_.block) {
      w_.MemberReference(current_.blockId);
    } else {
      w_.MemberReference(ReferencedId(object));
    }
  }

  template <typename T>
  void Items(const LineList<T>& items) {
    w_.ArraySingleObject(next_++, Length(items.size()));
    std::int32_t nulls = 0;
    for (const auto& item : items) {
      if (!item) {
        ++nulls;
        continue;
      }
      w_.NullRun(nulls);
      nulls = 0;
      OwnedLine(static_cast<const Script::Line*>(item.get()));
    }
    w_.NullRun(nulls);
  }

  template <typename T>
  void Contents(const std::optional<LineList<T>>& contents) {
    if (!contents) {
      w_.ObjectNull();
      return;
    }
    Items(*contents);
  }

  // The map in place: its members are arrays in place, of the labels and of the blocks.
  void BlockMap(const OrderedMap<std::unique_ptr<Script::VelBlock>>& blocks) {
    BeginObject(ClassId::BlockMap, next_++);
    ForEachMember<Layout<ClassId::BlockMap>>([&](const auto& m, std::size_t) {
      if constexpr (std::remove_cvref_t<decltype(m)>::holds == Holds::Keys) {
        w_.ArraySingleString(next_++, Length(blocks.size()));
        for (const auto& [label, block] : blocks) String(label);
      } else {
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
    });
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
    Members<Layout<ClassId::Logger>>(logger);
  }

  void Drain() {
    constexpr std::size_t kAhead = 6, kNear = 3;
    // Records done are dropped from the front of the queue now and then, so that it holds
    // about the objects met and not yet written rather than every object of the graph.
    constexpr std::size_t kDropFrom = 4096;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      if (i >= kDropFrom && 2 * i >= queue_.size()) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      }
      // The records are met in breadth-first order, scattered over the heap: the objects a
      // few records ahead are fetched while this one is written, and what they hold out of
      // line (texts, lists of children) once they are near.
      if (i + 2 * kAhead < queue_.size()) __builtin_prefetch(queue_[i + 2 * kAhead].object);
      if (i + kAhead < queue_.size()) PrefetchHeld(queue_[i + kAhead]);
      if (i + kNear < queue_.size()) PrefetchTextSlot(queue_[i + kNear]);
      current_ = queue_[i];  // a copy: writing the record may grow the queue
      Pending& p = current_;
      ids_.MarkWritten(p.id);
      if (p.line) p.cls = ClassOf(*static_cast<const Script::Line*>(p.object));
      if (p.cls == ClassId::VelBlock) {
        p.block = p.object;
        p.blockId = p.id;
      }
      if (p.cls == ClassId::Logger) {
        LoggerRecord(p.id, *static_cast<const Logger*>(p.object));
      } else {
        Line(p.cls, p.id, *static_cast<const Script::Line*>(p.object));
      }
      PutPiece();
    }
  }

  template <typename T>
  static void PrefetchList(const std::optional<LineList<T>>& list) {
    if (list && !list->empty()) __builtin_prefetch(list->data());
  }

  // Starts fetching the parts of a pending line that its record reads and that lie outside
  // the object: the text hash and the list of children.
  static void PrefetchHeld(const Pending& p) {
    if (!p.line && p.cls != ClassId::VelBlock) return;
    const auto& line = *static_cast<const Script::Line*>(p.object);
    using K = Script::LineKind;
    switch (line.Kind()) {
      case K::DialogueLine: __builtin_prefetch(static_cast<const Script::VelDialogueLine&>(line).TextHash.data()); break;
      case K::NamedChoice:
      case K::AnonymousChoice: {
        const auto& choice = static_cast<const Script::VelChoice&>(line);
        __builtin_prefetch(choice.TextHash.data());
        PrefetchList(choice.Contents);
        break;
      }
      case K::Menu: PrefetchList(static_cast<const Script::VelMenu&>(line).Contents); break;
      case K::IfElse: PrefetchList(static_cast<const Script::VelIfElse&>(line).Contents); break;
      case K::Block:
      case K::Conditional:
      case K::If:
      case K::ElseIf:
      case K::Else:
      case K::While: PrefetchList(static_cast<const Script::IterableContainer&>(line).Contents); break;
      default: break;
    }
  }

  // Starts fetching the slot of the text hash of a pending line, which is most often a string
  // met for the first time (and so not among the recent ones).
  void PrefetchTextSlot(const Pending& p) const {
    if (!p.line) return;
    const auto& line = *static_cast<const Script::Line*>(p.object);
    using K = Script::LineKind;
    switch (line.Kind()) {
      case K::DialogueLine: strings_.Prefetch(static_cast<const Script::VelDialogueLine&>(line).TextHash); break;
      case K::NamedChoice:
      case K::AnonymousChoice: strings_.Prefetch(static_cast<const Script::VelChoice&>(line).TextHash); break;
      default: break;
    }
  }

  void Line(ClassId cls, std::int32_t id, const Script::Line& line) {
    BeginObject(cls, id);
    WithLayout(cls, [&](auto layout) {
      using L = decltype(layout);
      if constexpr (kIsLine<L>) Members<L>(static_cast<const typename L::Type&>(line));
    });
  }

  template <typename L, typename T>
  void Members(const T& object) {
    ForEachMember<L>([&](const auto& m, std::size_t) { Put(m, object); });
  }

  template <typename M, typename T>
  void Put(const M& m, const T& object) {
    constexpr Holds h = M::holds;
    if constexpr (h == Holds::NullSink) {
      w_.ObjectNull();  // the sink is code: a loaded logger uses the default one
    } else {
      const auto& v = object.*m.field;
      if constexpr (h == Holds::String) {
        String(v);
      } else if constexpr (h == Holds::Boolean) {
        w_.Boolean(v);
      } else if constexpr (h == Holds::Int32) {
        w_.Int32(v);
      } else if constexpr (h == Holds::UInt32) {
        w_.UInt32(v);
      } else if constexpr (h == Holds::OptionalInt32 || h == Holds::OptionalUInt32) {
        if (v) {
          w_.Boxed(*v);
        } else {
          w_.ObjectNull();
        }
      } else if constexpr (h == Holds::Int32s) {
        w_.ArraySinglePrimitive(next_++, PrimitiveType::Int32, Length(v.size()));
        for (std::int32_t i : v) w_.Int32(i);
      } else if constexpr (h == Holds::Arguments) {
        w_.ArraySingleObject(next_++, Length(v.size()));
        for (const Literal& a : v) Argument(a);
      } else if constexpr (h == Holds::Root) {
        BackReference(v);
      } else if constexpr (h == Holds::Parent || h == Holds::Target || h == Holds::Iterable) {
        BackReference(v ? static_cast<const Script::Line*>(v) : nullptr);
      } else if constexpr (h == Holds::Children) {
        Contents(v);
      } else if constexpr (h == Holds::Blocks) {
        BlockMap(v);
      } else if constexpr (h == Holds::OwnedLogger) {
        Owned(ClassId::Logger, v.get());
      } else {
        static_assert(h == Holds::Keys || h == Holds::Values, "a member kind the writer does not store");
      }
    }
  }

  Writer w_;
  std::int32_t next_ = kLibraryId + 1;
  std::array<std::int32_t, kClassCount> metadata_{};
  ObjectIds ids_;
  std::vector<Pending> queue_;
  Pending current_{.id = kRootId};
  const void* root_ = nullptr;
  StringIds strings_;
  const std::function<void(std::span<const std::uint8_t>)>* put_ = nullptr;
  std::size_t piece_ = 0;
};

}  // namespace

std::vector<std::uint8_t> WriteScript(const Script& script) { return GraphWriter().WriteScript(script); }

void WriteScript(const Script& script, const std::function<void(std::span<const std::uint8_t>)>& put,
                 std::size_t piece) {
  GraphWriter().WriteScript(script, put, piece);
}

std::vector<std::uint8_t> WriteLogger(const Logger& logger) { return GraphWriter().WriteLogger(logger); }

}  // namespace Vellum::Nrbf
