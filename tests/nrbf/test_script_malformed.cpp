// Streams that are well-formed MS-NRBF but not a sound script graph: wrong classes or members,
// members holding the wrong kind of value, shared or cyclic ownership, links out of the graph.
// Each must fail with its message, which names the byte offset of the offending record.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "NrbfTestUtil.h"
#include "script/Script.h"
#include "script/nrbf/ScriptLayout.h"

using namespace Vellum::Nrbf;
using NrbfTest::ErrorOf;
using Vellum::Script;

namespace {

// Writes script graphs record by record, in our layout, with ids chosen by the test (strings
// and arrays take ids from 1000 up).
class Craft {
 public:
  // The header and library records go first, because a class record names its library by id. Only
  // the ClassInAnotherLibrary case passes another name; the id stays kLibraryId.
  explicit Craft(std::string_view library = kLibraryName) {
    w.Header(kRootId);
    w.Library(kLibraryId, library);
  }

  // Writes the class record alone. The format does not label member values, so the caller must
  // write them straight after, complete and in schema order.
  void Begin(ClassId c, std::int32_t id) { BeginWith(Schema(c), c, id); }
  void BeginWith(const ClassDef& def, ClassId c, std::int32_t id) {
    // emplace keeps the id already stored for a class, so the map holds the first object written.
    // After Block(10) and Block(20), the second is ClassWithId(20, 10) and takes its layout from
    // object 10.
    auto [it, first] = meta_.emplace(c, id);
    if (first) {
      w.ClassWithMembersAndTypes(id, def, kLibraryId);
    } else {
      // def is ignored here: a changed layout takes effect only on the first object of its class
      // in the stream.
      w.ClassWithId(id, it->second);
    }
  }
  // Id 0 means null. Any other id may belong to an object that is written later, since MS-NRBF
  // allows forward references.
  void Ref(std::int32_t id) { id ? w.MemberReference(id) : w.ObjectNull(); }
  // Each call writes a new string record under a new id, even for equal text. A test that needs
  // one string shared by several members writes it through w with an id of its own.
  void Str(const std::string& s) { w.ObjectString(next_++, s); }
  // The array holds references, not the children themselves, so the caller writes each child as a
  // separate record afterwards. Repeating an id here is how a test gives a child two owners.
  void Items(const std::vector<std::int32_t>& ids) {
    w.ArraySingleObject(next_++, static_cast<std::int32_t>(ids.size()));
    for (std::int32_t id : ids) Ref(id);
  }

