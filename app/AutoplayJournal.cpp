#include "app/AutoplayJournal.hpp"

#include <cstdarg>
#include <cstdio>

namespace app {

void AutoplayJournal::Note(std::uint64_t frame, const char* format, ...) {
  Line& line = lines_[next_];
  line.frame = frame;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line.text.data(), line.text.size(), format, args);
  va_end(args);
  next_ = (next_ + 1) % kLines;
  if (count_ < kLines) ++count_;
}

void AutoplayJournal::Print(std::ostream& out) const {
  const std::size_t oldest = (next_ + kLines - count_) % kLines;
  for (std::size_t i = 0; i < count_; ++i) {
    const Line& line = lines_[(oldest + i) % kLines];
    out << "    frame " << line.frame << ": " << line.text.data() << '\n';
  }
}

}  // namespace app
