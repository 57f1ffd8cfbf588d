#pragma once
// The writer's id tables: which graph object and which string already has an object id.
// Open addressing over one flat array each, so a large graph costs a few allocations instead of
// a node per entry, and dropping a table frees one block.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Vellum::Nrbf {

/// Object ids by address, and which of them have had their record written.
///
/// A graph object is met once as owned (each has one owner) and may be referred to by any other
/// object before or after that. Owned objects take their ids in a list, one after the other;
/// the table that finds an id by address is made only when a reference needs it, and then kept
/// up to date from the list. A freshly compiled script has no such references (every line
/// refers only to its root and its own block, which the writer knows), so its objects cost no
/// look-up at all.
class ObjectIds {
 public:
  /// The id of an owned object: the one a reference gave it earlier, else `next_id` (which it
  /// then gets); `added` tells which. An object is owned only once.
  std::int32_t Owned(const void* object, std::int32_t next_id, bool& added) {
    if (referencedFirst_ > 0) {
      const std::int32_t id = Find(object, next_id, added);
      if (!added) --referencedFirst_;
      return id;
    }
    added = true;
    met_.Add({object, next_id});
    return next_id;
  }

  /// The id of a referred-to object, or `next_id` when it has none yet (which it then gets);
  /// `added` tells which.
  std::int32_t Referenced(const void* object, std::int32_t next_id, bool& added) {
    const std::int32_t id = Find(object, next_id, added);
    if (added) ++referencedFirst_;
    return id;
  }

  void MarkWritten(std::int32_t id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= written_.size()) written_.resize(std::max(i + 1, written_.size() * 2));
    written_[i] = true;
  }

  /// Whether some object has an id but no written record.
  bool AnyUnwritten() const noexcept {
    for (std::size_t i = 0; i < met_.Size(); ++i) {
      const auto id = static_cast<std::size_t>(met_[i].id);
      if (id >= written_.size() || !written_[id]) return true;
    }
    return false;
  }

 private:
  struct Entry {
    const void* object = nullptr;
    std::int32_t id = 0;
  };

  // The id of `object` from the table, after the objects met since the last look-up are put in.
  std::int32_t Find(const void* object, std::int32_t next_id, bool& added) {
    for (; indexed_ < met_.Size(); ++indexed_) {
      if ((indexed_ + 1) * 2 > slots_.size()) Grow();
      slots_[Probe(met_[indexed_].object)] = met_[indexed_];
    }
    if ((indexed_ + 1) * 2 > slots_.size()) Grow();
    Entry& e = slots_[Probe(object)];
    added = e.object == nullptr;
    if (added) {
      e = {object, next_id};
      met_.Add(e);
      ++indexed_;
    }
    return e.id;
  }

  static std::size_t Mix(const void* p) noexcept {
    // Objects are at least 8-byte aligned: the low bits say nothing; the multiply spreads the rest.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) >> 3) * 0x9E3779B97F4A7C15ull >> 16);
  }

  std::size_t Probe(const void* object) const noexcept {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Mix(object) & mask;
    while (slots_[i].object && slots_[i].object != object) i = (i + 1) & mask;
    return i;
  }

  void Grow() {
    std::vector<Entry> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Entry{});
    for (const Entry& e : old)
      if (e.object) slots_[Probe(e.object)] = e;
  }

  // A list that grows by blocks of a fixed size: nothing is copied, and each page is touched once.
  class Blocks {
   public:
    void Add(const Entry& e) {
      if (size_ % kBlock == 0) blocks_.emplace_back().reserve(kBlock);
      blocks_.back().push_back(e);
      ++size_;
    }
    std::size_t Size() const noexcept { return size_; }
    const Entry& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }

   private:
    static constexpr std::size_t kBlock = 16384;
    std::vector<std::vector<Entry>> blocks_;
    std::size_t size_ = 0;
  };

  Blocks met_;  // every object with an id, in the order met
  std::size_t indexed_ = 0;  // how many of them the table holds
  std::size_t referencedFirst_ = 0;  // objects referred to before they were met as owned
  std::vector<Entry> slots_;
  std::vector<bool> written_;
};

