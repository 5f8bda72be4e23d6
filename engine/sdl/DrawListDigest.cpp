/*
 * Folds what a frame draws into one 64-bit number. DigestOf feeds a single Digest with the game
 * area, the clear colour, the sprites and then the UI items, and the overloads of Add break each
 * part down into 64-bit words. The running state depends on what came before, so the order of the
 * items counts as well as their content. Sprites enter by address, so digests can only be compared
 * within one run.
 */
#include "engine/sdl/DrawListDigest.hpp"

#include <cstring>

#include "engine/render/Texture.hpp"

namespace engine {

namespace {

// 64-bit words folded in with a multiply and rotate, finished with a strong mix: a
// change of any field, even of one bit of one float, changes the result.
class Digest {
 public:
  void Add(std::uint64_t value) {
    // Mix turns 0 into 0, so the added constant keeps a zero value from being folded in as
    // nothing.
    state_ = (state_ ^ Mix(value + kOdd)) * kPrime;
    state_ = (state_ << 29) | (state_ >> 35);
  }
  void Add(float value) {
    std::uint32_t bits = 0;
    // Works on the bits, so 0.0 and -0.0 count as different although they compare equal.
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
  }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(const Rect& r) {
    Add(r.x);
    Add(r.y);
    Add(r.width);
    Add(r.height);
  }
  void Add(std::string_view text) {
    // The length tells apart texts that pack into the same word, such as "a" and a zero byte
    // followed by "a". Ten characters give the length, a word of eight and a word of two.
    Add(static_cast<std::uint64_t>(text.size()));
    std::uint64_t word = 0;
    std::size_t filled = 0;
    for (const char c : text) {
      word = (word << 8) | static_cast<unsigned char>(c);
      if (++filled == 8) {
        Add(word);
        word = 0;
        filled = 0;
      }
    }
    if (filled > 0) Add(word);
  }
  void Add(const Sprite* sprite) {
    Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(sprite)));
    if (sprite == nullptr) return;
    Add(sprite->texture().id());
    // Repainting a texture keeps its id, so only the version shows that its pixels changed.
    Add(static_cast<std::uint64_t>(sprite->texture().version()));
    Add(sprite->uv());
  }

  std::uint64_t Result() const { return Mix(state_); }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;
  static constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15ull;

  // Each step can be undone, so two different inputs never give the same output.
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_ = 0xcbf29ce484222325ull;
};

void AddSprite(Digest& digest, const SpriteDrawItem& item) {
  digest.Add(item.sprite);
  digest.Add(item.color);
  for (const Vec2& corner : item.screenCorners) digest.Add(corner);
}

void AddUiItem(Digest& digest, const UiDrawItem& item) {
  digest.Add(static_cast<std::uint64_t>(item.kind));
  for (const Vec2& corner : item.corners) digest.Add(corner);
  digest.Add(item.size);
  digest.Add(item.rotationZ);
  digest.Add(item.color);
  if (item.kind == UiDrawKind::Image) {
    digest.Add(item.sprite);
    digest.Add(static_cast<std::uint64_t>(item.fillMethod));
    digest.Add(item.fillAmount);
    digest.Add(static_cast<std::uint64_t>(item.fillReversed));
  } else {
    digest.Add(item.text);
    digest.Add(item.fontSize);
    digest.Add(static_cast<std::uint64_t>(item.alignment));
  }
}

}  // namespace

std::uint64_t DigestOf(const DrawList& list, const GameArea& area) {
  Digest digest;
  for (const int value : {area.x, area.y, area.width, area.height}) {
    digest.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
  }
  digest.Add(static_cast<std::uint64_t>(list.clearColor().has_value()));
  if (list.clearColor()) digest.Add(*list.clearColor());
  digest.Add(static_cast<std::uint64_t>(list.sprites().size()));
  for (const SpriteDrawItem& item : list.sprites()) AddSprite(digest, item);
  digest.Add(static_cast<std::uint64_t>(list.uiItems().size()));
  for (const UiDrawItem& item : list.uiItems()) AddUiItem(digest, item);
  return digest.Result();
}

}  // namespace engine
