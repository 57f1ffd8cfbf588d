/*
 * Parses a binary object stream in a single forward pass and fills flat tables of objects, class
 * metadata and values that refer to each other by index. The top-level loop hands each record to a
 * reader, which registers the object, reserves its block of value slots and fills them, recursing
 * when a value holds another record inline. Those readers share one cursor and one growing
 * document, so they keep indices across nested reads rather than references. References hold just
 * an id until the end marker, when a final pass adds the target indices. A failure throws with a
 * byte offset and ends the parse.
 */
#include "script/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "script/BitCast.h"
#include "script/Format.h"

namespace Vellum::Nrbf {

// The low 32 bits hold the float's bit pattern, so this reinterprets them and does not convert a
// number.
float Value::Single() const noexcept { return BitCast<float>(static_cast<std::uint32_t>(bits)); }

double Value::Double() const noexcept { return BitCast<double>(bits); }

namespace {

// Largest tick count ReadRaw accepts in the low 62 bits of a DateTime; the bound itself is valid.
constexpr std::int64_t kMaxDateTimeTicks = 3155378975999999999;

// The high nibble comes first, so 0x1F gives "0x1f".
std::string Hex(std::uint8_t b) {
  static constexpr char digits[] = "0123456789abcdef";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// Bytes above 0x11 are not cast to RecordType; they are reported by number alone.
std::string RecordName(std::uint8_t b) {
  if (b <= 0x11) return std::string(Name(static_cast<RecordType>(b))) + " (" + Hex(b) + ")";
  return "Unknown record type " + Hex(b);
}

bool IsArrayRecord(std::uint8_t r) {
  return r == 0x07 || r == 0x0F || r == 0x10 || r == 0x11;
}

bool IsClassRecord(std::uint8_t r) { return r == 0x01 || r == 0x04 || r == 0x05; }

// What reading one value needs of its declared type.
struct ValueType {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
};

// Serves one Run over one input. It writes straight into the caller's document, so after an
// exception that document is only partly filled.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, Document& doc) : p_(bytes.data()), size_(bytes.size()), doc_(doc) {}

  void Run() {
    // Must come first: offsets, indices and counts are stored in 32 bits, and this limit is what
    // lets the later narrowing casts keep their values.
    if (size_ > kMaxStreamSize) Fail("The stream is too large", 0);
    doc_.bytes = {p_, size_};
    // Ids from 1 up to this limit use the flat table and the others the hash map, so one huge id
    // cannot force a huge table. For 1000 bytes of input, ids 1 to 1015 are flat.
    doc_.ids.SetDenseLimit(size_ + 16);
    // Run records for nulls cost a few bytes but can claim many items, so all runs in the stream
    // together may claim at most one item per input byte.
    nullBudget_ = size_;
    // Every object takes at least 5 bytes and every value at least one: reserving a share of
    // the size up front spares most of the regrowth of these tables.
    doc_.objects.reserve(size_ / 24 + 16);
    doc_.values.reserve(size_ / 6 + 16);
    ReadHeader();
    for (;;) {
      const std::size_t at = pos_;
      // Tested before U8 so that a missing end marker gets its own message instead of a general
      // truncation error.
      if (at == size_) Fail("The stream ends without a MessageEnd record", at);
      const std::uint8_t r = U8();
      RejectUntyped(r, at);
      if (r == 0x0B) break;
      if (r == 0x0C) {
        ReadLibrary(at);
      } else if (IsClassRecord(r) || IsArrayRecord(r) || r == 0x06) {
        // The returned index can be dropped, since the object is already registered in the id
        // table, where the root lookup and the reference pass find it.
        ReadObject(r, at, 0);
      } else {
        Fail(RecordName(r) + " cannot stand at the top level", at);
      }
    }
    if (pos_ != size_) Fail("Bytes follow the MessageEnd record", pos_);
    // Has to wait for the end marker, because a reference may name an object that is defined later
    // in the stream.
    ResolveReferences();
    const std::uint32_t root = doc_.ids.Find(doc_.rootId);
    // Offset 1 is where the root id sits, just after the header's record byte.
    if (root == IdIndex::kNone) Fail(Format("The root object {0} is not defined", doc_.rootId), 1);
    doc_.root = root;
  }

 private:
  // ---- bytes ----
  [[noreturn]] void Fail(std::string_view what, std::size_t at) const { throw FormatError(what, at); }

  // Relies on pos_ never exceeding size_. Comparing n with the difference, rather than pos_ + n
  // with size_, cannot overflow.
  void Need(std::size_t n) const {
    if (size_ - pos_ < n) Fail(Format("Truncated stream: {0} more bytes needed", n - (size_ - pos_)), pos_);
  }
  std::size_t Left() const noexcept { return size_ - pos_; }
  std::uint8_t U8() {
    Need(1);
    return p_[pos_++];
  }
  // Reads n bytes as a little-endian number, zero-extended to 64 bits. n must be 1, 2, 4 or 8,
  // because on little-endian hosts other sizes fall into the 8-byte copy, beyond what Need has
  // checked.
  std::uint64_t Le(int n) {
    Need(static_cast<std::size_t>(n));
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Fixed sizes, so each copy is a single load.
      switch (n) {
        case 1: v = p_[pos_]; break;
        case 2: { std::uint16_t x; std::memcpy(&x, p_ + pos_, 2); v = x; break; }
        case 4: { std::uint32_t x; std::memcpy(&x, p_ + pos_, 4); v = x; break; }
        default: std::memcpy(&v, p_ + pos_, 8); break;
      }
    } else {
      for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p_[pos_ + i]) << (8 * i);
    }
    pos_ += static_cast<std::size_t>(n);
    return v;
  }
  // Assembles the value unsigned and casts at the end, so a set top bit yields a negative number
  // without shifting into a sign bit.
  std::int32_t I32() {
    Need(4);
    std::uint32_t v;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, p_ + pos_, 4);
    } else {
      v = static_cast<std::uint32_t>(p_[pos_]) | static_cast<std::uint32_t>(p_[pos_ + 1]) << 8 |
          static_cast<std::uint32_t>(p_[pos_ + 2]) << 16 | static_cast<std::uint32_t>(p_[pos_ + 3]) << 24;
    }
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }

  /// A length-prefixed UTF-8 string, returned as (offset, length) into the input.
  std::pair<std::uint32_t, std::uint32_t> Lps() {
    const std::size_t at = pos_;
    std::uint32_t n = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t b = U8();
      // The fifth byte may hold three bits only: no sixth byte, no length past 2^31-1.
      if (i == 4 && b > 0x07) Fail("A string length prefix is longer than 5 bytes or exceeds 2^31-1", at);
      // Seven bits per byte, lowest group first, with the top bit meaning that more follow. The
      // bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300.
      n |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    // Checked before the view is formed, so the validation below stays inside the input.
    if (n > Left()) Fail(Format("A string of {0} bytes runs past the end of the stream", n), at);
    const std::string_view text(reinterpret_cast<const char*>(p_) + pos_, n);
    if (!IsValidUtf8(text)) Fail("A string is not valid UTF-8", pos_);
    const auto off = static_cast<std::uint32_t>(pos_);
    pos_ += n;
    return {off, n};
  }
  std::string_view LpsView() {
    auto [off, n] = Lps();
    return {reinterpret_cast<const char*>(p_) + off, n};
  }
  /// A count field that must be non-negative and fit in the bytes left, each item taking at
  /// least `minItemBytes`.
  std::uint32_t Count(std::string_view what, std::size_t minItemBytes) {
    const std::size_t at = pos_;
    const std::int32_t n = I32();
    if (n < 0) Fail(Format("Negative {0} {1}", what, n), at);
    // The product is taken in 64 bits, so a large count cannot wrap round and pass.
    if (static_cast<std::uint64_t>(n) * minItemBytes > Left())
      Fail(Format("The {0} {1} cannot fit in the {2} bytes left", what, n, Left()), at);
    return static_cast<std::uint32_t>(n);
  }

  // Gives these two record types their own message, both at the top level and inside values,
  // before the general checks would refuse them.
  void RejectUntyped(std::uint8_t r, std::size_t at) const {
    if (r == 0x02 || r == 0x03) Fail(RecordName(r) + " records without member types are not supported", at);
  }

  // ---- header, libraries, ids ----
  void ReadHeader() {
    const std::uint8_t r = U8();
    if (r != 0x00) Fail("The stream does not start with a SerializedStreamHeader", 0);
    doc_.rootId = I32();
    doc_.headerId = I32();
    const std::size_t at = pos_;
    doc_.majorVersion = I32();
    doc_.minorVersion = I32();
    if (doc_.majorVersion != 1) Fail(Format("Unsupported major version {0}", doc_.majorVersion), at);
    // Later lookups rely on a positive root id; the reported offset 1 is that field's position.
    if (doc_.rootId <= 0) Fail(Format("Invalid root id {0}", doc_.rootId), 1);
  }

  void ReadLibrary(std::size_t at) {
    const std::int32_t id = I32();
    const std::string_view name = LpsView();
    // The map stores the index the library is about to get, so this must run before the push_back.
    // Library ids have a table of their own and may equal object ids.
    if (!libraries_.emplace(id, static_cast<std::uint32_t>(doc_.libraries.size())).second)
      Fail(Format("Duplicate library id {0}", id), at);
    doc_.libraries.push_back({id, name});
  }

  void CheckLibrary(std::int32_t id, std::size_t at) const {
    if (!libraries_.count(id)) Fail(Format("Undefined library id {0}", id), at);
  }

  // Registers the id and appends a blank object, returning its index. Callers keep the index
  // because a nested read can append more objects and move the table. Zero is refused, while
  // negative ids are accepted and land in the hash map.
  std::uint32_t NewObject(ObjectKind kind, std::int32_t id, std::size_t at) {
    if (id == 0) Fail("Object id 0 is not allowed", at);
    const auto index = static_cast<std::uint32_t>(doc_.objects.size());
    if (!doc_.ids.Insert(id, index)) Fail(Format("Duplicate object id {0}", id), at);
    Object& o = doc_.objects.emplace_back();
    o.kind = kind;
    o.id = id;
    o.offset = static_cast<std::uint32_t>(at);
    return index;
  }

  // Reserves n consecutive slots, which start out as nulls. Reserving an owner's whole block
  // before reading its items keeps the block contiguous, as nested objects then take slots after
  // it. The resize may move the table, so references to values do not survive this call.
  std::uint32_t NewValues(std::uint32_t n) {
    const auto first = static_cast<std::uint32_t>(doc_.values.size());
    doc_.values.resize(doc_.values.size() + n);
    return first;
  }

  // ---- records with an object id ----
  std::uint32_t ReadObject(std::uint8_t r, std::size_t at, int depth) {
    // Top-level records have depth 0 and each inline record adds one, so depth 64 still passes and
    // 65 fails. This bounds the recursion through ReadValue and PlaceInline, and with it the
    // stack.
    if (depth > kMaxInlineDepth) Fail("Records are nested too deeply", at);
    switch (r) {
      case 0x05: return ReadClass(at, depth, false);
      case 0x04: return ReadClass(at, depth, true);
      case 0x01: return ReadClassWithId(at, depth);
      case 0x06: return ReadString(at);
      case 0x0F: return ReadPrimitiveArray(at);
      case 0x10: return ReadSingleArray(at, ObjectKind::ObjectArray, BinaryType::Object, depth);
      case 0x11: return ReadSingleArray(at, ObjectKind::StringArray, BinaryType::String, depth);
      case 0x07: return ReadBinaryArray(at, depth);
      default: Fail(RecordName(r) + " is not an object record", at);
    }
  }

  // Consumes one byte; `at` is only the position to blame when the type is invalid.
  PrimitiveType ReadPrimitiveType(std::size_t at) {
    const std::uint8_t t = U8();
    if (!IsValuePrimitive(t)) Fail(Format("Invalid primitive type {0}", static_cast<int>(t)), at);
    return static_cast<PrimitiveType>(t);
  }

  // Reads the extra data that follows the type bytes. Its size depends on the type: one byte for
  // primitives, a name for system classes, a name and library id for other classes, and nothing
  // for the rest. The library must already have been read.
  MemberMeta ReadAdditionalInfo(BinaryType type) {
    MemberMeta m;
    m.type = type;
    const std::size_t at = pos_;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        m.primitive = ReadPrimitiveType(at);
        break;
      case BinaryType::SystemClass:
        m.className = LpsView();
        break;
      case BinaryType::Class:
        m.className = LpsView();
        m.libraryId = I32();
        CheckLibrary(m.libraryId, at);
        break;
      default:
        break;
    }
    return m;
  }

  BinaryType ReadBinaryType() {
    const std::size_t at = pos_;
    const std::uint8_t t = U8();
    if (t > 7) Fail(Format("Invalid member type {0}", static_cast<int>(t)), at);
    return static_cast<BinaryType>(t);
  }

  // Reads the fields in stream order: id, class name, member count, all names, all type bytes, all
  // extra type data, the library id unless it is a system class, then the values. The groups are
  // not interleaved per member, hence the separate loops.
  std::uint32_t ReadClass(std::size_t at, int depth, bool system) {
    const std::int32_t id = I32();
    ClassMeta c;
    c.name = LpsView();
    // Each member takes at least two bytes here, one for the length prefix of its name and one for
    // its type.
    c.memberCount = Count("member count", 2);
    c.firstMember = static_cast<std::uint32_t>(doc_.members.size());
    c.objectId = id;
    c.offset = static_cast<std::uint32_t>(at);
    c.system = system;
    doc_.members.resize(doc_.members.size() + c.memberCount);
    for (std::uint32_t i = 0; i < c.memberCount; ++i) doc_.members[c.firstMember + i].name = LpsView();
    // The names may have used up the bytes that Count saw, so the type bytes are checked again
    // before the vector is allocated.
    Need(c.memberCount);
    std::vector<BinaryType> types(c.memberCount);
    for (std::uint32_t i = 0; i < c.memberCount; ++i) types[i] = ReadBinaryType();
    for (std::uint32_t i = 0; i < c.memberCount; ++i) {
      const std::string_view name = doc_.members[c.firstMember + i].name;
      // The assignment replaces the whole entry, including the name read earlier, so the name is
      // saved before and put back after.
      doc_.members[c.firstMember + i] = ReadAdditionalInfo(types[i]);
      doc_.members[c.firstMember + i].name = name;
    }
    if (!system) {
      const std::size_t libAt = pos_;
      c.libraryId = I32();
      CheckLibrary(c.libraryId, libAt);
    }
    // The object and its metadata must be in place before the values are read: a member may hold
    // an inline record that reuses this very class, as in a linked list whose first node contains
    // the second.
    const std::uint32_t index = NewObject(ObjectKind::Class, id, at);
    doc_.objects[index].meta = static_cast<std::uint32_t>(doc_.classes.size());
    doc_.classes.push_back(c);
    ReadMemberValues(index, depth);
    return index;
  }

  std::uint32_t ReadClassWithId(std::size_t at, int depth) {
    const std::int32_t id = I32();
    const std::size_t metaAt = pos_;
    const std::int32_t metadataId = I32();
    const std::uint32_t source = doc_.ids.Find(metadataId);
    // The id must belong to the record that carried the metadata, not to another object of the
    // same class. If class record 1 is reused by object 5, metadata id 1 is accepted and 5 is
    // refused, since the stored objectId is 1.
    if (source == IdIndex::kNone || doc_.objects[source].kind != ObjectKind::Class ||
        doc_.classes[doc_.objects[source].meta].objectId != metadataId)
      Fail(Format("Metadata id {0} names no class record", metadataId), metaAt);
    const std::uint32_t meta = doc_.objects[source].meta;
    const std::uint32_t index = NewObject(ObjectKind::Class, id, at);
    doc_.objects[index].meta = meta;
    ReadMemberValues(index, depth);
    return index;
  }

  void ReadMemberValues(std::uint32_t index, int depth) {
    const ClassMeta& c = doc_.classes[doc_.objects[index].meta];
    // Copied out now because nested class records can grow doc_.classes and leave c dangling.
    const std::uint32_t n = c.memberCount;
    const std::uint32_t firstMember = c.firstMember;
    // Each value takes at least one byte. The check matters most for records that reuse a class:
    // they occupy 9 bytes before their values, yet may call for a thousand slots.
    if (n > Left()) Fail(Format("{0} member values cannot fit in the {1} bytes left", n, Left()), pos_);
    const std::uint32_t first = NewValues(n);
    doc_.objects[index].first = first;
    doc_.objects[index].count = n;
    for (std::uint32_t i = 0; i < n; ++i) {
      const MemberMeta& m = doc_.members[firstMember + i];
      // The type is passed by value, so m is not needed once nested reads may have moved
      // doc_.members.
      ReadValue(first + i, ValueType{m.type, m.primitive}, depth, false);
    }
  }

  std::uint32_t ReadString(std::size_t at) {
    const std::int32_t id = I32();
    auto [off, n] = Lps();
    const std::uint32_t index = NewObject(ObjectKind::String, id, at);
    // Strings use no value slots; first and count locate the text in the input itself.
    doc_.objects[index].first = off;
    doc_.objects[index].count = n;
    return index;
  }

  std::uint32_t ReadPrimitiveArray(std::size_t at) {
    const std::int32_t id = I32();
    const std::size_t lenAt = pos_;
    const std::int32_t len = I32();
    const PrimitiveType t = ReadPrimitiveType(pos_);
    // Types without a fixed size count as one byte per item, the least they can take. The length
    // is judged only now because the item type follows it in the stream.
    const std::size_t size = std::max<std::size_t>(FixedSize(t), 1);
    if (len < 0) Fail(Format("Negative array length {0}", len), lenAt);
    if (static_cast<std::uint64_t>(len) * size > Left())
      Fail(Format("An array of {0} {1} items cannot fit in the {2} bytes left", len, Name(t), Left()), lenAt);
    const std::uint32_t index = NewObject(ObjectKind::PrimitiveArray, id, at);
    const std::uint32_t first = NewValues(static_cast<std::uint32_t>(len));
    // This reference stays valid through the loop, as reading raw primitives adds no objects.
    Object& o = doc_.objects[index];
    o.itemType = t;
    o.first = first;
    o.count = static_cast<std::uint32_t>(len);
    for (std::int32_t i = 0; i < len; ++i) doc_.values[first + i] = ReadRaw(t);
    return index;
  }

  std::uint32_t ReadSingleArray(std::size_t at, ObjectKind kind, BinaryType itemType, int depth) {
    const std::int32_t id = I32();
    const std::uint32_t len = Count("array length", 1);
    const std::uint32_t index = NewObject(kind, id, at);
    ReadItems(index, len, ValueType{itemType, PrimitiveType::None}, depth);
    return index;
  }

  std::uint32_t ReadBinaryArray(std::size_t at, int depth) {
    const std::int32_t id = I32();
    const std::size_t kindAt = pos_;
    const std::uint8_t kind = U8();
    if (kind > 5) Fail(Format("Invalid array shape {0}", static_cast<int>(kind)), kindAt);
    const std::size_t rankAt = pos_;
    const std::int32_t rank = I32();
    if (rank < 1 || rank > kMaxRank) Fail(Format("Invalid array rank {0}", rank), rankAt);
    // Only shapes 2 and 5 may have more than one dimension.
    if ((kind == 0 || kind == 1 || kind == 3 || kind == 4) && rank != 1)
      Fail(Format("A single or jagged array of rank {0}", rank), rankAt);
    ArrayMeta a;
    a.kind = static_cast<BinaryArrayType>(kind);
    std::uint64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      const std::size_t lenAt = pos_;
      const std::int32_t n = I32();
      if (n < 0) Fail(Format("Negative array length {0}", n), lenAt);
      a.lengths.push_back(n);
      total *= static_cast<std::uint64_t>(n);
      // Checked after every dimension, not once at the end: total then stays below 2^31 before
      // each multiplication by a length below 2^31, so 64 bits cannot overflow. Lengths 3 and 4
      // give 12 items, and a zero length makes the array empty.
      if (total > Left()) Fail(Format("An array of {0} or more items cannot fit in the {1} bytes left", total, Left()), lenAt);
    }
    // Shapes 3 to 5 carry one lower bound per dimension; they are stored as read and do not affect
    // the item count.
    if (kind >= 3)
      for (std::int32_t i = 0; i < rank; ++i) a.lowerBounds.push_back(I32());
    a.itemType = ReadAdditionalInfo(ReadBinaryType());
    // Repeats the size check with the real item width, now that the type is known: 10 by 10 items
    // of 8 bytes need 800 bytes, not 100.
    if (a.itemType.type == BinaryType::Primitive &&
        total * std::max<std::size_t>(FixedSize(a.itemType.primitive), 1) > Left())
      Fail(Format("An array of {0} {1} items cannot fit in the {2} bytes left", total, Name(a.itemType.primitive), Left()), rankAt);
    const std::uint32_t index = NewObject(ObjectKind::BinaryArray, id, at);
    doc_.objects[index].meta = static_cast<std::uint32_t>(doc_.arrays.size());
    // Taken before a is moved into the table on the next line.
    const ValueType item{a.itemType.type, a.itemType.primitive};
    doc_.arrays.push_back(std::move(a));
    ReadItems(index, static_cast<std::uint32_t>(total), item, depth);
    return index;
  }

  // Fills a flat block of len slots, whatever the array's rank. Primitive items are bare values
  // with no record byte; other items are records, where one run record can cover several slots.
  void ReadItems(std::uint32_t index, std::uint32_t len, ValueType item, int depth) {
    const std::uint32_t first = NewValues(len);
    doc_.objects[index].first = first;
    doc_.objects[index].count = len;
    std::uint32_t i = 0;
    while (i < len) {
      if (item.type == BinaryType::Primitive) {
        doc_.values[first + i++] = ReadRaw(item.primitive);
        continue;
      }
      const std::size_t at = pos_;
      // Runs of nulls are recognised only here, so in a class member the same record bytes reach
      // ReadValue and are refused.
      if (pos_ < size_ && (p_[pos_] == 0x0D || p_[pos_] == 0x0E)) {
        const std::uint8_t r = p_[pos_++];
        const std::uint32_t n = r == 0x0D ? U8() : static_cast<std::uint32_t>(I32());
        // 0x0D has a one-byte count and 0x0E a four-byte one. A negative count turns into a large
        // unsigned number and is caught by the upper bound.
        if (n == 0 || n > 0x7FFFFFFFu) Fail("A run of nulls has an invalid count", at);
        // With 10 items and i at 7, a run of 3 fits and 4 fails. Comparing with the remainder
        // avoids overflow in i + n.
        if (n > len - i) Fail(Format("A run of {0} nulls runs past the end of the array", n), at);
        if (n > nullBudget_) Fail("Too many null items for the size of the stream", at);
        nullBudget_ -= n;
        // The slots are already null from NewValues, so only the position of the run is recorded.
        for (std::uint32_t k = 0; k < n; ++k) doc_.values[first + i + k].offset = static_cast<std::uint32_t>(at);
        i += n;
        continue;
      }
      ReadValue(first + i++, item, depth, true);
    }
  }

  // ---- values ----
  Value ReadRaw(PrimitiveType t) {
    Value v;
    v.kind = ValueKind::Primitive;
    v.type = t;
    v.offset = static_cast<std::uint32_t>(pos_);
    switch (t) {
      case PrimitiveType::Boolean: {
        const std::uint8_t b = U8();
        if (b > 1) Fail(Format("A Boolean value of {0}", static_cast<int>(b)), v.offset);
        v.bits = b;
        break;
      }
      case PrimitiveType::Char:
        v.bits = ReadChar();
        break;
      case PrimitiveType::Decimal: {
        auto [off, n] = Lps();
        const std::string_view text(reinterpret_cast<const char*>(p_) + off, n);
        if (!IsDecimalText(text)) Fail("A Decimal value is not a decimal number", v.offset);
        // Keeps the text's place rather than a number: offset 100 and length 4 become
        // 0x0000006400000004, which DecimalText takes apart again.
        v.bits = (static_cast<std::uint64_t>(off) << 32) | n;
        break;
      }
      case PrimitiveType::DateTime: {
        v.bits = Le(8);
        // The low 62 bits are the ticks and the top two a separate field, in which 3 is refused.
        // The stored bits keep both parts, so readers of the value must mask them.
        const auto ticks = static_cast<std::int64_t>(v.bits & 0x3FFFFFFFFFFFFFFFull);
        if ((v.bits >> 62) == 3 || ticks > kMaxDateTimeTicks) Fail("An invalid DateTime value", v.offset);
        break;
      }
      default: {
        const std::size_t size = FixedSize(t);
        // Catches types that have neither a case above nor a fixed size, which would otherwise
        // make Le read 8 bytes.
        if (size == 0) Fail(Format("Unsupported primitive type {0}", static_cast<int>(t)), v.offset);
        v.bits = Le(static_cast<int>(size));
        break;
      }
    }
    return v;
  }

  std::uint32_t ReadChar() {
    const std::size_t at = pos_;
    const std::uint8_t c = U8();
    if (c < 0x80) return c;
    // Works out from the lead byte how many bytes follow. Stray continuation bytes, 0xC0, 0xC1 and
    // the leads of four-byte sequences all give -1.
    const int n = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : -1;
    if (n < 0) Fail("A Char value is not a valid UTF-8 character of 1 to 3 bytes", at);
    Need(static_cast<std::size_t>(n));
    const std::string_view text(reinterpret_cast<const char*>(p_) + at, static_cast<std::size_t>(n) + 1);
    if (!IsValidUtf8(text)) Fail("A Char value is not a valid UTF-8 character of 1 to 3 bytes", at);
    std::uint32_t cp = c & (n == 1 ? 0x1F : 0x0F);
    // Each step appends six bits. For 0xE2 0x82 0xAC, cp goes from 0x2 to 0x82 to 0x20AC.
    for (int i = 0; i < n; ++i) cp = (cp << 6) | (U8() & 0x3F);
    return cp;
  }

  // Accepts an optional minus, digits and at most one dot, with 1 to 64 digits in total. "-1.5",
  // ".5" and "5." pass; "", "-", "+1" and "1e3" do not.
  static bool IsDecimalText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t digits = 0;
    bool dot = false;
    for (; i < s.size(); ++i) {
      if (s[i] >= '0' && s[i] <= '9') {
        ++digits;
      } else if (s[i] == '.' && !dot) {
        dot = true;
      } else {
        return false;
      }
    }
    return digits > 0 && digits <= 64;
  }

  // The upper half of bits stays zero until ResolveReferences fills it, so Target() means nothing
  // before then.
  static Value Ref(std::int32_t id, std::size_t at) {
    Value v;
    v.kind = ValueKind::Reference;
    v.offset = static_cast<std::uint32_t>(at);
    v.bits = static_cast<std::uint32_t>(id);
    return v;
  }

  /// One member value or array item of declared type `m`, stored in values[slot].
  void ReadValue(std::uint32_t slot, ValueType m, int depth, bool inArray) {
    if (m.type == BinaryType::Primitive) {
      doc_.values[slot] = ReadRaw(m.primitive);
      return;
    }
    std::size_t at = pos_;
    std::uint8_t r = U8();
    // A library may be declared right before the class that uses it, inside the value itself.
    // Exactly one is taken, and a class record with a library (0x05) must follow. `at` moves on so
    // that later errors point at that record.
    if (r == 0x0C && m.type != BinaryType::String) {
      ReadLibrary(at);
      at = pos_;
      r = U8();
      if (r != 0x05) Fail(RecordName(r) + " follows a BinaryLibrary inside a value", at);
    }
    RejectUntyped(r, at);
    switch (r) {
      case 0x09: {
        const std::int32_t id = I32();
        // Only the range is checked here; whether the object exists is settled in
        // ResolveReferences.
        if (id <= 0) Fail(Format("A reference to the invalid id {0}", id), at);
        doc_.values[slot] = Ref(id, at);
        return;
      }
      case 0x0A:
        // The slot is already null, so only its position needs storing.
        doc_.values[slot].offset = static_cast<std::uint32_t>(at);
        return;
      default:
        break;
    }
    // References and nulls have returned by now, so this judges only records that carry their
    // value inline.
    if (!Allowed(m, r)) {
      Fail(RecordName(r) + " cannot be the value of a " + std::string(Name(m.type)) +
               (inArray ? " array item" : " member"),
           at);
    }
    if (r == 0x08) {
      doc_.values[slot] = ReadRaw(ReadPrimitiveType(pos_));
      // Moves the offset back to the record byte, since ReadRaw set it to the data two bytes
      // further on.
      doc_.values[slot].offset = static_cast<std::uint32_t>(at);
      return;
    }
    PlaceInline(slot, r, at, depth);
  }

  // Reads the nested object, then stores an ordinary reference to it, so users of the document see
  // inline and referenced objects alike. The slot is looked up again after ReadObject, which may
  // have moved doc_.values.
  void PlaceInline(std::uint32_t slot, std::uint8_t r, std::size_t at, int depth) {
    const std::uint32_t index = ReadObject(r, at, depth + 1);
    Value v = Ref(doc_.objects[index].id, at);
    doc_.values[slot] = v;
  }

  // Says which inline records suit a declared type. 0x07 describes its own item type and is
  // accepted for each of the array types; for strings only 0x06 will do.
  static bool Allowed(ValueType m, std::uint8_t r) {
    switch (m.type) {
      case BinaryType::String:
        return r == 0x06;
      case BinaryType::Object:
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return IsClassRecord(r) || IsArrayRecord(r) || r == 0x06 || r == 0x08;
      case BinaryType::ObjectArray:
        return r == 0x10 || r == 0x07;
      case BinaryType::StringArray:
        return r == 0x11 || r == 0x07;
      case BinaryType::PrimitiveArray:
        return r == 0x0F || r == 0x07;
      default:
        return false;
    }
  }

  void ResolveReferences() {
    for (Value& v : doc_.values) {
      if (v.kind != ValueKind::Reference) continue;
      const std::uint32_t index = doc_.ids.Find(v.RefId());
      if (index == IdIndex::kNone) Fail(Format("A reference to the undefined object {0}", v.RefId()), v.offset);
      // Puts the object index above the id: id 7 at index 3 becomes 0x0000000300000007. The cast
      // through an unsigned type stops a negative id from spilling into the upper half.
      v.bits = (static_cast<std::uint64_t>(index) << 32) | static_cast<std::uint32_t>(v.RefId());
    }
  }

  const std::uint8_t* p_;
  std::size_t size_;
  // Next unread byte; stays at or below size_ because each advance follows a bounds check.
  std::size_t pos_ = 0;
  Document& doc_;
  // Null items that run records may still claim, shared by all arrays in the stream.
  std::size_t nullBudget_ = 0;
  // Library id to index in doc_.libraries.
  std::unordered_map<std::int32_t, std::uint32_t> libraries_;
};

}  // namespace

// If the parse throws, the partly filled document is destroyed here and the caller receives only
// the exception.
Document Read(std::span<const std::uint8_t> bytes) {
  Document doc;
  Parser(bytes, doc).Run();
  return doc;
}

}  // namespace Vellum::Nrbf
