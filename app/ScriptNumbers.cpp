/*
 * Turns a script word into a number, or nullopt unless the whole word is one that fits. Reals pass
 * a character filter first, because strtod alone would also take hex, inf, nan and leading blanks.
 */
#include "app/ScriptNumbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace app {

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Overflow sets error, and a tail leaves stop short of end, as in "12a". An unsigned type also
  // refuses "-1" here.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool LooksDecimal(std::string_view text) {
  if (text.empty()) return false;
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '-' && c != '.' && c != 'e' && c != 'E' && c != '+') {
      return false;
    }
  }
  return digit && text.front() != '+';
}

}  // namespace

std::optional<std::int64_t> ParseScriptInteger(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseScriptUnsigned(std::string_view text) {
  return ParseWhole<std::uint64_t>(text);
}

// strtod rather than from_chars: not every standard library we build with has the
// floating-point from_chars yet.
std::optional<double> ParseScriptReal(std::string_view text) {
  if (!LooksDecimal(text)) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The filter checks characters, not their order: "1-2" passes it, but strtod stops at the minus.
  // "1e999" becomes infinite and is refused.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace app
