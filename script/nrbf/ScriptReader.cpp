// Loading a script graph from a read stream. The class records are checked once against our
// schemas; then the graph is built breadth first from the root along its owning members (blocks
// of the map, children of containers, the logger), each object claimed by exactly one owner, so
// a cycle or a shared child is rejected and nothing unreachable is kept. Back references
// (_script, _parent, Target, CurrentIterable) are resolved at the end and must land on objects
// of the right class that the graph owns.
// The members of an object are handed out by the walk both readers share (MemberReading.h).

#include <array>
#include <string>
#include <unordered_map>

#include "script/Format.h"
#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ClassMembers.h"
#include "script/nrbf/GraphClasses.h"
#include "script/nrbf/MemberReading.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

namespace {

using Mask = ClassMask;
// Marks an object with no class of ours. Real class ids run from 0 to 18 (kClassCount is 19), so
// 0xFF cannot collide with one.
constexpr std::uint8_t kUnknown = 0xFF;

// Serves one load. The constructor parses the stream and vets its class records, then ReadScript
// or ReadLogger is called once. The public routines further down are callbacks for the shared
// member walk, which picks one per member by what that member holds.
class GraphReader {
 public:
  explicit GraphReader(std::span<const std::uint8_t> bytes)
      : doc_(Read(bytes)), texts_(bytes.size()) {
    // Runs before the root is looked at, so a bad class record raises FormatError even when no
    // object uses it, and later code may rely on each record matching its schema.
    MatchClasses();
  }

  // The order of steps matters: root_ must be set and the tables of Prepare sized before members
  // are read, since reading them claims objects and stores the root pointer. Back references wait
  // until Drain has made every owned line.
  std::unique_ptr<Script> ReadScript() {
    RequireRoot(ClassId::Script);
    auto script = std::make_unique<Script>();
    script->SetTextManager(nullptr);
    root_ = script.get();
    Prepare();
    FillScript(*script, doc_.Root());
    Drain();
    ResolveBackReferences();
    return script;
  }

  // Prepare is not called, so claimed_ and made_ stay empty. The Logger layout must therefore have
  // no member that claims an object or an array.
  std::unique_ptr<Logger> ReadLogger() {
    RequireRoot(ClassId::Logger);
    auto logger = std::make_unique<Logger>(true);
    FillLogger(*logger, doc_.Root());
    return logger;
  }

 private:
  // A line already made whose members are still to be read. `index` is its place in doc_.objects
  // and also finds the line itself through made_.
  struct Pending {
    std::uint32_t index;
    int depth;
  };

  [[noreturn]] void Fail(std::string_view what, std::size_t offset) const { throw FormatError(what, offset); }

  // ---- classes ----
  void MatchClasses() {
    // The map keeps views of the names, not copies. If two libraries share an id, emplace keeps
    // the first.
    for (const Library& l : doc_.libraries) libraryNames_.emplace(l.id, l.name);
    classOf_.assign(doc_.classes.size(), kUnknown);
    for (std::size_t i = 0; i < doc_.classes.size(); ++i) classOf_[i] = Match(doc_.classes[i]);
  }

  // Finds the schema by full name. Once a name matches, any other difference is an error, not a
  // reason to try the next schema. The result is the ClassId as a number.
  std::uint8_t Match(const ClassMeta& c) const {
    for (std::size_t id = 0; id < kClassCount; ++id) {
      const ClassDef& def = Schema(static_cast<ClassId>(id));
      if (c.name != def.name) continue;
      // A system class record carries no library id, so `system` is tested first and the look-up
      // is skipped for it.
      if (c.system || LibraryName(c.libraryId) != kLibraryName)
        Fail(Format("Class '{0}' is not in the library '{1}'", c.name, kLibraryName), c.offset);
      const auto members = doc_.Members(c);
      // Must precede the loop, which indexes both lists with one counter. It also lets the member
      // walk index an object's values later without a bounds check.
      if (members.size() != def.members.size())
        Fail(Format("Class '{0}' has {1} members instead of {2}", c.name, members.size(), def.members.size()), c.offset);
      // Members are compared position by position, so the right names in another order are refused
      // too.
      for (std::size_t m = 0; m < members.size(); ++m) CheckMember(c, members[m], def.members[m]);
      return static_cast<std::uint8_t>(id);
    }
    Fail(Format("Unknown class '{0}'", c.name), c.offset);
  }

