// Writing a script graph: the root first, then every graph object as a top-level record in the
// order it is first met (breadth first). Maps, arrays and strings stand in place inside the
// record that owns them; graph objects are always referred to by id.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <utility>
#include <vector>

#include "script/Threads.h"
#if VELLUM_THREADS
#include <atomic>
#include <barrier>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#endif

#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ClassMembers.h"
#include "script/nrbf/IdTables.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

namespace {

// Has no default case on purpose of the fall-through: a kind that gets no class here, as Define,
// reaches the throw below.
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

// Lengths are stored as signed 32-bit numbers, so 2,147,483,647 is the largest allowed; a plain
// cast would turn a longer one into a wrong length.
std::int32_t Length(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw ScriptError("A list is too long to be written!");
  return static_cast<std::int32_t>(n);
}

using Sink = std::function<void(std::span<const std::uint8_t>)>;

// The walk over a graph that both writers below share: which records come in which order and
// what each holds. How a record's id, a string, an owned object and a reference are put down
// is the writer's own (`Self`).
template <typename Self>
class GraphWalk {
 protected:
  // An object whose record is still to come, with the block it belongs to: the lines of a
  // block refer back to it, and the writer knows its id without a look-up. The class of a line
  // is asked only when its record is written (`line`), so each line is read once. What `id`
  // and `blockId` hold is the writer's own.
  struct Pending {  // 32 bytes
    const void* object = nullptr;
    const void* block = nullptr;
    std::int32_t id = 0;
    std::int32_t blockId = 0;
    ClassId cls = ClassId::Script;
    bool line = false;
    std::uint16_t depth = 0;  // how far below the root's record it is
  };

  Self& self() { return static_cast<Self&>(*this); }

  // An object met as owned by the record being written, to be written after it.
  void Enqueue(const void* object, ClassId cls, bool line, std::int32_t id) {
    queue_.push_back({.object = object,
                      .block = current_.block,
                      .id = id,
                      .blockId = current_.blockId,
                      .cls = cls,
                      .line = line,
                      .depth = static_cast<std::uint16_t>(current_.depth + 1)});
  }

  template <typename T>
  void Items(const LineList<T>& items) {
    w_.ArraySingleObject(self().ArrayId(), Length(items.size()));
    std::int32_t nulls = 0;
    for (const auto& item : items) {
      if (!item) {
        ++nulls;
        continue;
      }
      w_.NullRun(nulls);
      nulls = 0;
      self().Owned(ClassId::VelBlock, true, static_cast<const Script::Line*>(item.get()));
    }
    w_.NullRun(nulls);
  }

  template <typename T>
  void Contents(const std::optional<LineList<T>>& contents) {
    // Keeps a missing list apart from an empty one, which is written as an array of length 0.
    if (!contents) {
      w_.ObjectNull();
      return;
    }
    Items(*contents);
  }

  // The map in place: its members are arrays in place, of the labels and of the blocks.
  void BlockMap(const OrderedMap<std::unique_ptr<Script::VelBlock>>& blocks) {
    self().InPlaceHeader(ClassId::BlockMap);
    ForEachMember<Layout<ClassId::BlockMap>>([&](const auto& m, std::size_t) {
      if constexpr (std::remove_cvref_t<decltype(m)>::holds == Holds::Keys) {
        w_.ArraySingleString(self().ArrayId(), Length(blocks.size()));
        for (const auto& [label, block] : blocks) self().String(label);
      } else {
        w_.ArraySingleObject(self().ArrayId(), Length(blocks.size()));
        std::int32_t nulls = 0;
        for (const auto& [label, block] : blocks) {
          if (!block) {
            ++nulls;
            continue;
          }
          w_.NullRun(nulls);
          nulls = 0;
          self().Owned(ClassId::VelBlock, false, static_cast<const Script::Line*>(block.get()));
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
            self().String(v);
          } else {
            w_.Boxed(v);
          }
        },
        value);
  }

  // A link back to the root, the block of the line being written, or any other object.
  void BackReference(const void* object) {
    if (!object) {
      w_.ObjectNull();
    } else if (object == root_) {
      w_.MemberReference(kRootId);
    } else if (object == current_.block) {
      self().OwnBlockReference();
    } else {
      self().OtherReference(object);
    }
  }

  void LoggerRecord(std::int32_t id, const Logger& logger) {
    self().Header(ClassId::Logger, id);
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
      self().RecordBegins(p);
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
      self().RecordEnds();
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
    self().Header(cls, id);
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
        self().String(v);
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
        w_.ArraySinglePrimitive(self().ArrayId(), PrimitiveType::Int32, Length(v.size()));
        for (std::int32_t i : v) w_.Int32(i);
      } else if constexpr (h == Holds::Arguments) {
        w_.ArraySingleObject(self().ArrayId(), Length(v.size()));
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
        self().Owned(ClassId::Logger, false, v.get());
      } else {
        static_assert(h == Holds::Keys || h == Holds::Values, "a member kind the writer does not store");
      }
    }
  }

