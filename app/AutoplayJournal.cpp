/*
 * Formats each note into a fixed 80-byte line before adding it to the ring; vsnprintf stops after
 * 79 characters and still writes the closing zero Print relies on.
 */
#include "app/AutoplayJournal.hpp"

#include <cstdarg>
#include <cstdio>

namespace app {

void AutoplayJournal::Note(std::uint64_t frame, const char* format, ...) {
  Line line;
  line.frame = frame;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line.text.data(), line.text.size(), format, args);
  va_end(args);
  lines_.Add(line);
}

void AutoplayJournal::Print(std::ostream& out) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out << "    frame " << lines_[i].frame << ": " << lines_[i].text.data() << '\n';
  }
}

}  // namespace app
