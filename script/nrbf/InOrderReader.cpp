// The one-pass loader of script files laid out the way our writer lays them out (see
// docs/script-file-layout.md): the header and the one library, the root with its block map in
// place, then every graph object as a top-level record after the record that owns it. Each line
// object is made as its record is read, straight into the list slot its owner left for it, and
// its members are read into it; no intermediate document is built.
//
// It accepts only what the general reader (ScriptReader.cpp) accepts and builds the same graph.
// On anything else, malformed or merely laid out otherwise (another header, records in another
// order, objects written in place or before their owner, a class record in a non-canonical
// form), it gives up and returns null, and the general reader then decides and words the error.
// Every check of the general reader has its counterpart here, or a stricter one.
// Both readers fill an object through the one walk of MemberReading.h; this one reads each
// member in place at the current position.

#include <cstring>
#include <optional>
#include <string>

#include "script/BitCast.h"
#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ClassMembers.h"
#include "script/nrbf/GraphClasses.h"
#include "script/nrbf/MemberReading.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

namespace {

// Thrown to hand the stream to the general reader.
struct NotInOrder {};

[[noreturn]] void GiveUp() { throw NotInOrder{}; }

using Mask = ClassMask;

// What an object id stands for so far.
enum class State : std::uint8_t {
  Free,     // not met yet
  String,   // a string record: offset and length
  Inline,   // an array or map written in place (owned where it stands)
  Root,     // the script
  Pending,  // referred to by its owner, record not read yet: the owner's slot
  Made,     // a line or the logger, made and owned
};

// Which kind of slot a pending object goes into.
enum class SlotKind : std::uint8_t { Line, Block, Conditional, Choice, Logger };

// The slot kind of a list of `T`.
template <typename T>
constexpr SlotKind SlotOf() {
  if constexpr (std::is_same_v<T, Script::Conditional>) {
    return SlotKind::Conditional;
  } else if constexpr (std::is_same_v<T, Script::VelChoice>) {
    return SlotKind::Choice;
  } else {
    return SlotKind::Line;
  }
}

constexpr std::uint8_t kCarriesMeta = 0x80;  // the record carried the class's metadata
constexpr std::uint8_t kHasParent = 0x40;    // its `_parent` member is not null
constexpr std::uint8_t kLowBits = 0x1F;      // ClassId (Made, Inline, Root) or SlotKind (Pending)

struct Entry {
  // String: offset (low half) and length (high half); Pending: the slot; Made: the line.
  std::uint64_t word = 0;
  // Pending: the classes the slot may hold.
  Mask allowed = 0;
  // Pending: nesting depth of the line to come (blocks of the map are at depth 1).
  std::uint16_t depth = 0;
  State state = State::Free;
  std::uint8_t info = 0;
};
static_assert(sizeof(Entry) == 16);

// The canonical stream prefix: header (root 1, version 1.0) and the library.
std::vector<std::uint8_t> Prefix() {
  Writer w;
  w.Header(kRootId);
  w.Library(kLibraryId, kLibraryName);
  return w.Take();
}

// Each class record as our writer writes it, from the class name on (after type and id).
struct Canonical {
  std::vector<std::uint8_t> prefix = Prefix();
  std::vector<std::uint8_t> classes[kClassCount];
  Canonical() {
    for (std::size_t c = 0; c < kClassCount; ++c) {
      Writer w;
      w.ClassWithMembersAndTypes(0, Schema(static_cast<ClassId>(c)), kLibraryId);
      std::vector<std::uint8_t> bytes = w.Take();
      classes[c].assign(bytes.begin() + 5, bytes.end());
    }
  }
};

const Canonical& Forms() {
  static const Canonical forms;
  return forms;
}

// Fills a slot that its owner's record left null. The new pointer is constructed over the null
// one rather than assigned, which would first read the slot back: by the time a record comes,
// its owner's list is long out of the cache.
template <typename T>
void Put(void* slot, Script::Line* line) {
  ::new (slot) std::unique_ptr<T>(static_cast<T*>(line));
}

class InOrderReader {
 public:
  explicit InOrderReader(std::span<const std::uint8_t> bytes)
      : p_(bytes.data()),
        size_(bytes.size()),
        // The same allowances as the general reader's.
        texts_(bytes.size()),
        nullBudget_(bytes.size()),
        // Ids index a table that grows as far as the ids met need: a writer numbering its
        // objects in order needs a fifth of the stream's size. Larger ids are left to the
        // general reader.
        idLimit_(bytes.size() + 65536) {}