  Writer w_;
  std::vector<Pending> queue_;
  Pending current_;
  const void* root_ = nullptr;
  StringIds strings_;
};

// The whole stream in one pass: every id is given as the record or reference that first needs
// it is written.
class GraphWriter : public GraphWalk<GraphWriter> {
 public:
  std::vector<std::uint8_t> WriteScript(const Script& s) {
    Begin(&s);
    Header(ClassId::Script, kRootId);
    Members<Layout<ClassId::Script>>(s);
    Drain();
    return End();
  }

  void WriteScript(const Script& s, const Sink& put, std::size_t piece) {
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
  friend class GraphWalk<GraphWriter>;

  void Begin(const void* root) {
    if (!put_) w_.Reserve(4096);
    w_.Header(kRootId);
    w_.Library(kLibraryId, kLibraryName);
    bool added;
    ids_.Owned(root, kRootId, added);
    ids_.MarkWritten(kRootId);
    root_ = root;
    current_ = {.id = kRootId};
  }

  std::vector<std::uint8_t> End() {
    if (ids_.AnyUnwritten()) throw ScriptError("The script refers to a container that is not part of it!");
    w_.MessageEnd();
    if (put_) return {};  // the rest is handed over by the caller
    return w_.Take();
  }

  void RecordBegins(const Pending& p) { ids_.MarkWritten(p.id); }

  // Hands the bytes made so far over when they fill a piece.
  void RecordEnds() {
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

  void Header(ClassId cls, std::int32_t id) {
    std::int32_t& meta = metadata_[static_cast<std::size_t>(cls)];
    if (meta == 0) {
      w_.ClassWithMembersAndTypes(id, Schema(cls), kLibraryId);
      meta = id;
    } else {
      w_.ClassWithId(id, meta);
    }
  }

  void InPlaceHeader(ClassId cls) { Header(cls, next_++); }
  std::int32_t ArrayId() { return next_++; }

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

  void Owned(ClassId cls, bool line, const void* object) {
    if (!object) {
      w_.ObjectNull();
      return;
    }
    const std::int32_t id = OwnedId(object);
    Enqueue(object, cls, line, id);
    w_.MemberReference(id);
  }

  void OwnBlockReference() { w_.MemberReference(current_.blockId); }
  void OtherReference(const void* object) { w_.MemberReference(ReferencedId(object)); }

  std::int32_t next_ = kLibraryId + 1;
  std::array<std::int32_t, kClassCount> metadata_{};
  ObjectIds ids_;
  const Sink* put_ = nullptr;
  std::size_t piece_ = 0;
};

#if VELLUM_THREADS
// ---- the stream written in parts ----
//
// A large script is written by several threads, each laying out the records of a run of
// consecutive blocks, and then joined in order by one. The stream lists its records breadth
// first: all records one below the root, then all two below, and so on; and among the records
// of one depth, those of an earlier block come first. So the stream is, depth by depth, the
// records each part made at that depth, part after part. What a part cannot know is left open
// where it belongs (a Hole): the ids, which count every record and string of the stream before
// them; whether a string was written before, and so is referred to; whether a class's record
// was. The join (InParts, below) fills them. A part that meets a reference it cannot place
// (anything but the root, its own block or nothing, which is all a compiled script holds)
// gives way to the one-pass writer, as does a part that fails: its error comes again there,
// in order.

enum class HoleKind : std::uint8_t {
  Header,         // the class record of an object the part holds (its id given where it was owned)
  InPlaceHeader,  // the class record of an object in place, which takes the next id
  ArrayId,        // the id of an array in place: four bytes the part wrote as 0
  Owned,          // a reference to an owned object, which takes the next id
  Reference,      // a reference to an object owned before
  String,         // a string of the part: a reference to its first copy
  FirstString,    // a string of the part that is its first copy in the stream (marked by the join)
};

struct Hole {  // 12 bytes
  std::uint32_t at = 0;  // where it is in its segment's bytes
  HoleKind kind = HoleKind::Header;
  ClassId cls = ClassId::Script;  // of a header
  std::uint16_t part = 0;         // the part whose object it names
  std::uint32_t index = 0;        // that object's index in its part, or the string's in this one
};

// The records of one part at one depth.
struct Segment {
  std::vector<std::uint8_t> bytes;
  std::vector<Hole> holes;
};

// A string of a part, once for all its uses there, with the depth of its first.
struct PartString {
  std::string_view text;
  std::uint64_t hash = 0;
  std::uint16_t depth = 0;
};

// The part and index of an object of some part.
struct Place {
  std::uint16_t part = 0;
  std::uint32_t index = 0;
};

class PartWriter : public GraphWalk<PartWriter> {
 public:
  // The records of `blocks` and of all they hold; the blocks take the indexes 0, 1, ...
  void WriteBlocks(const Script& s, std::uint16_t part, std::span<const Script::VelBlock* const> blocks) {
    Start(s, part, 1);
    for (std::size_t k = 0; k < blocks.size(); ++k)
      queue_.push_back({.object = blocks[k], .id = static_cast<std::int32_t>(k), .cls = ClassId::VelBlock, .depth = 1});
    objects = static_cast<std::uint32_t>(blocks.size());
    Drain();
    Close();
  }

  // The root's record (index 0) and its logger's; `blocks` tells where each block of the map is.
  void WriteRoot(const Script& s, std::uint16_t part, std::span<const Place> blocks) {
    Start(s, part, 0);
    blocks_ = blocks;
    objects = 1;
    Header(ClassId::Script, 0);
    Members<Layout<ClassId::Script>>(s);
    Drain();
    Close();
  }

  bool failed = false;  // met what it cannot lay out (a reference it cannot place)
  std::uint16_t firstDepth = 0;
  std::vector<Segment> segments;  // one per depth from firstDepth
  std::vector<PartString> strings;
  std::uint32_t objects = 0;

 private:
  friend class GraphWalk<PartWriter>;

  void Start(const Script& s, std::uint16_t part, std::uint16_t depth) {
    root_ = &s;
    part_ = part;
    firstDepth = depth_ = depth;
    current_ = {.depth = depth};
  }

  // The segment of the depth done.
  void Close() {
    segments.push_back({w_.Take(), std::move(holes_)});
    holes_.clear();
  }

  void RecordBegins(const Pending& p) {
    if (p.depth == depth_) return;
    Close();
    depth_ = p.depth;
  }
  void RecordEnds() {}

  void Open(HoleKind kind, ClassId cls, std::uint16_t part, std::uint32_t index, std::size_t at) {
    if (at > UINT32_MAX) failed = true;  // a segment past what a hole can point into
    holes_.push_back({static_cast<std::uint32_t>(at), kind, cls, part, index});
  }

  void Header(ClassId cls, std::int32_t index) {
    Open(HoleKind::Header, cls, part_, static_cast<std::uint32_t>(index), w_.Size());
  }
  void InPlaceHeader(ClassId cls) { Open(HoleKind::InPlaceHeader, cls, 0, 0, w_.Size()); }
  // The id follows the record's type byte.
  std::int32_t ArrayId() {
    Open(HoleKind::ArrayId, ClassId::Script, 0, 0, w_.Size() + 1);
    return 0;
  }

  void String(std::string_view s) {
    const std::uint64_t hash = StringIds::Hash(s);
    bool added;
    const std::int32_t id = strings_.Find(s, hash, static_cast<std::int32_t>(strings.size() + 1), added);
    if (added) {
      // Checked here, so that filling the stream in cannot fail once it is handed over.
      if (!IsValidUtf8(s)) failed = true;
      strings.push_back({s, hash, depth_});
    }
    Open(HoleKind::String, ClassId::Script, part_, static_cast<std::uint32_t>(id - 1), w_.Size());
  }

  void Owned(ClassId cls, bool line, const void* object) {
    if (!object) {
      w_.ObjectNull();
      return;
    }
    if (cls == ClassId::VelBlock && !line) {  // a block of the map: another part's
      if (placed_ == blocks_.size()) {
        failed = true;
        return;
      }
      const Place& at = blocks_[placed_++];
      Open(HoleKind::Owned, cls, at.part, at.index, w_.Size());
      return;
    }
    const std::uint32_t index = objects++;
    Enqueue(object, cls, line, static_cast<std::int32_t>(index));
    Open(HoleKind::Owned, cls, part_, index, w_.Size());
  }

  void OwnBlockReference() {
    Open(HoleKind::Reference, ClassId::Script, part_, static_cast<std::uint32_t>(current_.blockId), w_.Size());
  }
  void OtherReference(const void*) { failed = true; }

  std::uint16_t part_ = 0, depth_ = 0;
  std::vector<Hole> holes_;
  std::span<const Place> blocks_;
  std::size_t placed_ = 0;
};

// Writes a script in parts on a team of threads, stage after stage, every thread taking the
// next item of a stage when done with one:
//   1. the parts' records, each part a run of blocks (and one for the root);
//   2. the parts' strings matched up in shards (by hash): each learns where the id of its
//      first copy in the stream will be (the copy of the smallest depth, and among those of
//      one depth, of the earliest part; within a part a string's first use comes first);
//   3. in each segment, the holes that take an id counted, and the first copies marked;
//   4. the ids given, each segment counting on from the ids of all segments before it;
//   5. each segment's bytes with its holes filled.
// Between stages one thread does what needs the whole: the segments' order after 1, where
// each segment's ids begin after 3, which record of each class comes first after 4.
class InParts {
 public:
  static constexpr unsigned kFewestThreads = 6;
  static constexpr unsigned kMostThreads = 64;  // so that a part's number fits its 16 bits

  InParts(const Script& s, unsigned threads) : s_(s), threads_(std::min(threads, kMostThreads)) {}

  // The stream handed to `put` (or returned when there is none), or nothing when it cannot be
  // written so; then nothing was handed over.
  std::optional<std::vector<std::uint8_t>> Write(const Sink* put, std::size_t piece) {
    // Laid out in parts, the stream takes about twice the work of one pass: on fewer threads
    // one pass is as quick.
    if (threads_ < kFewestThreads) return std::nullopt;
    for (const auto& [label, block] : s_.Blocks)
      if (block) blocks_.push_back(block.get());
    constexpr std::size_t kBlocksPerPart = 32, kPartsPerThread = 4;
    runs_ = std::min<std::size_t>(blocks_.size() / kBlocksPerPart, kPartsPerThread * threads_);
    if (runs_ < 2) return std::nullopt;
    places_.resize(blocks_.size());
    for (std::size_t r = 0; r < runs_; ++r)
      for (std::size_t k = Begin(r); k < Begin(r + 1); ++k)
        places_[k] = {static_cast<std::uint16_t>(r), static_cast<std::uint32_t>(k - Begin(r))};
    parts_.resize(runs_ + 1);  // the runs, then the root's part
    byShard_.resize(parts_.size());
    if (!Team(put, piece)) return std::nullopt;
    if (put) return std::vector<std::uint8_t>{};
    return Whole();
  }

 private:
  static constexpr std::size_t kFill = 4;  // the stage that fills the segments in

  struct SegmentAt {
    std::uint16_t part = 0, depth = 0;
    Segment* segment = nullptr;
    std::int32_t ids = 0;  // how many ids its holes take (3), then the first of them (after 3)
    std::array<const Hole*, kClassCount> firstHeader{};  // its first header of each class
    Writer out;
  };

  std::size_t Begin(std::size_t run) const { return blocks_.size() * run / runs_; }

  // Runs the stages; with `put`, the caller's thread hands the segments over in order as they
  // are filled (filling those not yet taken when it would wait). False when the stages before
  // the filling failed (nothing was handed over); a failure while filling is raised.
  bool Team(const Sink* put, std::size_t piece) {
    std::size_t stage = 0;
    std::array<std::atomic<std::size_t>, 5> next{};
    const auto between = [&]() noexcept {
      try {
        if (!failed_) Between(stage);
      } catch (...) {
        failed_ = true;
      }
      ++stage;
    };
    std::barrier<decltype(between)> sync(static_cast<std::ptrdiff_t>(threads_), between);
    const auto work = [&](bool caller) {
      for (std::size_t k = 0; k < next.size(); ++k) {
        if (k == kFill && caller && put) {
          sync.arrive_and_drop();  // the others end the stage without this thread
          try {
            if (!failed_) Stream(next[k], *put, piece);
          } catch (...) {
            Failed();
          }
          return;
        }
        for (std::size_t i; !failed_ && (i = next[k].fetch_add(1)) < Items(k);) {
          try {
            Do(k, i);
          } catch (...) {
            failed_ = true;
          }
        }
        sync.arrive_and_wait();
      }
    };
    std::vector<std::thread> team;
    team.reserve(threads_ - 1);
    for (unsigned t = 1; t < threads_; ++t) {
      try {
        team.emplace_back(work, false);
      } catch (const std::system_error&) {
        sync.arrive_and_drop();  // one fewer: the others share its work
      }
    }
    work(true);
    for (std::thread& t : team) t.join();
    if (streamError_) std::rethrow_exception(streamError_);
    return !failed_;
  }

  // Keeps the first error met while the stream is filled in and handed over.
  void Failed() {
    const std::lock_guard lock(errorMutex_);
    if (!streamError_) streamError_ = std::current_exception();
    failed_ = true;
  }

  // Fills segment `i` and tells whoever waits for it.
  void FillOne(std::size_t i) {
    try {
      Fill(order_[i]);
    } catch (...) {
      Failed();
    }
    filled_[i].store(true, std::memory_order_release);
    filled_[i].notify_all();
  }

  // Hands the stream over: the head, the segments in order as they are filled (the small ones
  // joined up to a piece), the end.
  void Stream(std::atomic<std::size_t>& next, const Sink& put, std::size_t piece) {
    Writer joined;
    joined.Header(kRootId);
    joined.Library(kLibraryId, kLibraryName);
    for (std::size_t i = 0; i < order_.size(); ++i) {
      while (!filled_[i].load(std::memory_order_acquire)) {
        if (const std::size_t j = next.fetch_add(1); j < order_.size()) FillOne(j);
        else filled_[i].wait(false, std::memory_order_acquire);
      }
      if (failed_) return;
      const std::vector<std::uint8_t>& bytes = order_[i].out.Bytes();
      if (joined.Size() > 0 && joined.Size() + bytes.size() > piece) {
        put(joined.Bytes());
        joined.Clear();
      }
      if (bytes.size() >= piece) put(bytes);
      else joined.Raw(bytes);
    }
    joined.MessageEnd();
    put(joined.Bytes());
  }

  std::size_t Items(std::size_t stage) const {
    switch (stage) {
      case 0: return parts_.size();
      case 1: return threads_;  // shards
      default: return order_.size();
    }
  }

  void Do(std::size_t stage, std::size_t i) {
    switch (stage) {
      case 0:
        if (i == runs_) {
          parts_[i].WriteRoot(s_, static_cast<std::uint16_t>(i), places_);
        } else {
          parts_[i].WriteBlocks(s_, static_cast<std::uint16_t>(i),
                                std::span(blocks_).subspan(Begin(i), Begin(i + 1) - Begin(i)));
        }
        SortByShard(i);
        break;
      case 1: MatchStrings(i); break;
      case 2: CountIds(order_[i]); break;
      case 3: GiveIds(order_[i]); break;
      default: FillOne(i); break;
    }
  }

  void Between(std::size_t stage) {
    if (stage == 0) {
      for (const PartWriter& part : parts_)
        if (part.failed) {
          failed_ = true;
          return;
        }
      std::size_t depths = 0;
      for (const PartWriter& part : parts_) depths = std::max(depths, part.firstDepth + part.segments.size());
      for (std::size_t depth = 0; depth < depths; ++depth)
        for (std::size_t p = 0; p < parts_.size(); ++p) {
          PartWriter& part = parts_[p];
          if (depth < part.firstDepth || depth - part.firstDepth >= part.segments.size()) continue;
          SegmentAt& at = order_.emplace_back();
          at.part = static_cast<std::uint16_t>(p);
          at.depth = static_cast<std::uint16_t>(depth);
          at.segment = &part.segments[depth - part.firstDepth];
        }
      const std::size_t n = parts_.size();
      stringIds_.resize(n);
      objectIds_.resize(n);
      first_.resize(n);
      seen_.resize(n);
      for (std::size_t p = 0; p < n; ++p) {
        const std::size_t strings = parts_[p].strings.size();
        stringIds_[p].resize(strings);
        first_[p].resize(strings);
        seen_[p].resize(strings);
        objectIds_[p].resize(parts_[p].objects);
      }
      objectIds_[runs_][0] = kRootId;
      filled_ = std::make_unique<std::atomic<bool>[]>(order_.size());
    } else if (stage == 2) {
      std::int32_t next = kLibraryId + 1;
      for (SegmentAt& at : order_) next += std::exchange(at.ids, next);
    } else if (stage == 3) {
      for (std::size_t c = 0; c < kClassCount; ++c)
        for (const SegmentAt& at : order_)
          if (const Hole* hole = at.firstHeader[c]) {
            firstHeader_[c] = hole;
            meta_[c] = IdOf(*hole);
            break;
          }
    }
  }

  std::size_t ShardOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> 40) % threads_; }

