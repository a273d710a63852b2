#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace lumivane {

// Values by string key, shared by every thread and bounded by an entry count and a byte total:
// storing past either bound drops the least recently used entries first, and a value that would
// not fit even alone is not kept. Values are made by the caller outside the lock, so two
// threads may make the same value; the first one stored is kept.
template <typename Value>
class SharedLRUCache {
 public:
  SharedLRUCache(std::size_t maxEntries, std::int64_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

  // The value under `key`, now the most recently used; null when absent.
  std::shared_ptr<const Value> find(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->value;
  }

  // Keeps `value`, costing `cost` bytes, under `key` unless a value is there already.
  void store(const std::string& key, std::shared_ptr<const Value> value, std::int64_t cost) {
    if (cost > maxBytes_ || maxEntries_ == 0) return;
    const std::lock_guard lock(mutex_);
    if (index_.contains(key)) return;
    while (!entries_.empty() && (entries_.size() >= maxEntries_ || totalBytes_ + cost > maxBytes_)) {
      totalBytes_ -= entries_.back().cost;
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
    entries_.push_front({key, std::move(value), cost});
    index_.emplace(key, entries_.begin());
    totalBytes_ += cost;
  }

  std::size_t entryCount() const {
    const std::lock_guard lock(mutex_);
    return entries_.size();
  }
  std::int64_t totalBytes() const {
    const std::lock_guard lock(mutex_);
    return totalBytes_;
  }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const Value> value;
    std::int64_t cost = 0;
  };

  const std::size_t maxEntries_;
  const std::int64_t maxBytes_;
  mutable std::mutex mutex_;
  // guarded by mutex_
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
  std::int64_t totalBytes_ = 0;
};

}  // namespace lumivane
