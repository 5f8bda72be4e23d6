#include "board/ChainCounter.hpp"

#include <algorithm>
#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

// Glyphs are one unit wide and 4/3 tall at scale 1 (the digit template); a block's
// number stands this far above its centre.
constexpr float kGlyphHeight = 4.0f / 3.0f;
constexpr float kBlockNumberY = 0.05f;

}  // namespace

float ChainCounter::ScaleFor(int merges) {
  const float grown = SmallestScale + ScalePerMerge * static_cast<float>(merges - FirstCountedMerge);
  return std::clamp(grown, SmallestScale, LargestScale);
}

float ChainCounter::DropUnderBlock() {
  // The tallest glyphs are those of the shortest texts: one digit on a block, "+4" points.
  const float numberBottom = kBlockNumberY - NumberCtrl::GlyphScaleFor(1) * kGlyphHeight / 2;
  const float pointsTop = -BattleCtrl::PointAnimOffsetStart + NumberCtrl::GlyphScaleFor(2) * kGlyphHeight / 2;
  return -(numberBottom + pointsTop) / 2;
}

void ChainCounter::ShowUnder(int merges, const engine::GameObject& survivor) {
  engine::GameObject& mark = gameObject();
  engine::Tweens::Kill(mark);
  shown_ = merges;
  mark.SetActive(true);
  if (glyphs != nullptr) {
    glyphs->SetValue(NumberSpriteSource::kTimes + std::to_string(merges));
    for (engine::GameObject* glyph : glyphs->digits) {
      auto* sprite = glyph->GetComponent<engine::SpriteRenderer>();
      sprite->SetColor(glyphColor);
      sprite->SetSortingLayer("Effects");
      sprite->sortingOrder = backing != nullptr ? backing->sortingOrder + 1 : 0;
    }
  }
  const std::size_t count = glyphs != nullptr ? glyphs->digits.size() : 0;
  const float glyphScale = NumberCtrl::GlyphScaleFor(count);
  if (backing != nullptr)
    backing->drawSize =
        engine::Vec2{glyphScale * static_cast<float>(count) + PadX, glyphScale * kGlyphHeight + PadY};
  // On the board, where the merge happened: it rides with the board, not with the block.
  const engine::Vec3 at = survivor.localPosition();
  mark.SetLocalPosition({at.x, at.y - DropUnderBlock(), 0});
  mark.SetLocalScale({0, 0, 1});
  engine::DOScale(mark, ScaleFor(merges), GrowDuration).SetEase(engine::Ease::OutQuad);
  engine::Tweens::DelayedCall(ShowDuration, [this] { Hide(); }).SetLink(mark);
}

void ChainCounter::Hide() {
  engine::GameObject& mark = gameObject();
  engine::Tweens::Kill(mark);
  shown_ = 0;
  if (glyphs != nullptr) glyphs->ClearValue();
  mark.SetActive(false);
}
