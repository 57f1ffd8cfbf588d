#pragma once
// The vocabulary of MS-NRBF streams: record types, member types, primitive types, and the error
// every malformed stream raises. The writer and the reader of this folder share it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/Errors.h"

namespace Vellum::Nrbf {

/// First byte of every record.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0x00,
  ClassWithId = 0x01,
  SystemClassWithMembers = 0x02,
  ClassWithMembers = 0x03,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberPrimitiveTyped = 0x08,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,
  ObjectNullMultiple256 = 0x0D,
  ObjectNullMultiple = 0x0E,
  ArraySinglePrimitive = 0x0F,
  ArraySingleObject = 0x10,
  ArraySingleString = 0x11,
};

/// Declared type of a class member or of the items of a BinaryArray.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// Shape of a BinaryArray.
enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

/// True for the primitive types a value may have (Null and String are not among them).
constexpr bool IsValuePrimitive(std::uint8_t t) noexcept { return t >= 1 && t <= 16 && t != 4; }

/// Size in bytes of a fixed-size primitive value; 0 for Char and Decimal, whose size varies.
constexpr std::size_t FixedSize(PrimitiveType t) noexcept {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text) noexcept;

/// Readable names, used in messages.
std::string_view Name(RecordType t) noexcept;
std::string_view Name(BinaryType t) noexcept;
std::string_view Name(PrimitiveType t) noexcept;

/// A stream that is not a well-formed stream of the expected objects. The message names what is
/// wrong and the byte offset where it was found.
class FormatError : public ScriptError {
 public:
  FormatError(std::string_view what, std::size_t offset);
  std::size_t Offset() const noexcept { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace Vellum::Nrbf
