#pragma once
// The boxes of a drawing's lines, arcs and points, indexed once when the
// drawing is read, so that a pass of a window visits only what lies near it.
// Texts are not indexed: their boxes depend on the pass's fonts.
#include <atomic>
#include <memory>

#include "core/model/BoxIndex.h"
#include "core/model/JwRecords.h"

namespace tarvo {

struct EntityIndex {
  BoxIndex lines, arcs, points;
};

// Where a drawing's index is published once a worker has built it: passes
// that begin before then (the first picture, most often of the whole paper,
// which visits nearly everything anyway) visit every entity. A copy of the
// tables takes the index published so far.
class PublishedIndex {
 public:
  PublishedIndex() = default;
  PublishedIndex(const PublishedIndex& other) : index_(other.Get()) {}
  PublishedIndex& operator=(const PublishedIndex& other) {
    index_.store(other.Get());
    return *this;
  }
  PublishedIndex& operator=(std::shared_ptr<const EntityIndex> index) {
    index_.store(std::move(index));
    return *this;
  }
  // Null until published, or when there was no memory for it.
  std::shared_ptr<const EntityIndex> Get() const { return index_.load(); }

 private:
  std::atomic<std::shared_ptr<const EntityIndex>> index_;
};

// The index of the tables; null without memory for it (passes then visit
// every entity, as they would without one).
std::shared_ptr<const EntityIndex> BuildEntityIndex(const LineTable& lines, const ArcTable& arcs,
                                                    const PointTable& points);

}  // namespace tarvo
