#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace engine {

/// A bounded map that forgets the least recently used entry when full. Entries are
/// found by a 64-bit hash and confirmed by comparing the stored key with a probe
/// (`key == probe`), so a lookup need not build an owning key; on the rare hash
/// collision the newer entry replaces the older one.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

  /// The entry for `probe`, now the most recent; null if absent. Valid until the next Insert.
  template <class Probe>
  Value* Find(std::uint64_t hash, const Probe& probe) {
    auto found = index_.find(hash);
    if (found == index_.end() || !(found->second->key == probe)) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  /// Adds or replaces the entry, evicting the least recent beyond capacity.
  Value& Insert(std::uint64_t hash, Key key, Value value) {
    auto found = index_.find(hash);
    if (found != index_.end()) {
      entries_.erase(found->second);
      index_.erase(found);
    }
    entries_.push_front(Entry{hash, std::move(key), std::move(value)});
    index_[hash] = entries_.begin();
    while (entries_.size() > capacity_) {
      index_.erase(entries_.back().hash);
      entries_.pop_back();
    }
    return entries_.front().value;
  }

  std::size_t Size() const { return entries_.size(); }
  std::size_t Capacity() const { return capacity_; }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  struct Entry {
    std::uint64_t hash;
    Key key;
    Value value;
  };

  std::size_t capacity_;
  std::list<Entry> entries_;
  std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