  void CheckMember(const ClassMeta& c, const MemberMeta& got, const MemberDef& want) const {
    if (got.name != want.name)
      Fail(Format("Class '{0}' has the member '{1}' where '{2}' belongs", c.name, got.name, want.name), c.offset);
    // The class name and library are compared only for members declared as Class; for other types
    // they play no part.
    const bool same = got.type == want.type && got.primitive == want.primitive &&
                      (want.type != BinaryType::Class ||
                       (got.className == want.className && LibraryName(got.libraryId) == kLibraryName));
    if (!same) Fail(Format("Member '{0}' of class '{1}' has the wrong type", want.name, c.name), c.offset);
  }

  std::string_view LibraryName(std::int32_t id) const {
    auto it = libraryNames_.find(id);
    // An id without a library record gives a blank view, which differs from kLibraryName, so the
    // callers' comparisons fail as they should.
    return it == libraryNames_.end() ? std::string_view() : it->second;
  }

  // Strings and arrays give kUnknown cast to ClassId, which is no enumerator. Callers that go on
  // to use Bit(c) have to test for it first.
  ClassId ClassOfObject(const Object& o) const {
    return o.kind == ObjectKind::Class ? static_cast<ClassId>(classOf_[o.meta]) : static_cast<ClassId>(kUnknown);
  }

  std::string Describe(const Object& o) const {
    switch (o.kind) {
      case ObjectKind::Class: return std::string(doc_.ClassOf(o).name);
      case ObjectKind::String: return "string";
      default: return "array";
    }
  }

  void RequireRoot(ClassId want) const {
    const Object& root = doc_.Root();
    // A root that is a string or an array ends here as well, because kUnknown equals no wanted
    // class.
    if (ClassOfObject(root) != want)
      throw InvalidCastError(Format("The root object is a '{0}', not a '{1}'!", Describe(root), Schema(want).name));
  }

  // ---- values ----
  std::span<const Value> Members(const Object& o) const { return doc_.Items(o); }

  /// The text of a string member, to be copied into the member it fills.
  std::string_view Text(const Value& v, std::string_view member) {
    // Only a reference to a string object returns from this block; anything else falls through to
    // the failure, so a string member cannot be left null.
    if (v.IsReference()) {
      const Object& o = doc_.Deref(v);
      if (o.kind == ObjectKind::String) return Budget(doc_.Text(o), v.offset);
    }
    Fail(Format("Member '{0}' does not hold a string", member), v.offset);
  }

  // Each member gets its own copy of the text, counted against the load's allowance.
  std::string_view Budget(std::string_view text, std::uint32_t offset) {
    // Charged per use, not per string record. A stream can store a 1 MB string once and refer to
    // it from 1000 members, which would need about 1000 MB of copies.
    if (!texts_.Take(text.size())) Fail("The strings of the script would take far more memory than the file's size", offset);
    return text;
  }

  template <typename T>
  std::optional<T> Optional(const Value& v, PrimitiveType type, std::string_view member) const {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsPrimitive(type)) Fail(Format("Member '{0}' holds neither null nor a boxed {1}", member, Name(type)), v.offset);
    // Only std::uint32_t is told apart; any other T is read as Int32. `type` has to agree with T,
    // since the check uses one and the read the other.
    if constexpr (std::is_same_v<T, std::uint32_t>) {
      return v.UInt32();
    } else {
      return v.Int32();
    }
  }

  /// Takes ownership of the object a value refers to: it must be one of `allowed` and have no
  /// owner yet. Null gives no index.
  std::uint32_t Claim(const Value& v, Mask allowed, std::string_view member) {
    // MakeAs turns kNone into a null pointer, so a null entry in a list stays a null entry in the
    // graph.
    if (v.IsNull()) return IdIndex::kNone;
    RequireReference(v, member);
    const std::uint32_t t = v.Target();
    const ClassId c = ClassOfObject(doc_.objects[t]);
    if (static_cast<std::uint8_t>(c) == kUnknown || !(allowed & Bit(c)))
      Fail(Format("Member '{0}' refers to a '{1}', which it cannot hold", member, Describe(doc_.objects[t])), v.offset);
    // Claiming happens before the object is made or read. A container that lists itself, or an
    // ancestor, as a child finds that object claimed already and fails here, so the walk cannot
    // loop.
    ClaimIndex(t, v.offset);
    return t;
  }

  // A member that holds graph objects may still be given a boxed number by the stream.
  void RequireReference(const Value& v, std::string_view member) const {
    if (!v.IsReference()) Fail(Format("Member '{0}' does not hold an object", member), v.offset);
  }

