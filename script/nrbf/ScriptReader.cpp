// Loading a script graph from a read stream. The class records are checked once against our
// schemas; then the graph is built breadth first from the root along its owning members (blocks
// of the map, children of containers, the logger), each object claimed by exactly one owner, so
// a cycle or a shared child is rejected and nothing unreachable is kept. Back references
// (_script, _parent, Target, CurrentIterable) are resolved at the end and must land on objects
// of the right class that the graph owns.

#include <array>
#include <string>
#include <unordered_map>

#include "script/Format.h"
#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/GraphClasses.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

namespace {

using Mask = ClassMask;
constexpr std::uint8_t kUnknown = 0xFF;

class GraphReader {
 public:
  explicit GraphReader(std::span<const std::uint8_t> bytes)
      : doc_(Read(bytes)), textBudget_(bytes.size() * 16 + (std::size_t(16) << 20)) {
    MatchClasses();
  }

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

  std::unique_ptr<Logger> ReadLogger() {
    RequireRoot(ClassId::Logger);
    auto logger = std::make_unique<Logger>(true);
    FillLogger(*logger, doc_.Root());
    return logger;
  }

 private:
  enum class Link : std::uint8_t { Parent, Target, CurrentIterable };
  struct BackReference {
    Link link;
    void* slot;
    std::uint32_t target;
    std::uint32_t offset;
  };
  struct Pending {
    std::uint32_t index;
    int depth;
  };

  [[noreturn]] void Fail(std::string_view what, std::size_t offset) const { throw FormatError(what, offset); }

  // ---- classes ----
  void MatchClasses() {
    for (const Library& l : doc_.libraries) libraryNames_.emplace(l.id, l.name);
    classOf_.assign(doc_.classes.size(), kUnknown);
    for (std::size_t i = 0; i < doc_.classes.size(); ++i) classOf_[i] = Match(doc_.classes[i]);
  }

  std::uint8_t Match(const ClassMeta& c) const {
    for (std::size_t id = 0; id < kClassCount; ++id) {
      const ClassDef& def = Schema(static_cast<ClassId>(id));
      if (c.name != def.name) continue;
      if (c.system || LibraryName(c.libraryId) != kLibraryName)
        Fail(Format("Class '{0}' is not in the library '{1}'", c.name, kLibraryName), c.offset);
      const auto members = doc_.Members(c);
      if (members.size() != def.members.size())
        Fail(Format("Class '{0}' has {1} members instead of {2}", c.name, members.size(), def.members.size()), c.offset);
      for (std::size_t m = 0; m < members.size(); ++m) CheckMember(c, members[m], def.members[m]);
      return static_cast<std::uint8_t>(id);
    }
    Fail(Format("Unknown class '{0}'", c.name), c.offset);
  }

  void CheckMember(const ClassMeta& c, const MemberMeta& got, const MemberDef& want) const {
    if (got.name != want.name)
      Fail(Format("Class '{0}' has the member '{1}' where '{2}' belongs", c.name, got.name, want.name), c.offset);
    const bool same = got.type == want.type && got.primitive == want.primitive &&
                      (want.type != BinaryType::Class ||
                       (got.className == want.className && LibraryName(got.libraryId) == kLibraryName));
    if (!same) Fail(Format("Member '{0}' of class '{1}' has the wrong type", want.name, c.name), c.offset);
  }

  std::string_view LibraryName(std::int32_t id) const {
    auto it = libraryNames_.find(id);
    return it == libraryNames_.end() ? std::string_view() : it->second;
  }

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
    if (ClassOfObject(root) != want)
      throw InvalidCastError(Format("The root object is a '{0}', not a '{1}'!", Describe(root), Schema(want).name));
  }

  // ---- values ----
  std::span<const Value> Members(const Object& o) const { return doc_.Items(o); }

  /// The text of a string member, to be copied into the member it fills.
  std::string_view Text(const Value& v, std::string_view member) {
    if (v.IsReference()) {
      const Object& o = doc_.Deref(v);
      if (o.kind == ObjectKind::String) return Budget(doc_.Text(o), v.offset);
    }
    Fail(Format("Member '{0}' does not hold a string", member), v.offset);
  }

