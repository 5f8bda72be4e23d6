/*
 * Parses HTML-style hex colour text into float channels, rejecting bad prefixes, lengths and
 * digits before the result is stored.
 */
#include "engine/core/Math.hpp"

#include <cstring>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool Color::FromHtml(const char* text, Color& out) {
  if (text == nullptr || text[0] != '#') return false;
  const std::size_t digits = std::strlen(text + 1);
  if (digits != 6 && digits != 8) return false;
  // Six digits fill only three channels, so alpha keeps its initial 1.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < digits / 2; ++i) {
    const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace engine
