#include "board/NumberCtrl.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "board/BlockValueText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/PoolCtrl.hpp"

namespace {

// Glyphs stand one scale unit apart. A block's face is 2.3 wide and its outline ring
// lies 0.15 inside that edge, so a row of glyphs gets 1.86 units: the widest digits keep
// clear of the ring. Short numbers stop at a size that still leaves the face around them.
constexpr float kRowWidth = 1.86f;
constexpr float kLargestScale = 0.8f;

// str with its number part in the text it reads as on a block.
std::string ShownText(std::string_view str) {
  const bool sign = !str.empty() && (str.front() == '+' || str.front() == NumberSpriteSource::kTimes);
  const std::string_view number = sign ? str.substr(1) : str;
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::string(str);
  return std::string(sign ? str.substr(0, 1) : "") + BlockValueText(value);
}

}  // namespace

float NumberCtrl::GlyphScaleFor(std::size_t characters) {
  return std::min(kLargestScale, kRowWidth / static_cast<float>(std::max<std::size_t>(characters, 1)));
}

void NumberCtrl::RemoveLastDigit() {
  engine::GameObject* digit = digits.back();
  digits.pop_back();
  digit->SetParent(nullptr, true);
  PoolCtrl::Instance()->ReleaseObject(digit);
}

void NumberCtrl::SetValue(std::string_view str) { LayOut(ShownText(str)); }

void NumberCtrl::LayOut(std::string_view glyphs) {
  const std::size_t n = glyphs.size();
  const float s = GlyphScaleFor(n);
  while (digits.size() > n) RemoveLastDigit();
  while (digits.size() < n) {
    engine::GameObject* digit = PoolCtrl::Instance()->GetObject(EntityType::Digit);
    digits.push_back(digit);
    digit->SetParent(&gameObject(), /*worldPositionStays=*/false);
  }
  const engine::Color color = ThemeCtrl::Instance()->CurTheme().numberColor;
  for (std::size_t i = 0; i < n; ++i) {
    auto* renderer = digits[i]->GetComponent<engine::SpriteRenderer>();
    renderer->sprite = source->Get(NumberSpriteSource::IndexOf(glyphs[i]));
    renderer->SetColor(color);
    digits[i]->SetLocalScale({s, s, 1});
    const float x = offsetX + s * (static_cast<float>(i) + 0.5f - static_cast<float>(n) / 2.0f);
    digits[i]->SetLocalPosition({x, y, 0});
  }
}

void NumberCtrl::ClearValue() {
  while (!digits.empty()) RemoveLastDigit();
}

void NumberCtrl::SetDigitLayer(const char* layer) {
  for (engine::GameObject* digit : digits)
    digit->GetComponent<engine::SpriteRenderer>()->SetSortingLayer(layer);
}

void NumberCtrl::SetSortingLayerBeforeShooting() { SetDigitLayer("BulletBlockDigit"); }

void NumberCtrl::SetSortingLayerAfterShooting() { SetDigitLayer("BlockDigit"); }