  std::unique_ptr<Script> Read() {
    const Canonical& forms = Forms();
    if (size_ > kMaxStreamSize || size_ < forms.prefix.size() ||
        std::memcmp(p_, forms.prefix.data(), forms.prefix.size()) != 0)
      return nullptr;
    pos_ = forms.prefix.size();
    // Our writer's files hold about one id per 25 bytes; the table grows if a file holds more.
    entries_.resize(std::min<std::size_t>(idLimit_, size_ / 24 + 64));
    auto script = std::make_unique<Script>();
    script->SetTextManager(nullptr);
    root_ = script.get();

    if (U8() != 0x05 || I32() != kRootId) return nullptr;
    ClassRecord(ClassId::Script);
    Entry& root = Define(kRootId, State::Root);
    root.info = static_cast<std::uint8_t>(ClassId::Script) | kCarriesMeta;
    FillScript(*script);

    for (;;) {
      const std::uint8_t r = U8();
      if (r == 0x0B) break;
      if (r != 0x05 && r != 0x01) GiveUp();
      ObjectRecord(r);
    }
    if (pos_ != size_ || pending_ != 0) GiveUp();
    Resolve();
    return script;
  }

 private:
  // ---- bytes ----
  void Need(std::size_t n) const {
    if (size_ - pos_ < n) GiveUp();
  }
  std::size_t Left() const noexcept { return size_ - pos_; }
  std::uint8_t U8() {
    Need(1);
    return p_[pos_++];
  }
  std::uint32_t U32() {
    Need(4);
    std::uint32_t v = static_cast<std::uint32_t>(p_[pos_]) | static_cast<std::uint32_t>(p_[pos_ + 1]) << 8 |
                      static_cast<std::uint32_t>(p_[pos_ + 2]) << 16 | static_cast<std::uint32_t>(p_[pos_ + 3]) << 24;
    pos_ += 4;
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  bool Boolean() {
    const std::uint8_t b = U8();
    if (b > 1) GiveUp();
    return b != 0;
  }
  // A count that is not negative and whose items, each `itemBytes` long at least, fit.
  std::uint32_t Count(std::size_t itemBytes) {
    const std::int32_t n = I32();
    if (n < 0 || static_cast<std::uint64_t>(n) * itemBytes > Left()) GiveUp();
    return static_cast<std::uint32_t>(n);
  }
  void Expect(std::uint8_t record) {
    if (U8() != record) GiveUp();
  }

  // ---- ids ----
  [[gnu::always_inline]] Entry& At(std::int32_t id) {
    if (id <= 0 || static_cast<std::size_t>(id) >= idLimit_) GiveUp();
    const auto i = static_cast<std::size_t>(id);
    if (i >= entries_.size()) entries_.resize(std::min(idLimit_, std::max(i + 1, entries_.size() * 2)));
    return entries_[i];
  }
  Entry& Define(std::int32_t id, State state) {
    Entry& e = At(id);
    if (e.state != State::Free) GiveUp();
    e.state = state;
    return e;
  }
  // An array or map written in place.
  void InlineObject() { Define(I32(), State::Inline); }

  // ---- strings ----
  std::string_view View(const Entry& e) const {
    return {reinterpret_cast<const char*>(p_) + static_cast<std::uint32_t>(e.word), static_cast<std::size_t>(e.word >> 32)};
  }
  std::string_view NewString() {
    const std::int32_t id = I32();
    std::uint32_t n = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t b = U8();
      if (i == 4 && b > 0x07) GiveUp();
      n |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (n > Left()) GiveUp();
    const std::string_view text(reinterpret_cast<const char*>(p_) + pos_, n);
    if (!IsValidUtf8(text)) GiveUp();
    Entry& e = Define(id, State::String);
    e.word = static_cast<std::uint64_t>(pos_) | static_cast<std::uint64_t>(n) << 32;
    pos_ += n;
    return text;
  }
  // A string member or item: a new string record, or a reference to one read before. Each
  // copy counts against the same allowance as in the general reader.
  std::string_view Text() {
    const std::uint8_t r = U8();
    std::string_view text;
    if (r == 0x06) {
      text = NewString();
    } else if (r == 0x09) {
      const Entry& e = At(I32());
      if (e.state != State::String) GiveUp();
      text = View(e);
    } else {
      GiveUp();
    }
    if (!texts_.Take(text.size())) GiveUp();
    return text;
  }
  // An optional number member: null, or boxed with exactly this four-byte type (its bits).
  std::optional<std::uint32_t> OptionalNumber(PrimitiveType type) {
    const std::uint8_t r = U8();
    if (r == 0x0A) return std::nullopt;
    if (r != 0x08 || U8() != static_cast<std::uint8_t>(type)) GiveUp();
    return U32();
  }
  template <typename S>
  static void Assign(S& field, std::string_view text) {
    field.assign(text.data(), text.size());
  }

  // ---- classes ----
  // The rest of a class record: it must be the canonical record of `want`.
  void ClassRecord(ClassId want) {
    const std::vector<std::uint8_t>& form = Forms().classes[static_cast<std::size_t>(want)];
    Need(form.size());
    if (std::memcmp(p_ + pos_, form.data(), form.size()) != 0) GiveUp();
    pos_ += form.size();
  }
  // The class of a class record: the canonical record it equals byte for byte.
  ClassId AnyClassRecord() {
    const Canonical& forms = Forms();
    for (std::size_t c = 0; c < kClassCount; ++c) {
      const std::vector<std::uint8_t>& form = forms.classes[c];
      if (Left() >= form.size() && std::memcmp(p_ + pos_, form.data(), form.size()) == 0) {
        pos_ += form.size();
        return static_cast<ClassId>(c);
      }
    }
    GiveUp();
  }

  // ---- owned objects ----
  // A reference to an object the current one owns: the slot waits for the object's record.
  void Owned(std::int32_t id, void* slot, SlotKind kind, Mask allowed, int depth) {
    Entry& e = At(id);
    if (e.state != State::Free) GiveUp();
    e.state = State::Pending;
    e.word = reinterpret_cast<std::uintptr_t>(slot);
    e.info = static_cast<std::uint8_t>(kind);
    e.allowed = allowed;
    e.depth = static_cast<std::uint16_t>(depth);
    ++pending_;
  }

  // The `n` items of an ObjectArray of owned objects: references, each handed to `own` with
  // its position, nulls and runs of nulls.
  template <typename Own>
  void OwnedItems(std::uint32_t n, Own own) {
    for (std::uint32_t i = 0; i < n;) {
      const std::uint8_t r = U8();
      if (r == 0x09) {
        own(i, I32());
        ++i;
      } else if (r == 0x0A) {
        ++i;
      } else if (r == 0x0D || r == 0x0E) {
        const std::uint32_t run = r == 0x0D ? U8() : U32();
        if (run == 0 || run > 0x7FFFFFFFu || run > n - i || run > nullBudget_) GiveUp();
        nullBudget_ -= run;
        i += run;
      } else {
        GiveUp();
      }
    }
  }

  // A link to object `id`: bound now when its target was read before, else at the end.
  void LinkTo(Link link, void* slot, std::int32_t id) {
    const Entry& e = At(id);
    if (e.state == State::Made) {
      Bind(link, slot, e);
    } else {
      backReferences_.push_back({link, slot, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(pos_)});
    }
  }

  // ---- the root ----
  /// The object whose members are being read, and its nesting depth.
  struct ObjectAt {
    std::int32_t id;
    int depth;
  };

  void FillScript(Script& s) { ReadMembers<Layout<ClassId::Script>>(*this, s, ObjectAt{kRootId, 0}); }

  // ---- graph objects ----
  void ObjectRecord(std::uint8_t r) {
    const std::int32_t id = I32();
    ClassId c;
    std::uint8_t meta = 0;
    if (r == 0x05) {
      c = AnyClassRecord();
      meta = kCarriesMeta;
    } else {
      const Entry& source = At(I32());
      if (!(source.info & kCarriesMeta) || source.state == State::Free || source.state == State::Pending) GiveUp();
      c = static_cast<ClassId>(source.info & kLowBits);
    }
    Entry& e = At(id);
    if (e.state != State::Pending || !(e.allowed & Bit(c))) GiveUp();
    const int depth = e.depth;
    void* slot = reinterpret_cast<void*>(static_cast<std::uintptr_t>(e.word));
    // The slot is written once the line is allocated; fetch it meanwhile.
    __builtin_prefetch(slot, 1);
    const auto kind = static_cast<SlotKind>(e.info);
    e.state = State::Made;
    e.info = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) | meta);
    --pending_;
    if (kind == SlotKind::Logger) {
      auto* logger = new Logger(true);
      static_cast<std::unique_ptr<Logger>*>(slot)->reset(logger);
      ReadMembers<Layout<ClassId::Logger>>(*this, *logger, ObjectAt{id, depth});
      return;
    }
    if (depth > kMaxNesting) GiveUp();
    Script::Line* line = MakeLine(c).release();
    if (!line) GiveUp();
    switch (kind) {
      case SlotKind::Line: Put<Script::Line>(slot, line); break;
      case SlotKind::Block: Put<Script::VelBlock>(slot, line); break;
      case SlotKind::Conditional: Put<Script::Conditional>(slot, line); break;
      case SlotKind::Choice: Put<Script::VelChoice>(slot, line); break;
      case SlotKind::Logger: break;
    }
    // Set before the members are read: they may link back to the line itself. (They may also
    // grow the table, so `e` is not used after this.)
    e.word = reinterpret_cast<std::uintptr_t>(line);
    ReadLineMembers(*this, *line, c, ObjectAt{id, depth});
  }

