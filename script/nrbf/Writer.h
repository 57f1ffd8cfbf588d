#pragma once
// A record-level MS-NRBF writer: each call appends one record (or one raw value) to a growing
// byte buffer. The caller decides the layout: which records come in which order, which ids they
// carry, and that every class record is followed by its member values.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/nrbf/Records.h"

namespace Vellum::Nrbf {

/// Declared type of one member (or of the items of a BinaryArray).
struct MemberDef {
  std::string name;
  BinaryType type = BinaryType::Object;
  /// For Primitive and PrimitiveArray.
  PrimitiveType primitive = PrimitiveType::None;
  /// For SystemClass and Class.
  std::string className;
  /// For Class.
  std::int32_t libraryId = 0;
};

/// Name and member list of a class record.
struct ClassDef {
  std::string name;
  std::vector<MemberDef> members;
};

class Writer {
 public:
  Writer() = default;

  /// `00 | RootId | HeaderId | 1 | 0`.
  void Header(std::int32_t rootId, std::int32_t headerId = -1, std::int32_t major = 1, std::int32_t minor = 0);
  void Library(std::int32_t libraryId, std::string_view name);
  /// The record only; the member values must follow.
  void ClassWithMembersAndTypes(std::int32_t objectId, const ClassDef& def, std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t objectId, const ClassDef& def);
  /// A further object of the class described by the record of `metadataId`; values follow.
  void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
  void ObjectString(std::int32_t objectId, std::string_view text);
  void MemberReference(std::int32_t idRef);
  void ObjectNull();
  /// `count` nulls as array items: 0A for one, 0D for up to 255, 0E beyond.
  void NullRun(std::int32_t count);
  /// Array records; `length` items must follow (records, or raw values for the primitive one).
  void ArraySingleObject(std::int32_t objectId, std::int32_t length);
  void ArraySingleString(std::int32_t objectId, std::int32_t length);
  void ArraySinglePrimitive(std::int32_t objectId, PrimitiveType type, std::int32_t length);
  /// A BinaryArray of any shape; `lowerBounds` is written only for the Offset kinds.
  void BinaryArray(std::int32_t objectId, BinaryArrayType kind, std::span<const std::int32_t> lengths,
                   std::span<const std::int32_t> lowerBounds, const MemberDef& itemType);
  void MessageEnd();

  // Raw primitive values (member values of Primitive members, primitive array items).
  void Boolean(bool v) { Byte(v ? 1 : 0); }
  void Byte(std::uint8_t v) { out_.push_back(v); }
  void Int16(std::int16_t v) { Le(static_cast<std::uint16_t>(v), 2); }
  void Int32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
  void UInt32(std::uint32_t v) { Le(v, 4); }
  void Int64(std::int64_t v) { Le(static_cast<std::uint64_t>(v), 8); }
  void UInt64(std::uint64_t v) { Le(v, 8); }
  void Single(float v);
  void Double(double v);
  /// A length-prefixed UTF-8 string (7-bit groups, lowest first); invalid UTF-8 fails.
  void String(std::string_view text);

  // Boxed primitives (MemberPrimitiveTyped).
  void Boxed(bool v);
  void Boxed(std::int32_t v);
  void Boxed(std::uint32_t v);
  void Boxed(float v);
  void Boxed(double v);

  /// Appends bytes as they are (for hand-made streams).
  void Raw(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

  std::size_t Size() const noexcept { return out_.size(); }
  const std::vector<std::uint8_t>& Bytes() const noexcept { return out_; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }
  void Reserve(std::size_t n) { out_.reserve(n); }
  /// Drops the bytes made so far, keeping the buffer for what follows.
  void Clear() noexcept { out_.clear(); }

 private:
  void Record(RecordType t) { out_.push_back(static_cast<std::uint8_t>(t)); }
  // Appended as one piece: a push for every byte costs a check of the room left for each.
  void Le(std::uint64_t v, int bytes) {
    std::uint8_t b[8];
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    out_.insert(out_.end(), b, b + bytes);
  }
  void ClassInfo(std::int32_t objectId, const ClassDef& def);
  void MemberTypeInfo(const std::vector<MemberDef>& members);
  void AdditionalInfo(const MemberDef& m);

  std::vector<std::uint8_t> out_;
};

}  // namespace Vellum::Nrbf