  void MatchStrings(std::size_t shard) {
    struct Winner {
      std::uint16_t depth, part;
      std::uint32_t index;
    };
    std::size_t count = 0;
    for (std::size_t p = 0; p < parts_.size(); ++p) count += byShard_[p][shard].size();
    StringIds table;
    table.Reserve(count);
    std::vector<Winner> winners;
    winners.reserve(count);
    std::vector<std::uint32_t> winnerOf;  // of each string of the shard, in the order met
    winnerOf.reserve(count);
    for (std::size_t p = 0; p < parts_.size(); ++p) {
      const std::vector<PartString>& strings = parts_[p].strings;
      for (const std::uint32_t u : byShard_[p][shard]) {
        bool added;
        const auto id = static_cast<std::size_t>(
            table.Find(strings[u].text, strings[u].hash, static_cast<std::int32_t>(winners.size() + 1), added) - 1);
        const Winner candidate{strings[u].depth, static_cast<std::uint16_t>(p), u};
        if (added) winners.push_back(candidate);
        else if (candidate.depth < winners[id].depth) winners[id] = candidate;
        winnerOf.push_back(static_cast<std::uint32_t>(id));
      }
    }
    std::size_t k = 0;
    for (std::size_t p = 0; p < parts_.size(); ++p)
      for (const std::uint32_t u : byShard_[p][shard]) {
        const Winner& w = winners[winnerOf[k++]];
        first_[p][u] = &stringIds_[w.part][w.index];
      }
  }

