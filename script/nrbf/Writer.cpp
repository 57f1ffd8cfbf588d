#include "script/nrbf/Writer.h"

#include <limits>

#include "script/BitCast.h"

namespace Vellum::Nrbf {

void Writer::Header(std::int32_t rootId, std::int32_t headerId, std::int32_t major, std::int32_t minor) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(headerId);
  Int32(major);
  Int32(minor);
}

void Writer::Library(std::int32_t libraryId, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(libraryId);
  String(name);
}

// The member names fix the order in which the values must follow, for this object and for those
// that reuse its class by id.
void Writer::ClassInfo(std::int32_t objectId, const ClassDef& def) {
  Int32(objectId);
  String(def.name);
  Int32(static_cast<std::int32_t>(def.members.size()));
  for (const MemberDef& m : def.members) String(m.name);
}

// Must stay in step with the type byte written before: a reader uses that byte to decide how much
// extra data to expect. Types in the default case have none.
void Writer::AdditionalInfo(const MemberDef& m) {
  switch (m.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(m.primitive));
      break;
    case BinaryType::SystemClass:
      String(m.className);
      break;
    case BinaryType::Class:
      String(m.className);
      Int32(m.libraryId);
      break;
    default:
      break;
  }
}

// Two passes, because the format wants all type bytes together before any extra data. For a string
// member and an Int32 member that is type, type, then the one primitive type byte.
void Writer::MemberTypeInfo(const std::vector<MemberDef>& members) {
  for (const MemberDef& m : members) Byte(static_cast<std::uint8_t>(m.type));
  for (const MemberDef& m : members) AdditionalInfo(m);
}

void Writer::ClassWithMembersAndTypes(std::int32_t objectId, const ClassDef& def, std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  ClassInfo(objectId, def);
  MemberTypeInfo(def.members);
  Int32(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(std::int32_t objectId, const ClassDef& def) {
  Record(RecordType::SystemClassWithMembersAndTypes);
  ClassInfo(objectId, def);
  MemberTypeInfo(def.members);
}

// metadataId is the id of an earlier object written with its full class record, not the id of a
// library.
void Writer::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  Int32(objectId);
  Int32(metadataId);
}

void Writer::ObjectString(std::int32_t objectId, std::string_view text) {
  Record(RecordType::BinaryObjectString);
  Int32(objectId);
  String(text);
}

void Writer::MemberReference(std::int32_t idRef) {
  Record(RecordType::MemberReference);
  Int32(idRef);
}

void Writer::ObjectNull() { Record(RecordType::ObjectNull); }

// Picks the shortest form: 0 writes nothing, 1 a plain null, 2 to 255 a run with a one-byte count,
// and 256 or more a run with a four-byte count.
void Writer::NullRun(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    ObjectNull();
  } else if (count <= 255) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
  }
}

void Writer::ArraySingleObject(std::int32_t objectId, std::int32_t length) {
  Record(RecordType::ArraySingleObject);
  Int32(objectId);
  Int32(length);
}

void Writer::ArraySingleString(std::int32_t objectId, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(objectId);
  Int32(length);
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, PrimitiveType type, std::int32_t length) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(objectId);
  Int32(length);
  Byte(static_cast<std::uint8_t>(type));
}

void Writer::BinaryArray(std::int32_t objectId, BinaryArrayType kind, std::span<const std::int32_t> lengths,
                         std::span<const std::int32_t> lowerBounds, const MemberDef& itemType) {
  Record(RecordType::BinaryArray);
  Int32(objectId);
  Byte(static_cast<std::uint8_t>(kind));
  Int32(static_cast<std::int32_t>(lengths.size()));
  for (std::int32_t n : lengths) Int32(n);
  const bool offsets = kind == BinaryArrayType::SingleOffset || kind == BinaryArrayType::JaggedOffset ||
                       kind == BinaryArrayType::RectangularOffset;
  // Lower bounds are written only for the offset kinds and ignored otherwise. The span then needs
  // one bound per dimension, as the stream holds no count for them.
  if (offsets)
    for (std::int32_t b : lowerBounds) Int32(b);
  Byte(static_cast<std::uint8_t>(itemType.type));
  AdditionalInfo(itemType);
}

void Writer::MessageEnd() { Record(RecordType::MessageEnd); }

void Writer::Single(float v) { Le(BitCast<std::uint32_t>(v), 4); }

void Writer::Double(double v) { Le(BitCast<std::uint64_t>(v), 8); }

void Writer::String(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw ScriptError("A string is too long to be written!");
  if (!IsValidUtf8(text)) throw ScriptError("A string to be written is not valid UTF-8!");
  std::uint32_t n = static_cast<std::uint32_t>(text.size());
  // The length in bytes goes out 7 bits at a time, lowest first, with the top bit set while more
  // follow. 300 gives 0xAC, 0x02. Testing at the end makes an empty string write its single 0
  // byte.
  do {
    std::uint8_t b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    out_.push_back(b);
  } while (n);
  out_.insert(out_.end(), text.begin(), text.end());
}

// A boxed value names its own type, so it can stand where a member or item may hold different
// types. The overloads select that type from the C++ argument.
void Writer::Boxed(bool v) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
  Boolean(v);
}

void Writer::Boxed(std::int32_t v) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  Int32(v);
}

void Writer::Boxed(std::uint32_t v) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(PrimitiveType::UInt32));
  UInt32(v);
}

void Writer::Boxed(float v) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(PrimitiveType::Single));
  Single(v);
}

void Writer::Boxed(double v) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(PrimitiveType::Double));
  Double(v);
}

}  // namespace Vellum::Nrbf