  // Writes the root with its map inline: keys and block references are parallel arrays in the
  // order of blocks. The blocks themselves must follow through Block. For one label "a" the map
  // takes id 1000, the key array 1001, "a" 1002, the value array 1003 and "start" 1004.
  void Root(const std::vector<std::pair<std::string, std::int32_t>>& blocks, std::int32_t iterable = 0) {
    Begin(ClassId::Script, kRootId);
    Begin(ClassId::BlockMap, next_++);
    // The length must match the strings written next, because a reader takes that many following
    // records as the elements.
    w.ArraySingleString(next_++, static_cast<std::int32_t>(blocks.size()));
    for (const auto& b : blocks) Str(b.first);
    std::vector<std::int32_t> ids;
    for (const auto& b : blocks) ids.push_back(b.second);
    Items(ids);
    RootTail(iterable);
  }
  // Writes just the map, for tests that open the root with a class layout of their own; RootTail
  // must follow to complete the root.
  void EmptyMap() {
    Begin(ClassId::BlockMap, next_++);
    w.ArraySingleString(next_++, 0);
    Items({});
  }
  // Writes the root's nine members after Blocks, in schema order. The label "start" need not be in
  // the map for a script to load: the control graph has only "a".
  void RootTail(std::int32_t iterable, bool withLogger = true) {
    Str("start");
    w.ObjectNull();
    w.Boolean(false);
    Ref(iterable);
    w.Int32(0);
    w.Int32(0);
    w.Int32(0);
    w.Boolean(false);
    // Left out only when the class record declares no last member; otherwise the values and the
    // declared layout would fall out of step.
    if (withLogger) w.ObjectNull();
  }
  // The defaults give a sound top-level block: linked to the root and without a parent. Passing 0
  // for script writes null.
  void Block(std::int32_t id, const std::string& label, const std::vector<std::int32_t>& contents,
             std::int32_t script = kRootId, std::int32_t parent = 0) {
    Begin(ClassId::VelBlock, id);
    Str(label);
    w.ArraySinglePrimitive(next_++, PrimitiveType::Int32, 0);
    w.Int32(-1);
    Ref(script);
    Ref(parent);
    Items(contents);
  }
  // parent is the enclosing block, even for a loop that sits inside another loop; a loop given as
  // parent is refused, as ParentNotABlock shows.
  void While(std::int32_t id, const std::vector<std::int32_t>& contents, std::int32_t parent) {
    Begin(ClassId::VelWhile, id);
    Str("busy");
    w.UInt32(0);
    w.Int32(-1);
    w.ObjectNull();
    Ref(parent);
    Items(contents);
  }
  // A leaf that owns nothing, used where a test needs some valid child or an object of the wrong
  // class. The last string, "h", is what loads as TextHash.
  void Dialogue(std::int32_t id) {
    Begin(ClassId::VelDialogueLine, id);
    w.Boolean(false);
    Str("");
    Str("a");
    Str("h");
  }
  // Target is a link and not ownership, so it may point back at the block that contains the jump
  // without giving that block a second owner.
  void GoTo(std::int32_t id, std::int32_t target) {
    Begin(ClassId::VelGoTo, id);
    Str("a");
    w.Boolean(false);
    Ref(target);
  }
  // Ends the stream and hands over its bytes, so it must be the last call on a Craft.
  std::vector<std::uint8_t> End() {
    w.MessageEnd();
    return w.Take();
  }

  // Public so that tests can write records the helpers cannot produce, such as boxed numbers,
  // forward string references or arrays of another kind.
  Writer w;

