#pragma once
// A map that enumerates its entries in the order their keys were first inserted, with
// constant-time lookup. The script's blocks and both maps of the text table rely on that order.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "script/Errors.h"

namespace Vellum {

template <typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  /// Inserts `key` at the end, or replaces the value of an existing key in its old position.
  Value& Set(const std::string& key, Value value) {
    auto it = index_.find(key);
    if (it != index_.end()) return entries_[it->second].second = std::move(value);
    return Append(key, std::move(value));
  }

  /// Inserts `key` at the end; false, and nothing stored, when it is already present.
  bool TryAdd(const std::string& key, Value value) {
    if (index_.count(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  /// The value under `key`, default-made at the end when the key is new.
  Value& GetOrAdd(const std::string& key) {
    auto it = index_.find(key);
    if (it != index_.end()) return entries_[it->second].second;
    return Append(key, Value{});
  }

  Value* Find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const Value* Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  /// The value under `key`; a missing key fails with KeyNotFoundError.
  Value& At(const std::string& key) {
    if (Value* v = Find(key)) return *v;
    throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
  }
  const Value& At(const std::string& key) const {
    if (const Value* v = Find(key)) return *v;
    throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
  }

  bool Contains(const std::string& key) const { return index_.count(key) != 0; }
  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  void clear() noexcept {
    entries_.clear();
    index_.clear();
  }
  void reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }

  auto begin() noexcept { return entries_.begin(); }
  auto end() noexcept { return entries_.end(); }
  auto begin() const noexcept { return entries_.begin(); }
  auto end() const noexcept { return entries_.end(); }

 private:
  Value& Append(const std::string& key, Value value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Vellum
