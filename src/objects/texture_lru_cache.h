#pragma once

#include "platform/gpu/texture.h"

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

namespace lumivane {

// Uploaded textures by key, bounded by the bytes they hold: inserting past the budget drops
// the least recently used entries first. A texture larger than the whole budget is not kept.
// Textures already handed out stay alive with their holders (a pass that binds one keeps it).
//
// Not thread-safe: owned by one renderer on its thread.
template <typename Key, typename Hash = std::hash<Key>>
class TextureLRUCache {
 public:
  explicit TextureLRUCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

  // The texture under `key`, now the most recently used; null when absent.
  std::shared_ptr<gpu::Texture> find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->texture;
  }

  // Keeps `texture` (costing `bytes`) under `key`, replacing what was there.
  void insert(const Key& key, std::shared_ptr<gpu::Texture> texture, std::size_t bytes) {
    erase(key);
    if (bytes > budgetBytes_) return;
    while (!entries_.empty() && byteCount_ + bytes > budgetBytes_) {
      byteCount_ -= entries_.back().bytes;
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
    entries_.push_front(Entry{key, std::move(texture), bytes});
    index_.emplace(key, entries_.begin());
    byteCount_ += bytes;
  }

  std::size_t count() const { return entries_.size(); }
  std::size_t byteCount() const { return byteCount_; }
  std::size_t budgetBytes() const { return budgetBytes_; }

 private:
  struct Entry {
    Key key;
    std::shared_ptr<gpu::Texture> texture;
    std::size_t bytes = 0;
  };

  void erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    byteCount_ -= found->second->bytes;
    entries_.erase(found->second);
    index_.erase(found);
  }

  std::size_t budgetBytes_;
  std::size_t byteCount_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace lumivane
