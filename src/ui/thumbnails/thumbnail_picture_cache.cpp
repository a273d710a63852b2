/*
 * Pairs a recency-ordered list with a hash of iterators into it, so neither lookup nor eviction
 * walks the list; both change together with the byte total.
 */
#include "ui/thumbnails/thumbnail_picture_cache.h"

#include <algorithm>

namespace lumivane {

ThumbnailPictureCache::ThumbnailPictureCache(qint64 byteLimit) : byteLimit_(std::max<qint64>(byteLimit, 0)) {}

QImage ThumbnailPictureCache::find(const QByteArray& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return {};
  // Splicing relinks the node, so the iterator held in the index stays valid.
  entries_.splice(entries_.begin(), entries_, found.value());
  return entries_.front().picture;
}

void ThumbnailPictureCache::insert(const QByteArray& key, const QImage& picture) {
  if (const auto found = index_.find(key); found != index_.end()) remove(found.value());
  const qint64 size = picture.sizeInBytes();
  // Checked after the removal above, so a null or oversized picture still drops its key's old
  // entry.
  if (picture.isNull() || size > byteLimit_) return;
  while (!entries_.empty() && bytes_ + size > byteLimit_) remove(std::prev(entries_.end()));
  entries_.push_front(Entry{key, picture});
  index_.insert(key, entries_.begin());
  bytes_ += size;
}

void ThumbnailPictureCache::remove(Entries::iterator entry) {
  bytes_ -= entry->picture.sizeInBytes();
  index_.remove(entry->key);
  // Erased last, since the lines above read the entry.
  entries_.erase(entry);
}

}  // namespace lumivane