  // The member routines of ReadMembers: each reads one value of what its member holds, in
  // place at the current position.
 public:
  [[gnu::always_inline]] const ObjectAt& Member(const ObjectAt& w, std::size_t) const { return w; }

  [[gnu::always_inline]] void ReadNullSink(const ObjectAt&, const char*) { Expect(0x0A); }
  template <typename StringField>
  [[gnu::always_inline]] void ReadString(StringField& field, const ObjectAt&, const char*) {
    Assign(field, Text());
  }
  [[gnu::always_inline]] void ReadBoolean(bool& field, const ObjectAt&) { field = Boolean(); }
  [[gnu::always_inline]] void ReadInt32(std::int32_t& field, const ObjectAt&) { field = I32(); }
  [[gnu::always_inline]] void ReadUInt32(std::uint32_t& field, const ObjectAt&) { field = U32(); }
  template <typename N>
  [[gnu::always_inline]] void ReadOptional(std::optional<N>& field, PrimitiveType type, const ObjectAt&, const char*) {
    if (const auto n = OptionalNumber(type)) field = static_cast<N>(*n);
  }
  [[gnu::always_inline]] void ReadInt32s(std::vector<std::int32_t>& field, const ObjectAt&, const char*) {
    Expect(0x0F);
    InlineObject();
    const std::int32_t n = I32();
    if (U8() != static_cast<std::uint8_t>(PrimitiveType::Int32)) GiveUp();
    if (n < 0 || static_cast<std::uint64_t>(n) * 4 > Left()) GiveUp();
    field.resize(static_cast<std::size_t>(n));
    for (std::int32_t& v : field) v = I32();
  }
  [[gnu::always_inline]] void ReadRoot(Script*& field, const ObjectAt&, const char*) {
    const std::uint8_t r = U8();
    if (r == 0x09) {
      if (I32() != kRootId) GiveUp();
      field = root_;
    } else if (r != 0x0A) {
      GiveUp();
    }
  }
  // Null, or a reference. A parent is marked before it is bound, so that a block naming itself
  // as its parent is refused.
  [[gnu::always_inline]] void ReadLink(Link link, void* slot, const ObjectAt& w, const char*) {
    const std::uint8_t r = U8();
    if (r == 0x0A) return;
    if (r != 0x09) GiveUp();
    const std::int32_t target = I32();
    if (link == Link::Parent) At(w.id).info |= kHasParent;
    LinkTo(link, slot, target);
  }
  template <typename T>
  void ReadChildren(std::optional<LineList<T>>& contents, const ObjectAt& w, const char*) {
    const std::uint8_t r = U8();
    if (r == 0x0A) {
      contents.reset();
      return;
    }
    if (r != 0x10) GiveUp();
    InlineObject();
    const std::uint32_t n = Count(1);
    auto& list = contents.emplace(n);
    OwnedItems(n, [&](std::uint32_t i, std::int32_t id) { Owned(id, &list[i], SlotOf<T>(), ChildClasses<T>(), w.depth + 1); });
  }

