#pragma once
// Rasterised texts, white on transparent, so the draw's vertex colour tints them: a
// text that fades or changes colour reuses its texture, and white glyphs times a colour
// are exactly the glyphs drawn in that colour. Texts are keyed by string, whole pixel
// size and line alignment; a text that grows and shrinks in a loop settles on a few
// sizes. The cache holds at most `capacity` texts and drops the least recently used.
// Looking up a text already there allocates nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/FontSizes.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class LineAlign { Left, Centre, Right };

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw
  int width = 0, height = 0;       // pixels at the rasterised size
  int pixelSize = 0;               // the size it was rasterised at
};

class TextTextureCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 160;

  TextTextureCache(SDL_Renderer* renderer, FontSizes& fonts, std::size_t capacity = kDefaultCapacity);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // Marks the start of a frame: texts used since are kept over older ones.
  void BeginFrame() { ++frame_; }
  TextTexture Get(std::string_view text, float pixelSize, LineAlign align);
  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Entry {
    std::string text;
    int pixelSize = 0;
    LineAlign align = LineAlign::Left;
    TextTexture made;
    std::uint64_t lastUsed = 0;
  };
  TextTexture Rasterise(std::string_view text, int pixelSize, LineAlign align);
  Entry& SlotForNewText();

  SDL_Renderer* renderer_;
  FontSizes& fonts_;
  std::size_t capacity_;
  std::uint64_t frame_ = 0;
  std::vector<Entry> entries_;
  std::string scratch_;  // the text with a terminating zero for SDL_ttf
};

}  // namespace engine