  void ClaimIndex(std::uint32_t t, std::uint32_t offset) {
    if (claimed_[t]) Fail(Format("Object {0} has more than one owner", doc_.objects[t].id), offset);
    claimed_[t] = 1;
  }

  /// The array a value refers to, claimed; it must be of the given kind.
  const Object& ClaimArray(const Value& v, ObjectKind kind, std::string_view member) {
    // Arrays share the claimed_ table with graph objects, so two members cannot hold the same
    // array. Strings are not claimed and may be shared freely.
    if (!v.IsReference()) Fail(Format("Member '{0}' does not hold an array", member), v.offset);
    const Object& o = doc_.Deref(v);
    if (o.kind != kind) Fail(Format("Member '{0}' holds the wrong kind of array", member), v.offset);
    ClaimIndex(v.Target(), v.offset);
    return o;
  }

  // ---- building ----
  void Prepare() {
    // Both tables are parallel to doc_.objects. An entry of made_ stays null for whatever is not
    // an owned line: strings, arrays, the root, loggers and unreachable objects.
    claimed_.assign(doc_.objects.size(), 0);
    made_.assign(doc_.objects.size(), nullptr);
    // The root counts as owned from the start, so no member can claim it.
    claimed_[doc_.root] = 1;
    queue_.reserve(doc_.objects.size() / 2 + 1);
  }

  // Makes the line without its members and queues it; Drain reads them later. This keeps the
  // loader from recursing, however deep the containers nest.
  std::unique_ptr<Script::Line> Make(std::uint32_t index, int depth) {
    // Blocks of the map have depth 1 and each level of children adds 1, so depth 256 is accepted
    // and 257 is refused.
    if (depth > kMaxNesting) Fail(Format("Containers are nested more than {0} levels deep", kMaxNesting), doc_.objects[index].offset);
    std::unique_ptr<Script::Line> line = MakeLine(ClassOfObject(doc_.objects[index]));
    made_[index] = line.get();
    queue_.push_back({index, depth});
    return line;
  }

  template <typename T>
  std::unique_ptr<T> MakeAs(std::uint32_t index, int depth) {
    if (index == IdIndex::kNone) return nullptr;
    // The cast is unchecked. It holds because the caller's Claim let through only classes that may
    // stand as a T.
    return std::unique_ptr<T>(static_cast<T*>(Make(index, depth).release()));
  }

  /// The member values of an object, and its nesting depth.
  struct ObjectValues {
    std::span<const Value> values;
    int depth;
  };

  // The class record was matched against the same table, so there is one value per member.
  void FillScript(Script& s, const Object& o) { ReadMembers<Layout<ClassId::Script>>(*this, s, ObjectValues{Members(o), 0}); }

  void FillLogger(Logger& logger, const Object& o) {
    ReadMembers<Layout<ClassId::Logger>>(*this, logger, ObjectValues{Members(o), 0});
  }

