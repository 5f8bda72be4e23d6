#pragma once
// The autoplay player's short memory: the last few things it saw and did, for the
// report of a game that went wrong. Each line carries the number of frames run when it
// was written, so an input noted at frame F arrives in frame F + 1. A ring of
// fixed-size lines (RecentList): once full, keeping it costs nothing on the heap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "engine/core/RecentList.hpp"

namespace app {

class AutoplayJournal {
 public:
  static constexpr std::size_t kLines = 64;
  static constexpr std::size_t kLineLength = 80;

  // printf-style; a longer line is cut.
  void Note(std::uint64_t frame, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // One "    frame F: text" line per entry, oldest first.
  void Print(std::ostream& out) const;
  std::size_t size() const { return lines_.size(); }

 private:
  struct Line {
    std::uint64_t frame = 0;
    std::array<char, kLineLength> text{};
  };
  engine::RecentList<Line> lines_{kLines};
};

}  // namespace app