  // The part's strings by shard.
  void SortByShard(std::size_t p) {
    std::vector<std::vector<std::uint32_t>>& shards = byShard_[p];
    shards.resize(threads_);
    const std::vector<PartString>& strings = parts_[p].strings;
    for (auto& shard : shards) shard.reserve(strings.size() / threads_ * 2);
    for (std::size_t u = 0; u < strings.size(); ++u)
      shards[ShardOf(strings[u].hash)].push_back(static_cast<std::uint32_t>(u));
  }

  void CountIds(SegmentAt& at) {
    const std::vector<PartString>& strings = parts_[at.part].strings;
    std::vector<std::uint8_t>& seen = seen_[at.part];
    std::int32_t ids = 0;
    for (Hole& hole : at.segment->holes) {
      switch (hole.kind) {
        case HoleKind::Header:
        case HoleKind::InPlaceHeader:
          if (!at.firstHeader[static_cast<std::size_t>(hole.cls)]) at.firstHeader[static_cast<std::size_t>(hole.cls)] = &hole;
          if (hole.kind == HoleKind::InPlaceHeader) ++ids;
          break;
        case HoleKind::ArrayId:
        case HoleKind::Owned: ++ids; break;
        case HoleKind::Reference:
        case HoleKind::FirstString: break;
        case HoleKind::String:
          // A string's first use in its part is at the depth it was met first, where only this
          // segment looks at it; it is the stream's first copy when this part has it.
          if (strings[hole.index].depth == at.depth && !seen[hole.index]) {
            seen[hole.index] = 1;
            if (first_[at.part][hole.index] == &stringIds_[at.part][hole.index]) {
              hole.kind = HoleKind::FirstString;
              ++ids;
            }
          }
          break;
      }
    }
    at.ids = ids;
  }

