/*
 * Cuts the text at the first x or X and reads each side on its own; one bad side, such as the
 * "2x3" left by "1x2x3", rejects the whole.
 */
#include "app/ScreenSize.hpp"

#include <cstdlib>

namespace app {

namespace {

std::optional<int> SideOf(const std::string& text) {
  // Five characters at most keep strtol far from overflow; "04096" passes, "004096" does not.
  if (text.empty() || text.size() > 5) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value < 1 || value > ScreenSize::kLargest) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(const std::string& text) {
  const std::size_t by = text.find_first_of("xX");
  if (by == std::string::npos) return std::nullopt;
  const std::optional<int> width = SideOf(text.substr(0, by));
  const std::optional<int> height = SideOf(text.substr(by + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

}  // namespace app