  void Drain() {
    // Filling a line appends its children to queue_, so the size is read anew each round and an
    // index is used: iterators would not survive a reallocation.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      // A copy, because FillLine may grow the queue and move its elements.
      const Pending p = queue_[i];
      FillLine(*made_[p.index], doc_.objects[p.index], p.depth);
    }
  }

  void FillLine(Script::Line& line, const Object& o, int depth) {
    ReadLineMembers(*this, line, ClassOfObject(o), ObjectValues{Members(o), depth});
  }

  // The member routines of ReadMembers: each reads one value of what its member holds.
 public:
  /// One member's value, and the nesting depth of the object it belongs to.
  struct MemberValue {
    const Value& v;
    int depth;
  };
  // `at` is the member's position in the layout. It is within range because Match required as many
  // members as the schema has.
  MemberValue Member(const ObjectValues& w, std::size_t at) const { return {w.values[at], w.depth}; }

  void ReadNullSink(const MemberValue& s, const char* name) const {
    if (!s.v.IsNull()) Fail(Format("Member '{0}' of a logger must be null", name), s.v.offset);
  }
  template <typename StringField>
  void ReadString(StringField& field, const MemberValue& s, const char* name) {
    field = Text(s.v, name);
  }
  // This and the two readers below need no check of the value's kind: CheckMember has already
  // compared the member's declared primitive type with the schema. Optional members are boxed, so
  // they check each value themselves.
  void ReadBoolean(bool& field, const MemberValue& s) const { field = s.v.Boolean(); }
  void ReadInt32(std::int32_t& field, const MemberValue& s) const { field = s.v.Int32(); }
  void ReadUInt32(std::uint32_t& field, const MemberValue& s) const { field = s.v.UInt32(); }
  template <typename N>
  void ReadOptional(std::optional<N>& field, PrimitiveType type, const MemberValue& s, const char* name) const {
    field = Optional<N>(s.v, type, name);
  }
  void ReadInt32s(std::vector<std::int32_t>& field, const MemberValue& s, const char* name) {
    const Object& ids = ClaimArray(s.v, ObjectKind::PrimitiveArray, name);
    // The array kind covers every primitive item type, so the item type needs its own check. After
    // it, each item can be read as Int32 directly.
    if (ids.itemType != PrimitiveType::Int32) Fail(Format("Member '{0}' is not an Int32 array", name), s.v.offset);
    field.reserve(ids.count);
    for (const Value& id : doc_.Items(ids)) field.push_back(id.Int32());
  }
  // Each argument's own boxed type decides which alternative the Literal holds. Nothing is
  // converted, and a null argument is refused.
  void ReadArguments(std::vector<Literal>& argv, const MemberValue& s, const char* member) {
    const Object& array = ClaimArray(s.v, ObjectKind::ObjectArray, member);
    argv.reserve(array.count);
    for (const Value& v : doc_.Items(array)) {
      if (v.IsPrimitive(PrimitiveType::Boolean)) {
        argv.emplace_back(v.Boolean());
      } else if (v.IsPrimitive(PrimitiveType::Int32)) {
        argv.emplace_back(v.Int32());
      } else if (v.IsPrimitive(PrimitiveType::Single)) {
        argv.emplace_back(v.Single());
      } else if (v.IsPrimitive(PrimitiveType::Double)) {
        argv.emplace_back(v.Double());
      } else if (v.IsReference() && doc_.Deref(v).kind == ObjectKind::String) {
        argv.emplace_back(std::string(Budget(doc_.Text(doc_.Deref(v)), v.offset)));
      } else {
        Fail("An argument is not a Boolean, Int32, Single, Double or string", v.offset);
      }
    }
  }

  void ReadRoot(Script*& field, const MemberValue& s, const char* name) const {
    if (s.v.IsNull()) return;
    // The root exists before any member is read, so this link is checked and stored at once,
    // unlike those of ReadLink.
    if (!s.v.IsReference() || s.v.Target() != doc_.root)
      Fail(Format("Member '{0}' must refer to the root script", name), s.v.offset);
    field = root_;
  }
  // Checks the target's class now but only notes the link, since the target may not be made yet.
  // `slot` is the address of the field to fill, so the object holding it must not move before
  // ResolveBackReferences. For null the field is left as it was.
  void ReadLink(Link link, void* slot, const MemberValue& s, const char* member) {
    const Value& v = s.v;
    if (v.IsNull()) return;
    RequireReference(v, member);
    const ClassId c = ClassOfObject(doc_.Deref(v));
    if (static_cast<std::uint8_t>(c) == kUnknown || !(LinkClasses(link) & Bit(c)))
      Fail(Format("Member '{0}' refers to a '{1}', which it cannot hold", member, Describe(doc_.Deref(v))), v.offset);
    backReferences_.push_back({link, slot, v.Target(), v.offset});
  }

  template <typename T>
  void ReadChildren(std::optional<LineList<T>>& contents, const MemberValue& s, const char* member) {
    const Value& v = s.v;
    // Null and an empty array differ: null leaves the container without a list, an empty array
    // gives it a list of no items.
    if (v.IsNull()) {
      contents.reset();
      return;
    }
    const Object& array = ClaimArray(v, ObjectKind::ObjectArray, member);
    const auto items = doc_.Items(array);
    contents.emplace();
    contents->reserve(items.size());
    for (const Value& item : items) contents->push_back(MakeAs<T>(Claim(item, ChildClasses<T>(), member), s.depth + 1));
  }

  void ReadBlocks(OrderedMap<std::unique_ptr<Script::VelBlock>>& blocks, const MemberValue& s, const char* member) {
    const Value& value = s.v;
    if (value.IsNull()) Fail(Format("Member '{0}' is null", member), value.offset);
    const std::uint32_t map = Claim(value, Bit(ClassId::BlockMap), member);
    const auto v = Members(doc_.objects[map]);
    const Object* keys = nullptr;
    const Object* values = nullptr;
    // Relies on the layout naming the keys before the values: the second branch reads keys->count,
    // which would be a null dereference in the other order.
    ForEachMember<Layout<ClassId::BlockMap>>([&](const auto& m, std::size_t at) {
      if constexpr (std::remove_cvref_t<decltype(m)>::holds == Holds::Keys) {
        keys = &ClaimArray(v[at], ObjectKind::StringArray, m.name);
      } else {
        values = &ClaimArray(v[at], ObjectKind::ObjectArray, m.name);
        if (keys->count != values->count)
          Fail(Format("The map '{0}' does not have as many keys as values", member), v[at].offset);
      }
    });
    const auto k = doc_.Items(*keys);
    const auto b = doc_.Items(*values);
    constexpr const char* kKeys = std::get<0>(Layout<ClassId::BlockMap>::members).name;
    constexpr const char* kValues = std::get<1>(Layout<ClassId::BlockMap>::members).name;
    blocks.reserve(keys->count);
    for (std::uint32_t i = 0; i < keys->count; ++i) {
      const std::string_view label = Text(k[i], kKeys);
      // Checked before the block is claimed and made, so a repeated label is reported as such, at
      // the offset of its second key.
      if (blocks.Contains(label)) Fail(Format("The label '{0}' is in the map twice", label), k[i].offset);
      blocks.TryAdd(label, MakeAs<Script::VelBlock>(Claim(b[i], Bit(ClassId::VelBlock), kValues), 1));
    }
  }

  // The logger is filled on the spot. It is not a Script::Line, so it cannot go through made_ and
  // the queue.
  void ReadOwnedLogger(std::unique_ptr<Logger>& field, const MemberValue& s, const char* name) {
    const std::uint32_t logger = Claim(s.v, Bit(ClassId::Logger), name);
    if (logger == IdIndex::kNone) return;
    field = std::make_unique<Logger>(true);
    FillLogger(*field, doc_.objects[logger]);
  }

 private:
  void ResolveBackReferences() {
    for (const BackLink& r : backReferences_) {
      Script::Line* target = made_[r.target];
      // An object can have the right class and still have no owner in the graph. It was then never
      // made, and storing the link would leave a null where the stream had a target.
      if (!target) Fail(Format("Object {0} is referred to but not part of the script", doc_.objects[r.target].id), r.offset);
      if (r.link == Link::Parent) RequireTopLevel(r.target, r.offset);
      StoreLink(r.link, r.slot, target);
    }
  }

  // A parent is always a top-level block, so parent links never chain or loop.
  void RequireTopLevel(std::uint32_t block, std::uint32_t offset) const {
    // The position is looked up in VelBlock's layout, so `block` must be the index of a block. The
    // value comes from the document, not the built line, so the order in which links are stored
    // does not matter.
    constexpr std::size_t kParent = PositionOf<Layout<ClassId::VelBlock>>(Holds::Parent);
    if (!Members(doc_.objects[block])[kParent].IsNull())
      Fail("Member '_parent' refers to a block that has a parent itself", offset);
  }

  // Declared first so that it is parsed before the other members are set up and destroyed after
  // them; libraryNames_ holds views of its names.
  Document doc_;
  std::unordered_map<std::int32_t, std::string_view> libraryNames_;
  // Indexed by class record, while claimed_ and made_ below are indexed by object.
  std::vector<std::uint8_t> classOf_;
  std::vector<std::uint8_t> claimed_;
  // Does not own the lines. Each belongs to the list or map that received it from MakeAs.
  std::vector<Script::Line*> made_;
  std::vector<Pending> queue_;
  std::vector<BackLink> backReferences_;
  Script* root_ = nullptr;
  TextAllowance texts_;
};

}  // namespace

std::unique_ptr<Script> ReadScript(std::span<const std::uint8_t> bytes) {
  if (std::unique_ptr<Script> script = ReadScriptInOrder(bytes)) return script;
  return ReadScriptAnyOrder(bytes);
}

std::unique_ptr<Script> ReadScriptAnyOrder(std::span<const std::uint8_t> bytes) {
  LineArena arena;
  // Declared after the arena it is built on, so it ends first. The reader is a temporary of the
  // return statement and is gone before either.
  const LineArena::Scope lines(arena);
  return GraphReader(bytes).ReadScript();
}

std::unique_ptr<Logger> ReadLogger(std::span<const std::uint8_t> bytes) { return GraphReader(bytes).ReadLogger(); }

}  // namespace Vellum::Nrbf
