#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>

#include <list>

namespace lumivane {

// Pictures by key, bounded by the bytes their pixels take (QImage::sizeInBytes): inserting
// beyond the bound evicts the least recently used pictures first. A picture larger than the
// whole bound is not kept. Main thread only.
class ThumbnailPictureCache {
 public:
  explicit ThumbnailPictureCache(qint64 byteLimit);

  // The picture of `key`, now the most recently used; a null image when there is none.
  QImage find(const QByteArray& key);
  bool contains(const QByteArray& key) const { return index_.contains(key); }
  // Keeps `picture` under `key` as the most recently used, replacing an older one.
  void insert(const QByteArray& key, const QImage& picture);

  qint64 bytes() const { return bytes_; }
  qint64 byteLimit() const { return byteLimit_; }
  qsizetype count() const { return index_.size(); }

 private:
  struct Entry {
    QByteArray key;
    QImage picture;
  };
  using Entries = std::list<Entry>;

  void remove(Entries::iterator entry);

  Entries entries_;  // most recently used first
  QHash<QByteArray, Entries::iterator> index_;
  qint64 bytes_ = 0;
  qint64 byteLimit_;
};

}  // namespace lumivane
