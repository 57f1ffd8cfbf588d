// The record level: the writer's bytes against hand-checked streams, reading back every record
// kind, and a table of malformed streams that must each fail with their message.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NrbfTestUtil.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/Writer.h"

using namespace Vellum::Nrbf;
using NrbfTest::ErrorOf;
using NrbfTest::Hex;
using NrbfTest::ToHex;

namespace {

// object[] { true, "s", 1, 1.0f, 1.0, null, null }, checked byte by byte against the format.
const char kObjectArrayHex[] =
    "00 01000000 ffffffff 01000000 00000000"
    "10 01000000 07000000"
    "08 01 01"
    "06 02000000 01 73"
    "08 08 01000000"
    "08 0b 0000803f"
    "08 06 000000000000f03f"
    "0d 02"
    "0b";

// The root id in the header, 1, is also the array's id, and the array's length of 7 has to match
// what follows: five single values and a run of two nulls. The writer emits records in the order
// of the calls, so the header comes first and the end record last.
std::vector<std::uint8_t> WriteObjectArray() {
  Writer w;
  w.Header(1);
  w.ArraySingleObject(1, 7);
  w.Boxed(true);
  w.ObjectString(2, "s");
  // The C++ type of the argument picks the type byte: an int32 gives 08 08, the float below 08 0b
  // and the double 08 06. The explicit int32_t and the f suffix are therefore part of what is
  // tested.
  w.Boxed(std::int32_t{1});
  w.Boxed(1.0f);
  w.Boxed(1.0);
  w.NullRun(2);
  w.MessageEnd();
  return w.Take();
}

// Passing the expected text through Hex and ToHex drops its spaces, so both sides are plain
// lowercase hex and a mismatch prints as readable text.
TEST(NrbfWriter, ObjectArrayMatchesTheHandCheckedBytes) {
  EXPECT_EQ(ToHex(WriteObjectArray()), ToHex(Hex(kObjectArrayHex)));
}

TEST(NrbfWriter, ClassRecordMatchesTheHandCheckedBytes) {
  // class A { int x; string s; } in library 2, then a second instance through ClassWithId.
  Writer w;
  w.Header(1);
  w.Library(2, "L");
  // The last two fields of a member are the class name and the library id. They stay empty and 0
  // here, since neither an Int32 nor a String member needs them.
  ClassDef a{"A", {{"x", BinaryType::Primitive, PrimitiveType::Int32, {}, 0}, {"s", BinaryType::String, {}, {}, 0}}};
  w.ClassWithMembersAndTypes(1, a, 2);
  // A member declared as a primitive is written as its bare value, without the 08 and type byte
  // that Boxed puts before an array item.
  w.Int32(42);
  w.ObjectString(3, "hi");
  // Object 4 takes its class from object 1, so no names or types are written again and its values
  // must follow in the member order of that earlier record.
  w.ClassWithId(4, 1);
  w.Int32(-1);
  w.MemberReference(3);
  w.MessageEnd();
  const char expected[] =
      "00 01000000 ffffffff 01000000 00000000"
      "0c 02000000 01 4c"                            // BinaryLibrary 2 "L"
      "05 01000000 01 41 02000000 01 78 01 73"       // class 1 "A", members x, s
      "00 01 08 02000000"                            // Primitive, String; Int32; library 2
      "2a000000 06 03000000 02 6869"                 // x = 42, s = "hi" (string 3)
      "01 04000000 01000000 ffffffff 09 03000000"    // object 4 like 1: x = -1, s = ref 3
      "0b";
  EXPECT_EQ(ToHex(w.Bytes()), ToHex(Hex(expected)));
}

// Each byte of the length carries seven bits, lowest group first, and its high bit says that
// another byte follows. For 200 = 1 * 128 + 72 the bytes are 72 + 128 = c8, then 01. The cases sit
// on both sides of the step from one byte to two (127, 128) and at the first length that needs
// three (16384).
TEST(NrbfWriter, StringLengthsUseSevenBitGroups) {
  struct Case {
    std::size_t length;
    const char* prefix;
  };
  for (const Case& c : {Case{0, "00"}, Case{127, "7f"}, Case{128, "8001"}, Case{200, "c801"}, Case{16384, "808001"}}) {
    Writer w;
    w.String(std::string(c.length, 'x'));
    // The prefix is hex text, two digits a byte, so its length serves as it is for the substring
    // and is halved when the bytes are counted.
    EXPECT_EQ(ToHex(w.Bytes()).substr(0, std::strlen(c.prefix)), c.prefix) << c.length;
    EXPECT_EQ(w.Size(), c.length + std::strlen(c.prefix) / 2) << c.length;
  }
  Writer w;
  // The prefix counts UTF-8 bytes, not characters: the two accented and CJK characters take 2 and
  // 3 bytes, which with the 11 ASCII ones makes 16.
  w.String("Root \xc3\xa9\xe6\x97\xa5 title");
  EXPECT_EQ(w.Bytes()[0], 0x10);  // 16 bytes for 14 characters
  // c3 opens a two-byte sequence, but 28 is no continuation byte, so the writer refuses the text.
  EXPECT_THROW(w.String("\xc3\x28"), Vellum::ScriptError);
}

// One null has a record of its own without a count, a run of up to 255 fits a one-byte count, and
// a longer one takes a four-byte little-endian count: 298 = 0x12a gives 2a010000.
TEST(NrbfWriter, NullRunsPickTheShortestRecord) {
  struct Case {
    int count;
    const char* hex;
  };
  for (const Case& c : {Case{1, "0a"}, Case{2, "0d02"}, Case{255, "0dff"}, Case{298, "0e2a010000"}}) {
    Writer w;
    w.NullRun(c.count);
    EXPECT_EQ(ToHex(w.Bytes()), c.hex) << c.count;
  }
}

TEST(NrbfReader, ReadsTheObjectArray) {
  const auto bytes = Hex(kObjectArrayHex);
  const Document doc = Read(bytes);
  const Object& root = doc.Root();
  ASSERT_EQ(root.kind, ObjectKind::ObjectArray);
  const auto items = doc.Items(root);
  // Six records give seven items, because the reader expands the null run into one item for each
  // null.
  ASSERT_EQ(items.size(), 7u);
  EXPECT_TRUE(items[0].IsPrimitive(PrimitiveType::Boolean) && items[0].Boolean());
  // A string written in place is still an object with an id, so the item holds a reference that
  // must be followed to reach the text.
  ASSERT_TRUE(items[1].IsReference());
  EXPECT_EQ(doc.Text(doc.Deref(items[1])), "s");
  EXPECT_TRUE(items[2].IsPrimitive(PrimitiveType::Int32) && items[2].Int32() == 1);
  EXPECT_TRUE(items[3].IsPrimitive(PrimitiveType::Single) && items[3].Single() == 1.0f);
  EXPECT_TRUE(items[4].IsPrimitive(PrimitiveType::Double) && items[4].Double() == 1.0);
  EXPECT_TRUE(items[5].IsNull() && items[6].IsNull());
}

// One stream with every record kind: forward references, a cycle, class metadata reused, system
// classes, a BinaryLibrary in the middle of member values, every array record.
TEST(NrbfReader, ReadsEveryRecordKindAndResolvesForwardReferencesAndCycles) {
  // The values of object 1 come in the order of its seven members, with nested objects written in
  // place. Objects 4, 10, 11 and 12 exercise what a simple tree would not: reused metadata, a
  // library declared late, and arrays that no member refers to.
  Writer w;
  w.Header(1);
  w.Library(2, "Lib");
  ClassDef node{"Node",
                 {{"value", BinaryType::Primitive, PrimitiveType::Int64, {}, 0},
                  {"name", BinaryType::String, {}, {}, 0},
                  {"next", BinaryType::Class, {}, "Node", 2},
                  {"box", BinaryType::Object, {}, {}, 0},
                  {"words", BinaryType::StringArray, {}, {}, 0},
                  {"ints", BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0},
                  {"sys", BinaryType::SystemClass, {}, "System.Thing", 0}}};
  w.ClassWithMembersAndTypes(1, node, 2);
  w.Int64(-5);
  w.ObjectString(3, "first");
  w.MemberReference(4);  // forward
  w.Boxed(2.5);
  // The three items of this array are a reference to string 3, a null and a new string. They
  // belong to the array, so the next member of object 1 starts only after them.
  w.ArraySingleString(5, 3);
  w.MemberReference(3);
  w.ObjectNull();
  w.ObjectString(6, "\xed\x95\x9c");
  w.ArraySinglePrimitive(7, PrimitiveType::Int32, 2);
  w.Int32(7);
  w.Int32(-7);
  // This class has no members, so its record is complete at once and, as the value of the last
  // member, also completes object 1.
  w.SystemClassWithMembersAndTypes(8, ClassDef{"System.Thing", {}});
  // Object 4: a second Node pointing back at the first (a cycle).
  w.ClassWithId(4, 1);
  w.Int64(6);
  w.MemberReference(3);
  w.MemberReference(1);
  // The library record stands where the value of "box" is expected. It is not a value itself: the
  // Leaf object after it fills the member, and needs library 9 to be known by then.
  w.Library(9, "Other");
  w.ClassWithMembersAndTypes(10, ClassDef{"Leaf", {}}, 9);
  // The three members left are nulled one by one, since a run of nulls is accepted among array
  // items but not as member values.
  w.ObjectNull();
  w.ObjectNull();
  w.ObjectNull();
  // A 2 x 2 rectangular Int32 array and a single array of Node items.
  const std::int32_t lengths[] = {2, 2};
  w.BinaryArray(11, BinaryArrayType::Rectangular, lengths, {}, MemberDef{"", BinaryType::Primitive, PrimitiveType::Int32, {}, 0});
  // A rectangular array is written flat and needs as many items as the product of its lengths,
  // here 2 * 2 = 4.
  for (std::int32_t v : {1, 2, 3, 4}) w.Int32(v);
  const std::int32_t one[] = {3};
  w.BinaryArray(12, BinaryArrayType::Single, one, {}, MemberDef{"", BinaryType::Class, {}, "Node", 2});
  w.MemberReference(4);
  w.NullRun(2);
  w.MessageEnd();
  const auto bytes = w.Take();

  const Document doc = Read(bytes);
  const Object& first = doc.Root();
  ASSERT_EQ(first.kind, ObjectKind::Class);
  EXPECT_EQ(doc.ClassOf(first).name, "Node");
  EXPECT_EQ(doc.libraries.size(), 2u);
  const auto a = doc.Items(first);
  EXPECT_EQ(a[0].Int64(), -5);
  EXPECT_EQ(doc.Text(doc.Deref(a[1])), "first");
  const Object& second = doc.Deref(a[2]);
  EXPECT_EQ(second.id, 4);
  EXPECT_EQ(second.meta, first.meta);  // metadata reused
  const auto b = doc.Items(second);
  EXPECT_EQ(b[0].Int64(), 6);
  // Addresses are compared, not contents, so a reader that made a second string with the same text
  // would fail here.
  EXPECT_EQ(&doc.Deref(b[1]), &doc.Deref(a[1]));  // one string object
  EXPECT_EQ(&doc.Deref(b[2]), &first);            // the cycle
  EXPECT_EQ(doc.ClassOf(doc.Deref(b[3])).name, "Leaf");
  EXPECT_TRUE(a[3].IsPrimitive(PrimitiveType::Double) && a[3].Double() == 2.5);
  const auto words = doc.Items(doc.Deref(a[4]));
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(doc.Text(doc.Deref(words[0])), "first");
  EXPECT_TRUE(words[1].IsNull());
  EXPECT_EQ(doc.Text(doc.Deref(words[2])), "\xed\x95\x9c");
  const Object& ints = doc.Deref(a[5]);
  EXPECT_EQ(ints.itemType, PrimitiveType::Int32);
  EXPECT_EQ(doc.Items(ints)[1].Int32(), -7);
  EXPECT_TRUE(doc.ClassOf(doc.Deref(a[6])).system);
  // Nothing refers to objects 11 and 12, so they can be reached only by id.
  const Object* grid = doc.FindById(11);
  ASSERT_NE(grid, nullptr);
  // For an array, meta is an index into the document's arrays, while for a class object it leads
  // to the class metadata.
  EXPECT_EQ(doc.arrays[grid->meta].lengths, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(doc.Items(*grid)[3].Int32(), 4);
  const Object* nodes = doc.FindById(12);
  ASSERT_NE(nodes, nullptr);
  ASSERT_EQ(nodes->count, 3u);
  EXPECT_EQ(&doc.Deref(doc.Items(*nodes)[0]), &second);
  EXPECT_TRUE(doc.Items(*nodes)[2].IsNull());
}

// The root is found by the id in the header, not by position: string 3 comes first in the stream,
// but 7 is the root.
TEST(NrbfReader, RootMayBeAnyDefinedObject) {
  Writer w;
  w.Header(7);
  w.ObjectString(3, "a");
  w.ObjectString(7, "b");
  w.MessageEnd();
  const auto bytes = w.Take();
  const Document doc = Read(bytes);
  EXPECT_EQ(doc.Text(doc.Root()), "b");
}

TEST(NrbfReader, EveryTruncationFailsCleanly) {
  const auto bytes = Hex(kObjectArrayHex);
  // The stream has 61 bytes, so the prefixes run from 0 to 60 bytes. The longest lacks only the
  // end record, which shows that complete data without its end is refused as well.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::span<const std::uint8_t> part(bytes.data(), n);
    EXPECT_THROW(Read(part), FormatError) << "prefix of " << n << " bytes";
  }
}

// The message is the whole text, byte offset included, so a case also pins where the reader
// notices the fault.
struct BadStream {
  const char* name;
  const char* hex;
  const char* message;
};

const char kHead[] = "00 01000000 ffffffff 01000000 00000000 ";

class NrbfMalformed : public ::testing::TestWithParam<BadStream> {};

TEST_P(NrbfMalformed, FailsWithItsMessage) {
  const BadStream& c = GetParam();
  const auto bytes = Hex(c.hex);
  // If nothing is raised, ErrorOf records a failure and returns an empty text, which then differs
  // from the expected message too.
  const std::string message = ErrorOf([&] { Read(bytes); });
  EXPECT_EQ(message, c.message);
}

// A macro, because only literals join at compile time with the text beside them; kHead serves
// where the text is built at run time. The header takes 1 + 4 * 4 = 17 bytes, so the first record
// of a case stands at offset 17. In DuplicateId the first string record takes 6 bytes, which puts
// the second at 23.
#define H "00 01000000 ffffffff 01000000 00000000 "
// The cases with huge counts expect a refusal based on the bytes left, before the items are read:
// in AbsurdArray the length at offset 22 claims 2147483647 items with one byte remaining. In
// HugeRectangle each length is moderate, but their product, 65535 * 65535, exceeds the int32
// range. Each name becomes part of a test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, NrbfMalformed,
    ::testing::Values(
        BadStream{"Empty", "", "Truncated stream: 1 more bytes needed at byte offset 0!"},
        BadStream{"HeaderByte", "01 01000000 ffffffff 01000000 00000000 0b",
                  "The stream does not start with a SerializedStreamHeader at byte offset 0!"},
        BadStream{"MajorVersion", "00 01000000 ffffffff 02000000 00000000 0b",
                  "Unsupported major version 2 at byte offset 9!"},
        BadStream{"RootUndefined", "00 05000000 ffffffff 01000000 00000000 06 01000000 00 0b",
                  "The root object 5 is not defined at byte offset 1!"},
        BadStream{"NoMessageEnd", H "06 01000000 00", "The stream ends without a MessageEnd record at byte offset 23!"},
        BadStream{"AfterMessageEnd", H "06 01000000 00 0b 00", "Bytes follow the MessageEnd record at byte offset 24!"},
        BadStream{"UnknownRecord", H "13", "Unknown record type 0x13 cannot stand at the top level at byte offset 17!"},
        BadStream{"NullRunAtTopLevel", H "0d 02 0b", "ObjectNullMultiple256 (0x0d) cannot stand at the top level at byte offset 17!"},
        BadStream{"UntypedClass", H "03 01000000", "ClassWithMembers (0x03) records without member types are not supported at byte offset 17!"},
        BadStream{"DuplicateId", H "06 01000000 00 06 01000000 00 0b", "Duplicate object id 1 at byte offset 23!"},
        BadStream{"IdZero", H "06 00000000 00 0b", "Object id 0 is not allowed at byte offset 17!"},
        BadStream{"Dangling", H "10 01000000 01000000 09 05000000 0b",
                  "A reference to the undefined object 5 at byte offset 26!"},
        BadStream{"NegativeReference", H "10 01000000 01000000 09 ffffffff 0b",
                  "A reference to the invalid id -1 at byte offset 26!"},
        BadStream{"BooleanTwo", H "10 01000000 01000000 08 01 02 0b", "A Boolean value of 2 at byte offset 28!"},
        BadStream{"PrimitiveFour", H "10 01000000 01000000 08 04 00 0b", "Invalid primitive type 4 at byte offset 27!"},
        BadStream{"PrimitiveString", H "10 01000000 01000000 08 12 00 0b", "Invalid primitive type 18 at byte offset 27!"},
        BadStream{"LengthSixBytes", H "06 01000000 ff ff ff ff ff 01",
                  "A string length prefix is longer than 5 bytes or exceeds 2^31-1 at byte offset 22!"},
        BadStream{"LengthTooLarge", H "06 01000000 ff ff ff ff 08",
                  "A string length prefix is longer than 5 bytes or exceeds 2^31-1 at byte offset 22!"},
        BadStream{"StringPastEnd", H "06 01000000 10 41",
                  "A string of 16 bytes runs past the end of the stream at byte offset 22!"},
        BadStream{"InvalidUtf8", H "06 01000000 02 c3 28 0b", "A string is not valid UTF-8 at byte offset 23!"},
        BadStream{"Overlong", H "06 01000000 02 c0 80 0b", "A string is not valid UTF-8 at byte offset 23!"},
        BadStream{"AbsurdArray", H "10 01000000 ffffff7f 0b",
                  "The array length 2147483647 cannot fit in the 1 bytes left at byte offset 22!"},
        BadStream{"NegativeArray", H "10 01000000 feffffff 0b", "Negative array length -2 at byte offset 22!"},
        BadStream{"AbsurdPrimitiveArray", H "0f 01000000 00000001 08 00 0b",
                  "An array of 16777216 Int32 items cannot fit in the 2 bytes left at byte offset 22!"},
        BadStream{"NullRunPastEnd", H "10 01000000 02000000 0d 03 0b",
                  "A run of 3 nulls runs past the end of the array at byte offset 26!"},
        BadStream{"NullRunZero", H "10 01000000 02000000 0d 00 0b", "A run of nulls has an invalid count at byte offset 26!"},
        BadStream{"UndefinedLibrary", H "05 01000000 01 41 00000000 09000000 0b", "Undefined library id 9 at byte offset 28!"},
        BadStream{"DuplicateLibrary", H "0c 02000000 01 41 0c 02000000 01 42 0b", "Duplicate library id 2 at byte offset 24!"},
        BadStream{"UndefinedMetadata", H "01 02000000 07000000 0b", "Metadata id 7 names no class record at byte offset 22!"},
        BadStream{"MetadataOfAString", H "06 01000000 00 01 02000000 01000000 0b",
                  "Metadata id 1 names no class record at byte offset 28!"},
        BadStream{"WrongValueForString",
                  H "0c 02000000 01 4c 05 01000000 01 41 01000000 01 73 01 02000000 08 08 01000000 0b",
                  "MemberPrimitiveTyped (0x08) cannot be the value of a String member at byte offset 42!"},
        BadStream{"NullRunAsMember",
                  H "0c 02000000 01 4c 05 01000000 01 41 01000000 01 73 02 02000000 0d 02 0b",
                  "ObjectNullMultiple256 (0x0d) cannot be the value of a Object member at byte offset 42!"},
        BadStream{"AbsurdMemberCount", H "05 01000000 01 41 ffffff7f",
                  "The member count 2147483647 cannot fit in the 0 bytes left at byte offset 24!"},
        BadStream{"InvalidMemberType", H "0c 02000000 01 4c 05 01000000 01 41 01000000 01 73 09",
                  "Invalid member type 9 at byte offset 37!"},
        BadStream{"ArrayShape", H "07 01000000 06 01000000", "Invalid array shape 6 at byte offset 22!"},
        BadStream{"ArrayRank", H "07 01000000 02 00000000", "Invalid array rank 0 at byte offset 23!"},
        BadStream{"HugeRectangle", H "07 01000000 02 02000000 ffff0000 ffff0000 00 08 0b",
                  "An array of 65535 or more items cannot fit in the 7 bytes left at byte offset 27!"},
        BadStream{"BadChar", H "10 01000000 01000000 08 03 ff 0b",
                  "A Char value is not a valid UTF-8 character of 1 to 3 bytes at byte offset 28!"},
        BadStream{"BadDateTime", H "10 01000000 01000000 08 0d 00000000000000c0 0b", "An invalid DateTime value at byte offset 28!"},
        BadStream{"BadDecimal", H "10 01000000 01000000 08 05 02 312c 0b", "A Decimal value is not a decimal number at byte offset 28!"},
        BadStream{"LibraryBeforeString", H "10 01000000 01000000 0c 02000000 01 4c 06 03000000 00 0b",
                  "BinaryObjectString (0x06) follows a BinaryLibrary inside a value at byte offset 33!"}),
    [](const ::testing::TestParamInfo<BadStream>& info) { return std::string(info.param.name); });