/// Object ids of strings by content; the viewed characters must outlive the table.
class StringIds {
 public:
  /// Starts fetching the slot where `text` would be looked up.
  void Prefetch(std::string_view text) const noexcept {
    if (!slots_.empty()) __builtin_prefetch(&slots_[static_cast<std::size_t>(Hash(text)) & (slots_.size() - 1)]);
  }

  /// Room for `count` strings without growing.
  void Reserve(std::size_t count) {
    std::size_t slots = 1024;
    while (slots < 2 * (count + 1)) slots *= 2;
    if (slots > slots_.size()) Rehash(slots);
  }

  /// The id of `text`, or `next_id` when it has none yet (which it then gets); `added` tells which.
  std::int32_t Find(std::string_view text, std::int32_t next_id, bool& added) {
    return Find(text, Hash(text), next_id, added);
  }
  /// As above, with the text's Hash known.
  std::int32_t Find(std::string_view text, std::uint64_t hash, std::int32_t next_id, bool& added) {
    Recent& r = recent_[hash % kRecent];
    if (r.id != 0 && r.hash == hash && r.size == text.size() && std::memcmp(r.text, text.data(), text.size()) == 0) {
      added = false;
      return r.id;
    }
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    Slot* s = &slots_[Probe(text, hash)];
    added = s->id == 0;
    if (added) {
      *s = {text, static_cast<std::uint32_t>(hash), next_id};
      ++size_;
    }
    if (text.size() <= sizeof r.text) {
      r.hash = hash;
      r.id = s->id;
      r.size = static_cast<std::uint8_t>(text.size());
      std::memcpy(r.text, text.data(), text.size());
    }
    return s->id;
  }

  /// FNV-1a over eight bytes at a time, then a final mix: the strings are short labels, tags
  /// and text hashes.
  static std::uint64_t Hash(std::string_view s) noexcept {
    std::uint64_t h = 0xCBF29CE484222325ull ^ s.size();
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      h = (h ^ w) * 0x100000001B3ull;
      h ^= h >> 29;
    }
    for (; i < s.size(); ++i) h = (h ^ static_cast<unsigned char>(s[i])) * 0x100000001B3ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
  }

 private:
  struct Slot {  // 24 bytes: the table is large and read at random
    std::string_view text;
    std::uint32_t hash = 0;  // the low bits of the text's hash, which also place it
    std::int32_t id = 0;     // 0: empty (ids of written objects start above the library's)
  };

  static bool Same(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && (a.data() == b.data() || std::memcmp(a.data(), b.data(), a.size()) == 0);
  }

  std::size_t Probe(std::string_view text, std::uint64_t hash) const noexcept {
    const std::size_t mask = slots_.size() - 1;
    const auto low = static_cast<std::uint32_t>(hash);
    std::size_t i = low & mask;
    while (slots_[i].id != 0 && !(slots_[i].hash == low && Same(slots_[i].text, text))) i = (i + 1) & mask;
    return i;
  }

  void Grow() { Rehash(slots_.empty() ? 1024 : slots_.size() * 2); }

  void Rehash(std::size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (s.id == 0) continue;
      std::size_t i = static_cast<std::size_t>(s.hash) & mask;
      while (slots_[i].id != 0) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }

  // A copy of short strings met lately, which labels and tags mostly are: a repeat is found
  // without reaching into the large table and the far-away first copy.
  struct Recent {
    std::uint64_t hash = 0;
    std::int32_t id = 0;
    std::uint8_t size = 0;
    char text[19] = {};
  };
  static constexpr std::size_t kRecent = 64;

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  Recent recent_[kRecent];
};

}  // namespace Vellum::Nrbf
