#pragma once
// A map that enumerates its entries in the order their keys were first inserted, with
// constant-time lookup. The script's blocks and both maps of the text table rely on that order.
//
// Each key is stored once, in the entry vector. The index is an open-addressing table (linear
// probing, at most half full) of entry positions and 32 bits of each key's hash, so a lookup
// compares a key's bytes only when the hash bits already match, and growing the index never
// hashes a key again. Keys are never removed, so the table needs no deletion markers.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/Errors.h"

namespace Vellum {

template <typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  /// Inserts `key` at the end, or replaces the value of an existing key in its old position.
  /// A key passed as an rvalue string is moved into the map.
  template <typename Key>
    requires std::convertible_to<const Key&, std::string_view>
  Value& Set(Key&& key, Value value) {
    const std::uint32_t hash = Hash(key);
    if (Value* v = FindHashed(key, hash)) return *v = std::move(value);
    return Append(std::forward<Key>(key), hash, std::move(value));
  }

  /// Inserts `key` at the end; false, and nothing stored, when it is already present.
  template <typename Key>
    requires std::convertible_to<const Key&, std::string_view>
  bool TryAdd(Key&& key, Value value) {
    const std::uint32_t hash = Hash(key);
    if (FindHashed(key, hash)) return false;
    Append(std::forward<Key>(key), hash, std::move(value));
    return true;
  }

  /// The value under `key`, default-made at the end when the key is new.
  template <typename Key>
    requires std::convertible_to<const Key&, std::string_view>
  Value& GetOrAdd(Key&& key) {
    const std::uint32_t hash = Hash(key);
    if (Value* v = FindHashed(key, hash)) return *v;
    return Append(std::forward<Key>(key), hash, Value{});
  }

  Value* Find(std::string_view key) { return FindHashed(key, Hash(key)); }
  const Value* Find(std::string_view key) const {
    return const_cast<OrderedMap*>(this)->FindHashed(key, Hash(key));
  }

  /// The value under `key`; a missing key fails with KeyNotFoundError.
  Value& At(std::string_view key) {
    if (Value* v = Find(key)) return *v;
    throw KeyNotFoundError("The given key '" + std::string(key) + "' was not present in the dictionary.");
  }
  const Value& At(std::string_view key) const {
    if (const Value* v = Find(key)) return *v;
    throw KeyNotFoundError("The given key '" + std::string(key) + "' was not present in the dictionary.");
  }

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  /// The position of `key` in insertion order, or npos.
  std::size_t IndexOf(std::string_view key) const {
    return FindPosition(key, Hash(key));
  }
  /// The entry at a position in insertion order (below size()).
  Entry& EntryAt(std::size_t position) { return entries_[position]; }
  const Entry& EntryAt(std::size_t position) const { return entries_[position]; }
  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  void clear() noexcept {
    entries_.clear();
    slots_.clear();
  }
  void reserve(std::size_t n) {
    entries_.reserve(n);
    if (2 * n > slots_.size()) Rehash(n);
  }

  auto begin() noexcept { return entries_.begin(); }
  auto end() noexcept { return entries_.end(); }
  auto begin() const noexcept { return entries_.begin(); }
  auto end() const noexcept { return entries_.end(); }

 private:
  // One index cell: 1 + the entry's position (0 marks a free cell) and the key's hash bits.
  struct Slot {
    std::uint32_t position = 0;
    std::uint32_t hash = 0;
  };

  static std::uint32_t Hash(std::string_view key) noexcept {
    const std::size_t h = std::hash<std::string_view>{}(key);
    return static_cast<std::uint32_t>(h ^ (static_cast<std::uint64_t>(h) >> 32));
  }

  std::size_t FindPosition(std::string_view key, std::uint32_t hash) const {
    if (slots_.empty()) return npos;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && entries_[slot.position - 1].first == key) return slot.position - 1;
    }
  }

  Value* FindHashed(std::string_view key, std::uint32_t hash) {
    const std::size_t position = FindPosition(key, hash);
    return position == npos ? nullptr : &entries_[position].second;
  }

  // Places an entry's position into the index; the index has a free cell.
  void Place(std::uint32_t position, std::uint32_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].position != 0) i = (i + 1) & mask;
    slots_[i] = Slot{position + 1, hash};
  }

  // Rebuilds the index with room for `count` keys at most half full.
  void Rehash(std::size_t count) {
    std::size_t cells = 8;
    while (cells < 2 * count) cells *= 2;
    std::vector<Slot> old(cells);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.position != 0) Place(slot.position - 1, slot.hash);
    }
  }

  template <typename Key>
  Value& Append(Key&& key, std::uint32_t hash, Value value) {
    if (2 * (entries_.size() + 1) > slots_.size()) Rehash(entries_.size() + 1);
    entries_.emplace_back(std::string(std::forward<Key>(key)), std::move(value));
    Place(static_cast<std::uint32_t>(entries_.size() - 1), hash);
    return entries_.back().second;
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // size 0 or a power of two
};

}  // namespace Vellum
