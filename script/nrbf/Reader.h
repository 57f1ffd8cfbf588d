#pragma once
// A strict MS-NRBF reader: turns a whole stream into an in-memory graph of records, objects by
// id, class metadata and values, with every reference resolved after the stream was read
// (forward references and cycles allowed). Any malformed, truncated or oversized input raises
// FormatError naming what is wrong and the byte offset; nothing is read out of bounds, nesting
// is bounded and every count is checked against the bytes left before anything is allocated.
//
// The document keeps views into the input bytes (strings, names): the bytes must outlive it.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/nrbf/Records.h"

namespace Vellum::Nrbf {

enum class ValueKind : std::uint8_t { Null, Primitive, Reference };

/// One member value or array item.
struct Value {
  ValueKind kind = ValueKind::Null;
  /// For Primitive values.
  PrimitiveType type = PrimitiveType::None;
  /// Byte offset of the value in the stream.
  std::uint32_t offset = 0;
  /// Primitive: the value's bits (little-endian order, zero-extended); Char: the code point;
  /// Decimal: text offset (high half) and length (low half). Reference: the id (low half) and,
  /// once resolved, the index of the object (high half).
  std::uint64_t bits = 0;

  bool IsNull() const noexcept { return kind == ValueKind::Null; }
  bool IsReference() const noexcept { return kind == ValueKind::Reference; }
  bool IsPrimitive(PrimitiveType t) const noexcept { return kind == ValueKind::Primitive && type == t; }

  bool Boolean() const noexcept { return bits != 0; }
  std::int32_t Int32() const noexcept { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  std::uint32_t UInt32() const noexcept { return static_cast<std::uint32_t>(bits); }
  std::int64_t Int64() const noexcept { return static_cast<std::int64_t>(bits); }
  float Single() const noexcept;
  double Double() const noexcept;

  std::int32_t RefId() const noexcept { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  /// Index of the referenced object in Document::objects.
  std::uint32_t Target() const noexcept { return static_cast<std::uint32_t>(bits >> 32); }
};

enum class ObjectKind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray, StringArray, BinaryArray };

/// Any record that carries an object id.
struct Object {
  ObjectKind kind = ObjectKind::Class;
  /// Item type of a PrimitiveArray.
  PrimitiveType itemType = PrimitiveType::None;
  std::int32_t id = 0;
  /// Class: index in Document::classes; BinaryArray: index in Document::arrays.
  std::uint32_t meta = 0;
  /// Class and arrays: first value index and count. String: text offset and byte length.
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  /// Byte offset of the record.
  std::uint32_t offset = 0;
};

struct MemberMeta {
  std::string_view name;
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
  std::string_view className;
  std::int32_t libraryId = 0;
};

/// Metadata carried by a class record (shared by the ClassWithId records that refer to it).
struct ClassMeta {
  std::string_view name;
  /// 0 for a system class.
  std::int32_t libraryId = 0;
  bool system = false;
  std::uint32_t firstMember = 0;
  std::uint32_t memberCount = 0;
  /// Object id of the record that carried the metadata, and its offset.
  std::int32_t objectId = 0;
  std::uint32_t offset = 0;
};

struct ArrayMeta {
  BinaryArrayType kind = BinaryArrayType::Single;
  std::vector<std::int32_t> lengths;
  std::vector<std::int32_t> lowerBounds;
  MemberMeta itemType;
};

struct Library {
  std::int32_t id = 0;
  std::string_view name;
};

/// Object ids to object indices: a flat table for small positive ids, a hash map for the rest.
class IdIndex {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  void SetDenseLimit(std::size_t limit) { limit_ = limit; }
  /// False when the id is already present.
  bool Insert(std::int32_t id, std::uint32_t index);
  std::uint32_t Find(std::int32_t id) const noexcept;

 private:
  std::size_t limit_ = 0;
  std::vector<std::uint32_t> dense_;
  std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

inline bool IdIndex::Insert(std::int32_t id, std::uint32_t index) {
  if (id > 0 && static_cast<std::size_t>(id) < limit_) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= dense_.size()) dense_.resize(std::min(limit_, std::max(i + 1, dense_.size() * 2)), kNone);
    if (dense_[i] != kNone) return false;
    dense_[i] = index;
    return true;
  }
  return sparse_.emplace(id, index).second;
}

inline std::uint32_t IdIndex::Find(std::int32_t id) const noexcept {
  if (id > 0 && static_cast<std::size_t>(id) < limit_) {
    const auto i = static_cast<std::size_t>(id);
    return i < dense_.size() ? dense_[i] : kNone;
  }
  auto it = sparse_.find(id);
  return it == sparse_.end() ? kNone : it->second;
}

struct Document {
  std::span<const std::uint8_t> bytes;
  std::int32_t rootId = 0;
  std::int32_t headerId = 0;
  std::int32_t majorVersion = 0;
  std::int32_t minorVersion = 0;
  /// Index of the root object.
  std::uint32_t root = 0;

  std::vector<Library> libraries;
  std::vector<ClassMeta> classes;
  std::vector<MemberMeta> members;
  std::vector<ArrayMeta> arrays;
  std::vector<Object> objects;
  std::vector<Value> values;
  IdIndex ids;

  const Object& Root() const { return objects[root]; }
  /// Member values of a class object, items of an array object.
  std::span<const Value> Items(const Object& o) const { return {values.data() + o.first, o.count}; }
  const ClassMeta& ClassOf(const Object& o) const { return classes[o.meta]; }
  std::span<const MemberMeta> Members(const ClassMeta& c) const {
    return {members.data() + c.firstMember, c.memberCount};
  }
  /// The text of a String object.
  std::string_view Text(const Object& s) const {
    return {reinterpret_cast<const char*>(bytes.data()) + s.first, s.count};
  }
  /// The text of a Decimal value.
  std::string_view DecimalText(const Value& v) const {
    return {reinterpret_cast<const char*>(bytes.data()) + (v.bits >> 32), static_cast<std::size_t>(v.bits & 0xFFFFFFFFu)};
  }
  /// The object a reference value points to.
  const Object& Deref(const Value& v) const { return objects[v.Target()]; }
  /// The object with this id, or null.
  const Object* FindById(std::int32_t id) const {
    const std::uint32_t i = ids.Find(id);
    return i == IdIndex::kNone ? nullptr : &objects[i];
  }
};

/// Limits of the reader.
inline constexpr int kMaxInlineDepth = 64;
inline constexpr std::int32_t kMaxRank = 32;
inline constexpr std::size_t kMaxStreamSize = 0x7FFFFFF0u;

/// Reads a whole stream: header, records, MessageEnd, nothing after it.
Document Read(std::span<const std::uint8_t> bytes);

}  // namespace Vellum::Nrbf