  // The block map in place, its keys and values arrays in place.
  void ReadBlocks(OrderedMap<std::unique_ptr<Script::VelBlock>>& blocks, const ObjectAt&, const char*) {
    Expect(0x05);
    const std::int32_t mapId = I32();
    ClassRecord(ClassId::BlockMap);
    Define(mapId, State::Inline).info = static_cast<std::uint8_t>(ClassId::BlockMap) | kCarriesMeta;
    std::uint32_t n = 0;
    ForEachMember<Layout<ClassId::BlockMap>>([&](const auto& m, std::size_t) {
      if constexpr (std::remove_cvref_t<decltype(m)>::holds == Holds::Keys) {
        Expect(0x11);
        InlineObject();
        // Each key is a string record or a reference: five bytes at least.
        n = Count(5);
        blocks.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
          const std::string_view label = Text();
          if (!blocks.TryAdd(label, nullptr)) GiveUp();
        }
      } else {
        Expect(0x10);
        InlineObject();
        if (Count(1) != n) GiveUp();
        OwnedItems(n, [&](std::uint32_t i, std::int32_t id) {
          Owned(id, &blocks.EntryAt(i).second, SlotKind::Block, Bit(ClassId::VelBlock), 1);
        });
      }
    });
  }

  [[gnu::always_inline]] void ReadOwnedLogger(std::unique_ptr<Logger>& field, const ObjectAt&, const char*) {
    const std::uint8_t r = U8();
    if (r == 0x09) {
      Owned(I32(), &field, SlotKind::Logger, Bit(ClassId::Logger), 1);
    } else if (r != 0x0A) {
      GiveUp();
    }
  }

  void ReadArguments(std::vector<Literal>& argv, const ObjectAt&, const char*) {
    Expect(0x10);
    InlineObject();
    const std::uint32_t n = Count(1);
    argv.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
      Need(1);
      const std::uint8_t r = p_[pos_];
      if (r == 0x06 || r == 0x09) {
        argv.emplace_back(std::string(Text()));
        continue;
      }
      Expect(0x08);
      switch (static_cast<PrimitiveType>(U8())) {
        case PrimitiveType::Boolean: argv.emplace_back(Boolean()); break;
        case PrimitiveType::Int32: argv.emplace_back(I32()); break;
        case PrimitiveType::Single: argv.emplace_back(BitCast<float>(U32())); break;
        case PrimitiveType::Double: {
          const std::uint64_t low = U32();
          argv.emplace_back(BitCast<double>(low | static_cast<std::uint64_t>(U32()) << 32));
          break;
        }
        default: GiveUp();
      }
    }
  }

 private:
  // ---- links ----
  void Resolve() {
    for (const BackLink& r : backReferences_) {
      const Entry& e = At(static_cast<std::int32_t>(r.target));
      if (e.state != State::Made) GiveUp();
      Bind(r.link, r.slot, e);
    }
  }

  // Checks a link's target, a line made and owned, and stores it.
  static void Bind(Link link, void* slot, const Entry& e) {
    const auto c = static_cast<ClassId>(e.info & kLowBits);
    if (!(LinkClasses(link) & Bit(c))) GiveUp();
    // A parent is a top-level block: one whose own `_parent` is null.
    if (link == Link::Parent && (e.info & kHasParent)) GiveUp();
    StoreLink(link, slot, reinterpret_cast<Script::Line*>(static_cast<std::uintptr_t>(e.word)));
  }

  const std::uint8_t* p_;
  std::size_t size_;
  std::size_t pos_ = 0;
  TextAllowance texts_;
  std::size_t nullBudget_;
  std::size_t idLimit_;
  std::size_t pending_ = 0;
  std::vector<Entry> entries_;
  std::vector<BackLink> backReferences_;
  Script* root_ = nullptr;
};

}  // namespace

std::unique_ptr<Script> ReadScriptInOrder(std::span<const std::uint8_t> bytes) {
  LineArena arena;
  const LineArena::Scope lines(arena);
  try {
    return InOrderReader(bytes).Read();
  } catch (const NotInOrder&) {
    return nullptr;
  }
}

}  // namespace Vellum::Nrbf
