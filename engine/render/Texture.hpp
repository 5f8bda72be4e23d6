#pragma once
// RGBA8 pixels that the game paints at start-up (blocks, coins, digits). Rows run
// bottom to top like the screen: pixel (0, 0) is the bottom-left one; a backend that
// wants top-down rows flips them once when it uploads.
//
// A backend makes one GPU texture per Texture and caches it by id(); every change of
// the pixels raises version(), which tells it to upload again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  // Channels are clamped to 0..1 and rounded to the nearest step.
  static Rgba8 FromColor(Color color);
};

class Texture {
 public:
  // Fully transparent to begin with. Negative sizes are logged and treated as 0.
  Texture(std::string_view name, int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the life of the process, never reused, so caches keyed by it cannot alias.
  std::uint64_t id() const { return id_; }
  std::uint32_t version() const { return version_; }

  const std::vector<Rgba8>& pixels() const { return pixels_; }
  // Pixels outside the texture read as transparent and ignore writes.
  Rgba8 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 value);
  void Fill(Rgba8 value);
  // For painting many pixels at once; counts as a change.
  Rgba8* MutablePixels();

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::string name_;
  int width_;
  int height_;
  std::uint64_t id_;
  std::uint32_t version_ = 1;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