  // A string may be referred to any number of times, and each member gets its own copy: the
  // copies together may not outgrow a multiple of the file's size.
  std::string_view Budget(std::string_view text, std::uint32_t offset) {
    if (text.size() > textBudget_) Fail("The strings of the script would take far more memory than the file's size", offset);
    textBudget_ -= text.size();
    return text;
  }

  template <typename T>
  std::optional<T> Optional(const Value& v, PrimitiveType type, std::string_view member) const {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsPrimitive(type)) Fail(Format("Member '{0}' holds neither null nor a boxed {1}", member, Name(type)), v.offset);
    if constexpr (std::is_same_v<T, std::uint32_t>) {
      return v.UInt32();
    } else {
      return v.Int32();
    }
  }

  /// Takes ownership of the object a value refers to: it must be one of `allowed` and have no
  /// owner yet. Null gives no index.
  std::uint32_t Claim(const Value& v, Mask allowed, std::string_view member) {
    if (v.IsNull()) return IdIndex::kNone;
    RequireReference(v, member);
    const std::uint32_t t = v.Target();
    const ClassId c = ClassOfObject(doc_.objects[t]);
    if (static_cast<std::uint8_t>(c) == kUnknown || !(allowed & Bit(c)))
      Fail(Format("Member '{0}' refers to a '{1}', which it cannot hold", member, Describe(doc_.objects[t])), v.offset);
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
    if (!v.IsReference()) Fail(Format("Member '{0}' does not hold an array", member), v.offset);
    const Object& o = doc_.Deref(v);
    if (o.kind != kind) Fail(Format("Member '{0}' holds the wrong kind of array", member), v.offset);
    ClaimIndex(v.Target(), v.offset);
    return o;
  }

  // ---- building ----
  void Prepare() {
    claimed_.assign(doc_.objects.size(), 0);
    made_.assign(doc_.objects.size(), nullptr);
    claimed_[doc_.root] = 1;
    queue_.reserve(doc_.objects.size() / 2 + 1);
  }

  std::unique_ptr<Script::Line> Make(std::uint32_t index, int depth) {
    if (depth > kMaxNesting) Fail(Format("Containers are nested more than {0} levels deep", kMaxNesting), doc_.objects[index].offset);
    std::unique_ptr<Script::Line> line = MakeLine(ClassOfObject(doc_.objects[index]));
    made_[index] = line.get();
    queue_.push_back({index, depth});
    return line;
  }

  template <typename T>
  std::unique_ptr<T> MakeAs(std::uint32_t index, int depth) {
    if (index == IdIndex::kNone) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(Make(index, depth).release()));
  }

  void FillScript(Script& s, const Object& o) {
    const auto v = Members(o);
    FillBlocks(s, v[0]);
    s.StartingLabel = Text(v[1], "StartingLabel");
    s.CurrentChoiceIndex = Optional<std::uint32_t>(v[2], PrimitiveType::UInt32, "CurrentChoiceIndex");
    s.RepeatLastLineOnRecover = v[3].Boolean();
    Defer(Link::CurrentIterable, &s.CurrentIterable, v[4], kIterables, "CurrentIterable");
    s.CurrentIterableLine = v[5].Int32();
    s.NumberOfMenus = v[6].Int32();
    s.CurrentBlockID = v[7].Int32();
    s.HasReturned = v[8].Boolean();
    const std::uint32_t logger = Claim(v[9], Bit(ClassId::Logger), "_logger");
    if (logger != IdIndex::kNone) {
      s._logger = std::make_unique<Logger>(true);
      FillLogger(*s._logger, doc_.objects[logger]);
    }
  }

  void FillBlocks(Script& s, const Value& value) {
    if (value.IsNull()) Fail("Member 'Blocks' is null", value.offset);
    const std::uint32_t map = Claim(value, Bit(ClassId::BlockMap), "Blocks");
    const auto v = Members(doc_.objects[map]);
    const Object& keys = ClaimArray(v[0], ObjectKind::StringArray, "Keys");
    const Object& values = ClaimArray(v[1], ObjectKind::ObjectArray, "Values");
    if (keys.count != values.count) Fail("The map 'Blocks' does not have as many keys as values", v[1].offset);
    const auto k = doc_.Items(keys);
    const auto b = doc_.Items(values);
    s.Blocks.reserve(keys.count);
    for (std::uint32_t i = 0; i < keys.count; ++i) {
      const std::string_view label = Text(k[i], "Keys");
      if (s.Blocks.Contains(label)) Fail(Format("The label '{0}' is in the map twice", label), k[i].offset);
      s.Blocks.TryAdd(label, MakeAs<Script::VelBlock>(Claim(b[i], Bit(ClassId::VelBlock), "Values"), 1));
    }
  }

  void FillLogger(Logger& logger, const Object& o) {
    const auto v = Members(o);
    logger.Enabled = v[0].Boolean();
    logger.Name = Text(v[1], "Name");
    if (!v[2].IsNull()) Fail("Member 'sink' of a logger must be null", v[2].offset);
  }

  void Defer(Link link, void* slot, const Value& v, Mask allowed, std::string_view member) {
    if (v.IsNull()) return;
    RequireReference(v, member);
    const ClassId c = ClassOfObject(doc_.Deref(v));
    if (static_cast<std::uint8_t>(c) == kUnknown || !(allowed & Bit(c)))
      Fail(Format("Member '{0}' refers to a '{1}', which it cannot hold", member, Describe(doc_.Deref(v))), v.offset);
    backReferences_.push_back({link, slot, v.Target(), v.offset});
  }

  template <typename C>
  void Links(C& c, std::span<const Value> v, std::size_t at, Mask children, int depth) {
    const Value& script = v[at];
    if (!script.IsNull()) {
      if (!script.IsReference() || script.Target() != doc_.root) Fail("Member '_script' must refer to the root script", script.offset);
      c._script = root_;
    }
    Defer(Link::Parent, &c._parent, v[at + 1], Bit(ClassId::VelBlock), "_parent");
    Children(c.Contents, v[at + 2], children, depth);
  }

  template <typename T>
  void Children(std::optional<std::vector<std::unique_ptr<T>>>& contents, const Value& v, Mask allowed, int depth) {
    if (v.IsNull()) {
      contents.reset();
      return;
    }
    const Object& array = ClaimArray(v, ObjectKind::ObjectArray, "Contents");
    const auto items = doc_.Items(array);
    contents.emplace();
    contents->reserve(items.size());
    for (const Value& item : items) contents->push_back(MakeAs<T>(Claim(item, allowed, "Contents"), depth + 1));
  }

  template <typename C>
  void Iterable(C& c, std::span<const Value> v, std::size_t at, int depth) {
    c._current_index = v[at].Int32();
    Links(c, v, at + 1, kLines, depth);
  }

  void Drain() {
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      const Pending p = queue_[i];
      FillLine(*made_[p.index], doc_.objects[p.index], p.depth);
    }
  }

  void FillLine(Script::Line& line, const Object& o, int depth) {
    const auto v = Members(o);
    switch (ClassOfObject(o)) {
      case ClassId::VelBlock: {
        auto& b = static_cast<Script::VelBlock&>(line);
        b.Label = Text(v[0], "Label");
        const Object& ids = ClaimArray(v[1], ObjectKind::PrimitiveArray, "FromInstanceIDs");
        if (ids.itemType != PrimitiveType::Int32) Fail("Member 'FromInstanceIDs' is not an Int32 array", v[1].offset);
        b.FromInstanceIDs.reserve(ids.count);
        for (const Value& id : doc_.Items(ids)) b.FromInstanceIDs.push_back(id.Int32());
        Iterable(b, v, 2, depth);
        break;
      }
      case ClassId::Conditional:
      case ClassId::If:
      case ClassId::ElseIf:
      case ClassId::Else: {
        auto& c = static_cast<Script::Conditional&>(line);
        c.Tag = Text(v[0], "Tag");
        Iterable(c, v, 1, depth);
        break;
      }
      case ClassId::VelIfElse:
        Links(static_cast<Script::VelIfElse&>(line), v, 0, kConditionals, depth);
        break;
      case ClassId::VelWhile: {
        auto& w = static_cast<Script::VelWhile&>(line);
        w.Tag = Text(v[0], "Tag");
        w.Iterations = v[1].UInt32();
        Iterable(w, v, 2, depth);
        break;
      }
      case ClassId::VelNamedChoice:
        static_cast<Script::VelChoice::VelNamedChoice&>(line).Label = Text(v[0], "Label");
        FillChoice(static_cast<Script::VelChoice&>(line), v, 1, depth);
        break;
      case ClassId::VelAnonymousChoice:
        FillChoice(static_cast<Script::VelChoice&>(line), v, 0, depth);
        break;
      case ClassId::VelMenu: {
        auto& m = static_cast<Script::VelMenu&>(line);
        m.Duration = Optional<std::int32_t>(v[0], PrimitiveType::Int32, "Duration");
        Links(m, v, 1, kChoices, depth);
        break;
      }
      case ClassId::VelDialogueLine: {
        auto& d = static_cast<Script::VelDialogueLine&>(line);
        d.ToInterpolate = v[0].Boolean();
        d.Tag = Text(v[1], "Tag");
        d.ParentLabel = Text(v[2], "ParentLabel");
        d.TextHash = Text(v[3], "TextHash");
        break;
      }
      case ClassId::VelGoTo: {
        auto& g = static_cast<Script::VelGoTo&>(line);
        g._target = Text(v[0], "_target");
        g.IsCall = v[1].Boolean();
        Defer(Link::Target, &g.Target, v[2], Bit(ClassId::VelBlock), "Target");
        break;
      }
      case ClassId::VelReference:
        static_cast<Script::VelReference&>(line).Tag = Text(v[0], "Tag");
        break;
      case ClassId::VelFunction: {
        auto& f = static_cast<Script::VelFunction&>(line);
        FillArguments(f._argv, v[0]);
        f.Tag = Text(v[1], "Tag");
        break;
      }
      default:
        break;
    }
  }

  void FillChoice(Script::VelChoice& c, std::span<const Value> v, std::size_t at, int depth) {
    c.Tag = Text(v[at], "Tag");
    c.TextHash = Text(v[at + 1], "TextHash");
    c.ToInterpolate = v[at + 2].Boolean();
    Iterable(c, v, at + 3, depth);
  }

  void FillArguments(std::vector<Literal>& argv, const Value& value) {
    const Object& array = ClaimArray(value, ObjectKind::ObjectArray, "_argv");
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

  void ResolveBackReferences() {
    for (const BackReference& r : backReferences_) {
      Script::Line* target = made_[r.target];
      if (!target) Fail(Format("Object {0} is referred to but not part of the script", doc_.objects[r.target].id), r.offset);
      switch (r.link) {
        case Link::Parent: {
          // A parent is always a top-level block, so parent links never chain or loop.
          const Value& grandParent = Members(doc_.objects[r.target])[4];
          if (!grandParent.IsNull()) Fail("Member '_parent' refers to a block that has a parent itself", r.offset);
          *static_cast<Script::VelBlock**>(r.slot) = static_cast<Script::VelBlock*>(target);
          break;
        }
        case Link::Target:
          *static_cast<Script::VelBlock**>(r.slot) = static_cast<Script::VelBlock*>(target);
          break;
        case Link::CurrentIterable:
          *static_cast<Script::IterableContainer**>(r.slot) = static_cast<Script::IterableContainer*>(target);
          break;
      }
    }
  }

  Document doc_;
  std::unordered_map<std::int32_t, std::string_view> libraryNames_;
  std::vector<std::uint8_t> classOf_;
  std::vector<std::uint8_t> claimed_;
  std::vector<Script::Line*> made_;
  std::vector<Pending> queue_;
  std::vector<BackReference> backReferences_;
  Script* root_ = nullptr;
  std::size_t textBudget_;
};

}  // namespace

std::unique_ptr<Script> ReadScript(std::span<const std::uint8_t> bytes) {
  if (std::unique_ptr<Script> script = ReadScriptInOrder(bytes)) return script;
  return ReadScriptAnyOrder(bytes);
}

std::unique_ptr<Script> ReadScriptAnyOrder(std::span<const std::uint8_t> bytes) { return GraphReader(bytes).ReadScript(); }

std::unique_ptr<Logger> ReadLogger(std::span<const std::uint8_t> bytes) { return GraphReader(bytes).ReadLogger(); }

}  // namespace Vellum::Nrbf
