/*
 * Stores pixels row by row and counts changes to them in a version number. SetPixel, Fill and
 * MutablePixels raise it, while a write outside the texture leaves it alone.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

std::uint64_t NextTextureId() {
  static std::uint64_t next = 0;
  return ++next;
}

std::uint8_t ToByte(float channel) {
  // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

int NonNegativeSize(int size, std::string_view name) {
  if (size >= 0) return size;
  Log::Error("Texture '" + std::string(name) + "' has a negative size; using 0");
  return 0;
}

}  // namespace

Rgba8 Rgba8::FromColor(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// pixels_ is declared after width_ and height_, so it is sized from the corrected values.
Texture::Texture(std::string_view name, int width, int height)
    : name_(name),
      width_(NonNegativeSize(width, name)),
      height_(NonNegativeSize(height, name)),
      id_(NextTextureId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

Rgba8 Texture::GetPixel(int x, int y) const {
  // In a texture 4 wide, pixel (1, 2) is at index 2 * 4 + 1 = 9.
  return Inside(x, y) ? pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)]
                      : Rgba8{};
}

void Texture::SetPixel(int x, int y, Rgba8 value) {
  if (!Inside(x, y)) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      value;
  ++version_;
}

void Texture::Fill(Rgba8 value) {
  std::fill(pixels_.begin(), pixels_.end(), value);
  ++version_;
}

Rgba8* Texture::MutablePixels() {
  // Raised when the pointer is handed out, before the caller writes; later writes through a kept
  // pointer are not counted.
  ++version_;
  return pixels_.data();
}

}  // namespace engine