  void GiveIds(SegmentAt& at) {
    std::int32_t next = at.ids;
    for (Hole& hole : at.segment->holes) {
      switch (hole.kind) {
        case HoleKind::InPlaceHeader:
        case HoleKind::ArrayId: hole.index = static_cast<std::uint32_t>(next++); break;
        case HoleKind::Owned: objectIds_[hole.part][hole.index] = next++; break;
        case HoleKind::FirstString: stringIds_[at.part][hole.index] = next++; break;
        default: break;
      }
    }
  }

  std::int32_t IdOf(const Hole& header) const {
    return header.kind == HoleKind::InPlaceHeader ? static_cast<std::int32_t>(header.index)
                                                  : objectIds_[header.part][header.index];
  }

  void Fill(SegmentAt& at) {
    const Segment& segment = *at.segment;
    const std::vector<PartString>& strings = parts_[at.part].strings;
    Writer& w = at.out;
    w.Reserve(segment.bytes.size() + segment.holes.size() * 12);
    const std::uint8_t* bytes = segment.bytes.data();
    std::size_t from = 0;
    for (const Hole& hole : segment.holes) {
      w.Raw({bytes + from, hole.at - from});
      from = hole.at;
      switch (hole.kind) {
        case HoleKind::Header:
        case HoleKind::InPlaceHeader: {
          const std::int32_t id = IdOf(hole);
          if (&hole == firstHeader_[static_cast<std::size_t>(hole.cls)]) w.ClassWithMembersAndTypes(id, Schema(hole.cls), kLibraryId);
          else w.ClassWithId(id, meta_[static_cast<std::size_t>(hole.cls)]);
          break;
        }
        case HoleKind::ArrayId:
          w.Int32(static_cast<std::int32_t>(hole.index));
          from += 4;
          break;
        case HoleKind::Owned:
        case HoleKind::Reference: w.MemberReference(objectIds_[hole.part][hole.index]); break;
        case HoleKind::String: w.MemberReference(*first_[at.part][hole.index]); break;
        case HoleKind::FirstString: w.ObjectString(stringIds_[at.part][hole.index], strings[hole.index].text); break;
      }
    }
    w.Raw({bytes + from, segment.bytes.size() - from});
  }

