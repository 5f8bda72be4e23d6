/*
 * Counts open brackets in one pass, with two flags that tell string content from structure.
 */
#include "engine/store/JsonNesting.hpp"

namespace engine {

bool JsonNestsWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (c == '\0') break;
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        // Shields the next character: in "a\"[" the second quote does not end the string, so the
        // bracket stays uncounted.
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > maxDepth) return false;
        break;
      case ']':
      case '}':
        // More closing than opening is not JSON; the parser says so.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return true;
}

}  // namespace engine