 private:
  // For each class, the id of its first object, whose record carries the layout that later objects
  // point to.
  std::map<ClassId, std::int32_t> meta_;
  // Ids picked by tests must keep clear of the range handed out here, or two records would share
  // an id. Hence the 500 to 800 used by hand, and 20000 and up in the one large graph.
  std::int32_t next_ = 1000;
};

// One row of the table. name becomes part of the test name, so it must be unique and made of
// letters, digits or underscores.
struct BadGraph {
  const char* name;
  // A function rather than bytes, so that a graph is built only when its own case runs.
  std::function<std::vector<std::uint8_t>()> make;
  const char* message;  // up to " at byte offset"
  // Tells which record the loader blames. In MS-NRBF, 0x01 is an object reusing a class layout,
  // 0x05 one with its full layout, 0x06 a string, 0x08 a boxed primitive, 0x09 a reference, 0x0A
  // null, 0x0F a primitive array and 0x10 an object array.
  int recordAtOffset;   // the record type byte found at the offset named, or -1
};

class ScriptMalformed : public ::testing::TestWithParam<BadGraph> {};

// Shows that the Craft helpers produce a loadable graph, so that a failure in the table comes from
// the one thing each case changes. If this test breaks, look at the helpers or the schema before
// the table.
TEST(ScriptMalformedControl, TheCraftedBaseGraphLoads) {
  Craft c;
  c.Root({{"a", 10}}, 11);
  // Records go level by level: both children of the block, 11 and 12, come before 13, the child of
  // the loop.
  c.Block(10, "a", {11, 12});
  c.While(11, {13}, 10);
  c.Dialogue(12);
  c.GoTo(13, 10);
  const auto bytes = c.End();
  ASSERT_NE(ReadScriptInOrder(bytes), nullptr) << "laid out as the writer lays it out";
  auto s = Script::FromBinary(bytes);
  Script::VelBlock& a = s->GetLabel("a");
  // Compares addresses: the link must lead to the very loop the block owns and not to an equal
  // copy.
  EXPECT_EQ(s->CurrentIterable, static_cast<Script::IterableContainer*>((*a.Contents)[0].get()));
  auto& loop = static_cast<Script::VelWhile&>(*(*a.Contents)[0]);
  EXPECT_EQ(loop._parent, &a);
  EXPECT_EQ(static_cast<Script::VelGoTo&>(*(*loop.Contents)[0]).Target, &a);
}

// A child written before its owner, or a string referred to before it is written, is valid
// MS-NRBF that our writer does not produce: the one-pass loader leaves it to the general one.
TEST(ScriptMalformedControl, RecordsInAnotherOrderLoadTheGeneralWay) {
  Craft c;
  c.Root({{"a", 10}});
  // The dialogue line comes before block 10, which owns it; in the control graph above, owners
  // come first.
  c.Dialogue(11);
  c.Block(10, "a", {11, 12});
  c.Begin(ClassId::VelReference, 12);
  // String 800 is written two records later, so this reference cannot be resolved when it is read.
  c.w.MemberReference(800);
  c.Begin(ClassId::VelPass, 13);  // owned by nothing: read, then dropped
  c.w.ObjectString(800, "wave");
  const auto bytes = c.End();
  // The one-pass loader declines with null instead of throwing, which lets the general loader take
  // over.
  EXPECT_EQ(ReadScriptInOrder(bytes), nullptr);
  auto s = Script::FromBinary(bytes);
  const auto& lines = *s->GetLabel("a").Contents;
  // Stops the test here on a wrong count, before the lines below index the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(static_cast<Script::VelDialogueLine&>(*lines[0]).TextHash, "h");
  EXPECT_EQ(static_cast<Script::VelReference&>(*lines[1]).Tag, "wave");
}

TEST_P(ScriptMalformed, FailsWithItsMessage) {
  const BadGraph& g = GetParam();
  const auto bytes = g.make();
  // The one-pass loader must not accept what the general one refuses.
  EXPECT_EQ(ReadScriptInOrder(bytes), nullptr);
  std::string message = ErrorOf([&] { Script::FromBinary(bytes); });
  // The text before this marker is compared whole, and the number after it is used to look up the
  // record in the stream.
  const std::size_t at = message.find(" at byte offset ");
  // Must stop the test: with npos, at + 16 would wrap round to 15 and a number would be parsed
  // from an unrelated place.
  ASSERT_NE(at, std::string::npos) << message;
  EXPECT_EQ(message.substr(0, at), g.message);
  if (g.recordAtOffset >= 0) {
    // 16 is the length of " at byte offset " with both spaces, so parsing starts at the first
    // digit; stoul ignores whatever follows the number.
    const std::size_t offset = std::stoul(message.substr(at + 16));
    ASSERT_LT(offset, bytes.size());
    // Only the start of a record holds its type byte, so this catches an offset that points into a
    // record or at one of another kind.
    EXPECT_EQ(bytes[offset], g.recordAtOffset) << message;
  }
}

// Builds a graph in the usual library and ends the stream itself; body must not call End.
std::vector<std::uint8_t> Simple(const std::function<void(Craft&)>& body) {
  Craft c;
  body(c);
  return c.End();
}

// Works on a copy, leaving the shared schema as it is for other cases. The values the test writes
// must still fit the changed layout, or the stream would no longer be well-formed.
ClassDef Changed(ClassId id, const std::function<void(ClassDef&)>& change) {
  ClassDef def = Schema(id);
  change(def);
  return def;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptMalformed,
    ::testing::Values(
        BadGraph{"TargetNotABlock",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11, 12});
                     c.GoTo(11, 12);
                     // Properly owned by the block, so the class of the target is all that is
                     // wrong.
                     c.Dialogue(12);
                   });
                 },
                 "Member 'Target' refers to a 'Vellum.Script+VelDialogueLine', which it cannot hold", 0x09},
        // A loop is a container the runner may be inside, but no place a jump may land.
        BadGraph{"TargetALoop",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11, 12});
                     c.GoTo(11, 12);
                     c.While(12, {}, 10);
                   });
                 },
                 "Member 'Target' refers to a 'Vellum.Script+VelWhile', which it cannot hold", 0x09},
        BadGraph{"SharedChild",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     // The first reference makes the block the owner of 11; the second is a
                     // further claim.
                     c.Block(10, "a", {11, 11});
                     c.Dialogue(11);
                   });
                 },
                 "Object 11 has more than one owner", 0x09},
        BadGraph{"BlockHoldsItself",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     // The map already owns block 10, so its own list is a second owner. Cycles
                     // need no search of their own here: the ownership rule refuses them.
                     c.Block(10, "a", {10});
                   });
                 },
                 "Object 10 has more than one owner", 0x09},
        BadGraph{"LoopsHoldEachOther",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.While(11, {12}, 10);
                     // Loop 11 belongs to the block and 12 to loop 11, so the reference back to 11
                     // is the one too many.
                     c.While(12, {11}, 10);
                   });
                 },
                 "Object 11 has more than one owner", 0x09},
        BadGraph{"ParentNotABlock",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.While(11, {12}, 10);
                     // Loop 12 sits inside loop 11, but its parent should be block 10.
                     c.While(12, {}, 11);
                   });
                 },
                 "Member '_parent' refers to a 'Vellum.Script+VelWhile', which it cannot hold", 0x09},
        BadGraph{"ParentLoop",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}, {"b", 11}});
                     // Each block names the other as parent. As a parent may not have a parent
                     // itself, links go at most one step up and can form no loop.
                     c.Block(10, "a", {}, 0, 11);
                     c.Block(11, "b", {}, 0, 10);
                   });
                 },
                 "Member '_parent' refers to a block that has a parent itself", 0x09},
        BadGraph{"ScriptNotTheRoot",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {}, 10);
                   });
                 },
                 "Member '_script' must refer to the root script", 0x09},
        BadGraph{"TargetOutsideTheGraph",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.GoTo(11, 20);
                     // Complete and valid, yet neither the map nor a container owns it. A stray
                     // object that nothing refers to is dropped, but one that is a jump target is
                     // an error.
                     c.Block(20, "stray", {});
                   });
                 },
                 "Object 20 is referred to but not part of the script", 0x09},
        BadGraph{"IterableNotAContainer",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}}, 11);
                     c.Block(10, "a", {11});
                     c.Dialogue(11);
                   });
                 },
                 "Member 'CurrentIterable' refers to a 'Vellum.Script+VelDialogueLine', which it cannot hold", 0x09},
        BadGraph{"ChoiceOutsideAMenu",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.Begin(ClassId::VelIfElse, 11);
                     c.w.ObjectNull();
                     c.w.MemberReference(10);
                     // A block may hold a dialogue line, as the control graph does, but the
                     // Contents of this class accepts fewer classes.
                     c.Items({12});
                     c.Dialogue(12);
                   });
                 },
                 "Member 'Contents' refers to a 'Vellum.Script+VelDialogueLine', which it cannot hold", 0x09},
        BadGraph{"LabelTwice",
                 [] {
                   return Simple([](Craft& c) {
                     // Two different blocks, so that the repeated key is the only error and no
                     // block has two owners.
                     c.Root({{"a", 10}, {"a", 11}});
                     c.Block(10, "a", {});
                     c.Block(11, "a", {});
                   });
                 },
                 "The label 'a' is in the map twice", 0x06},
        BadGraph{"UnknownClass",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     // Written through w because the class has no schema entry. With no members
                     // declared, the record is complete as it stands.
                     c.w.ClassWithMembersAndTypes(11, ClassDef{"Vellum.Script+VelDefine", {}}, kLibraryId);
                   });
                 },
                 "Unknown class 'Vellum.Script+VelDefine'", 0x05},
        BadGraph{"MemberOfTheWrongType",
                 [] {
                   return Simple([](Craft& c) {
                     // A member declared as Object may still hold a string record, so the stream
                     // stays readable and only the declared type is wrong.
                     c.BeginWith(Changed(ClassId::Script, [](ClassDef& s) { s.members[1].type = BinaryType::Object; }),
                                 ClassId::Script, kRootId);
                     c.EmptyMap();
                     c.RootTail(0);
                   });
                 },
                 "Member 'StartingLabel' of class 'Vellum.Script' has the wrong type", 0x05},
        BadGraph{"MemberRenamed",
                 [] {
                   return Simple([](Craft& c) {
                     // The values stay the same; members are matched by name at their position, so
                     // a new name alone is refused.
                     c.BeginWith(Changed(ClassId::Script, [](ClassDef& s) { s.members[0].name = "Labels"; }),
                                 ClassId::Script, kRootId);
                     c.EmptyMap();
                     c.RootTail(0);
                   });
                 },
                 "Class 'Vellum.Script' has the member 'Labels' where 'Blocks' belongs", 0x05},
        BadGraph{"MemberMissing",
                 [] {
                   return Simple([](Craft& c) {
                     c.BeginWith(Changed(ClassId::Script, [](ClassDef& s) { s.members.pop_back(); }),
                                 ClassId::Script, kRootId);
                     c.EmptyMap();
                     // Omits the value of the member removed above, so the stream agrees with its
                     // own layout of nine members.
                     c.RootTail(0, false);
                   });
                 },
                 "Class 'Vellum.Script' has 9 members instead of 10", 0x05},
        BadGraph{"ClassInAnotherLibrary",
                 [] {
                   Craft c("Elsewhere");
                   c.Root({});
                   return c.End();
                 },
                 "Class 'Vellum.Script' is not in the library 'Vellum'", 0x05},
        BadGraph{"NullString",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.Begin(ClassId::VelReference, 11);
                     // Null is refused, while an empty string is accepted: the dialogue line in
                     // the control graph has one.
                     c.w.ObjectNull();
                   });
                 },
                 "Member 'Tag' does not hold a string", 0x0A},
        BadGraph{"ArgumentOfAnotherType",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.Begin(ClassId::VelFunction, 11);
                     c.w.ArraySingleObject(500, 1);
                     // A boxed UInt32 is valid in an object array, but is not among the argument
                     // types the message lists.
                     c.w.Boxed(std::uint32_t{3});
                     c.Str("f");
                   });
                 },
                 "An argument is not a Boolean, Int32, Single, Double or string", 0x08},
        BadGraph{"KeysNotStrings",
                 [] {
                   return Simple([](Craft& c) {
                     c.Begin(ClassId::Script, kRootId);
                     c.Begin(ClassId::BlockMap, 500);
                     // The key array is written later as an object array. It is empty, so its kind
                     // is wrong rather than an element, and the error points at this reference,
                     // not at the array.
                     c.w.MemberReference(700);
                     c.Items({});
                     c.RootTail(0);
                     c.w.ArraySingleObject(700, 0);
                   });
                 },
                 "Member 'Keys' holds the wrong kind of array", 0x09},
        BadGraph{"ChoiceIndexOfAnotherType",
                 [] {
                   return Simple([](Craft& c) {
                     c.Begin(ClassId::Script, kRootId);
                     c.Begin(ClassId::BlockMap, 500);
                     c.w.ArraySingleString(501, 0);
                     c.Items({});
                     c.Str("start");
                     // The value would fit a UInt32; the type tag of the box is what gets it
                     // refused. The members are written by hand because RootTail puts null here.
                     c.w.Boxed(std::int32_t{1});
                     c.w.Boolean(false);
                     c.w.ObjectNull();
                     for (int i = 0; i < 3; ++i) c.w.Int32(0);
                     c.w.Boolean(false);
                     c.w.ObjectNull();
                   });
                 },
                 "Member 'CurrentChoiceIndex' holds neither null nor a boxed UInt32", 0x08},
        BadGraph{"NullBlocks",
                 [] {
                   return Simple([](Craft& c) {
                     c.Begin(ClassId::Script, kRootId);
                     c.w.ObjectNull();
                     c.RootTail(0);
                   });
                 },
                 "Member 'Blocks' is null", 0x0A},
        BadGraph{"KeysWithoutValues",
                 [] {
                   return Simple([](Craft& c) {
                     c.Begin(ClassId::Script, kRootId);
                     c.Begin(ClassId::BlockMap, 500);
                     c.w.ArraySingleString(501, 1);
                     c.Str("a");
                     // One key against no values. The offset named is that of this value array.
                     c.Items({});
                     c.RootTail(0);
                   });
                 },
                 "The map 'Blocks' does not have as many keys as values", 0x10},
        BadGraph{"InstanceIdsOfBytes",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Begin(ClassId::VelBlock, 10);
                     c.Str("a");
                     // The element type is checked even though the array is empty.
                     c.w.ArraySinglePrimitive(600, PrimitiveType::Byte, 0);
                     c.w.Int32(-1);
                     c.Ref(kRootId);
                     c.Ref(0);
                     c.Items({});
                   });
                 },
                 "Member 'FromInstanceIDs' is not an Int32 array", 0x0F},
        BadGraph{"LoggerWithASink",
                 [] {
                   return Simple([](Craft& c) {
                     c.Begin(ClassId::Script, kRootId);
                     c.Begin(ClassId::BlockMap, 500);
                     c.w.ArraySingleString(501, 0);
                     c.Items({});
                     c.Str("start");
                     c.w.ObjectNull();
                     c.w.Boolean(false);
                     c.w.ObjectNull();
                     for (int i = 0; i < 3; ++i) c.w.Int32(0);
                     c.w.Boolean(false);
                     // RootTail would write a null logger, so the root is spelled out here to link
                     // to object 20.
                     c.Ref(20);
                     c.Begin(ClassId::Logger, 20);
                     c.w.Boolean(true);
                     c.Str("L");
                     c.Str("code");
                   });
                 },
                 "Member 'sink' of a logger must be null", 0x06},
        BadGraph{"OneLongStringCopiedTooOften",
                 [] {
                   // 2000 references share one 2 MiB string. The file is little more than 2 MiB,
                   // but a copy for each member would take about 4 GB, so the loader has to count
                   // a string each time it is used.
                   return Simple([](Craft& c) {
                     std::vector<std::int32_t> lines;
                     for (std::int32_t i = 0; i < 2000; ++i) lines.push_back(20000 + i);
                     c.Root({{"a", 10}});
                     c.Block(10, "a", lines);
                     c.Begin(ClassId::VelReference, 20000);
                     c.w.ObjectString(90000, std::string(std::size_t(2) << 20, 'x'));
                     for (std::int32_t i = 1; i < 2000; ++i) {
                       c.Begin(ClassId::VelReference, 20000 + i);
                       c.w.MemberReference(90000);
                     }
                   });
                 },
                 "The strings of the script would take far more memory than the file's size", 0x09},
        BadGraph{"ChildIsABoxedNumber",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Begin(ClassId::VelBlock, 10);
                     c.Str("a");
                     c.w.ArraySinglePrimitive(600, PrimitiveType::Int32, 0);
                     c.w.Int32(-1);
                     c.Ref(kRootId);
                     c.Ref(0);
                     c.w.ArraySingleObject(601, 1);
                     // The block is written by hand because Items can only write references and
                     // nulls, not a boxed Double.
                     c.w.Boxed(-1.5e300);
                   });
                 },
                 "Member 'Contents' does not hold an object", 0x08},
        BadGraph{"ParentIsABoxedNumber",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     c.Begin(ClassId::VelWhile, 11);
                     c.Str("busy");
                     c.w.UInt32(0);
                     c.w.Int32(-1);
                     c.w.ObjectNull();
                     // The values follow the order in While, with a boxed Double where the
                     // reference to the block belongs.
                     c.w.Boxed(-1.5e300);
                     c.Items({});
                   });
                 },
                 "Member '_parent' does not hold an object", 0x08},
        BadGraph{"NestedTooDeeply",
                 [] {
                   return Simple([](Craft& c) {
                     c.Root({{"a", 10}});
                     c.Block(10, "a", {11});
                     // Loops 11 to 310 each hold the next, and 310 holds the dialogue line: 300
                     // levels against a limit of 256. Only loop 11 carries the full layout, so the
                     // expected 0x01 means that a loop further down is blamed.
                     for (int i = 11; i < 11 + 300; ++i) c.While(i, {i + 1}, 10);
                     c.Dialogue(311);
                   });
                 },
                 "Containers are nested more than 256 levels deep", 0x01}),
    [](const ::testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.name); });

}  // namespace