#undef H

TEST(NrbfReader, DeepInlineNestingFails) {
  // 100 arrays, each the single item of the one before it.
  std::string hex = kHead;
  // The ids 1 to 100 are at most 0x64, so two hex digits fill the low byte of the little-endian id
  // and the other three bytes stay zero.
  for (int i = 1; i <= 100; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "10 %02x000000 01000000 ", i);
    hex += buf;
  }
  // The null is the item of the innermost array. With it the stream is well formed, so the depth
  // is the only reason left to refuse it.
  hex += "0a 0b";
  const auto bytes = Hex(hex);
  EXPECT_NE(ErrorOf([&] { Read(bytes); }).find("Records are nested too deeply"), std::string::npos);
}

TEST(NrbfReader, NullRunsAreBoundedByTheStreamSize) {
  // Each array's length fits the bytes left (a long string follows), but their nulls together
  // would need many times the stream's size.
  Writer w;
  w.Header(1);
  w.ArraySingleObject(1, 10);
  for (int i = 0; i < 10; ++i) {
    // A run of 50000 nulls takes 5 bytes, so the ten inner arrays add only 140 bytes to the stream
    // but ask for 500000 items. The stream has about 60000 bytes in all.
    w.ArraySingleObject(2 + i, 50000);
    w.NullRun(50000);
  }
  // No item refers to this string. Its bytes make each length of 50000 pass the check against the
  // bytes left, so that only the limit on the total can fail.
  w.ObjectString(20, std::string(60000, 'x'));
  w.MessageEnd();
  const auto bytes = w.Take();
  EXPECT_NE(ErrorOf([&] { Read(bytes); }).find("Too many null items for the size of the stream"), std::string::npos);
}

}  // namespace