  // The stream in one piece.
  std::vector<std::uint8_t> Whole() const {
    Writer head;
    head.Header(kRootId);
    head.Library(kLibraryId, kLibraryName);
    Writer end;
    end.MessageEnd();
    std::size_t size = head.Size() + end.Size();
    for (const SegmentAt& at : order_) size += at.out.Size();
    std::vector<std::uint8_t> whole;
    whole.reserve(size);
    whole.insert(whole.end(), head.Bytes().begin(), head.Bytes().end());
    for (const SegmentAt& at : order_) whole.insert(whole.end(), at.out.Bytes().begin(), at.out.Bytes().end());
    whole.insert(whole.end(), end.Bytes().begin(), end.Bytes().end());
    return whole;
  }

  const Script& s_;
  const unsigned threads_;
  std::vector<const Script::VelBlock*> blocks_;
  std::size_t runs_ = 0;
  std::vector<Place> places_;
  std::vector<PartWriter> parts_;
  std::atomic<bool> failed_{false};
  std::vector<SegmentAt> order_;  // the segments in stream order
  std::vector<std::vector<std::int32_t>> stringIds_, objectIds_;
  std::vector<std::vector<std::int32_t*>> first_;  // where each string's first copy's id is
  std::vector<std::vector<std::vector<std::uint32_t>>> byShard_;  // of each part, its strings by shard
  std::vector<std::vector<std::uint8_t>> seen_;
  std::array<const Hole*, kClassCount> firstHeader_{};
  std::array<std::int32_t, kClassCount> meta_{};
  std::unique_ptr<std::atomic<bool>[]> filled_;  // of each segment, whether its bytes are made
  std::mutex errorMutex_;
  std::exception_ptr streamError_;
};
#endif

}  // namespace

std::vector<std::uint8_t> WriteScript(const Script& script) {
#if VELLUM_THREADS
  if (auto bytes = InParts(script, ThreadsToUse(8)).Write(nullptr, 0)) return std::move(*bytes);
#endif
  return GraphWriter().WriteScript(script);
}

void WriteScript(const Script& script, const Sink& put, std::size_t piece) {
  WriteScript(script, put, piece, ThreadsToUse(8));
}

bool WriteScript(const Script& script, const Sink& put, std::size_t piece, unsigned threads) {
#if VELLUM_THREADS
  if (InParts(script, threads).Write(&put, piece)) return true;
#else
  (void)threads;
#endif
  GraphWriter().WriteScript(script, put, piece);
  return false;
}

std::vector<std::uint8_t> WriteLogger(const Logger& logger) { return GraphWriter().WriteLogger(logger); }

}  // namespace Vellum::Nrbf
