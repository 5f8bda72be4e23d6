#pragma once
// The manual page (roff, section 6) written from the program's own help text, so that
// the two never disagree. The help text's shape is what it reads: a "usage:" line, prose
// paragraphs, then entries ("  --seed N    text", continued on deeper-indented lines),
// grouped under titles such as "exit status:" after the options.

#include <string>

namespace app {

struct ManPageFacts {
  std::string version;      // "0.1.0"
  std::string description;  // one line: what the game is, starting with a capital
};

std::string ManPageFromUsage(const std::string& usage, const ManPageFacts& facts);

}  // namespace app
