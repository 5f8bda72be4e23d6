#pragma once
// The latest entries of an endless stream, for recorders that run as long as the
// program does: a ring that keeps the last `keep` entries and overwrites the oldest.
// Once it is full, adding costs no allocation (an entry is moved into its slot).
// Entries are numbered from 0 in the order they arrived, overwritten ones included.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentList {
 public:
  explicit RecentList(std::size_t keep) : keep_(keep > 0 ? keep : 1) {}

  void Add(T entry) {
    if (size_ < slots_.size()) {
      slots_[(oldest_ + size_) % slots_.size()] = std::move(entry);
      ++size_;
    } else if (slots_.size() < keep_) {
      slots_.push_back(std::move(entry));
      ++size_;
    } else {
      slots_[oldest_] = std::move(entry);
      oldest_ = (oldest_ + 1) % slots_.size();
      ++dropped_;
    }
  }
  // Drops every entry; the numbering goes on.
  void Clear() {
    dropped_ += size_;
    size_ = 0;
    oldest_ = 0;
  }

  std::size_t size() const { return size_; }
  // 0 is the oldest entry kept.
  const T& operator[](std::size_t index) const { return slots_[(oldest_ + index) % slots_.size()]; }
  // A copy of the entries kept, oldest first.
  std::vector<T> Kept() const {
    std::vector<T> kept;
    kept.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) kept.push_back((*this)[i]);
    return kept;
  }
  // The number of the oldest entry kept.
  std::uint64_t FirstKept() const { return dropped_; }
  // Entries that ever arrived: the number the next one will get.
  std::uint64_t Total() const { return dropped_ + size_; }

 private:
  std::size_t keep_;
  std::vector<T> slots_;  // grows up to keep_, then entries are overwritten in place
  std::size_t oldest_ = 0;
  std::size_t size_ = 0;
  std::uint64_t dropped_ = 0;
};

}  // namespace engine
