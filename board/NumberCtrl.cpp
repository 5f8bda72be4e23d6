#include "board/NumberCtrl.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/PoolCtrl.hpp"

namespace {

float DigitScaleFor(std::size_t characters) {
  if (characters <= 3) return 0.7f;
  if (characters == 4) return 0.5f;
  if (characters == 5) return 0.4f;
  return 0.3f;
}

}  // namespace

void NumberCtrl::RemoveLastDigit() {
  engine::GameObject* digit = digits.back();
  digits.pop_back();
  digit->SetParent(nullptr, true);
  PoolCtrl::Instance()->ReleaseObject(digit);
}

void NumberCtrl::SetValue(std::string_view str) {
  const std::size_t n = str.size();
  const float s = DigitScaleFor(n);
  while (digits.size() > n) RemoveLastDigit();
  while (digits.size() < n) {
    engine::GameObject* digit = PoolCtrl::Instance()->GetObject(EntityType::Digit);
    digits.push_back(digit);
    digit->SetParent(&gameObject(), /*worldPositionStays=*/false);
  }
  const engine::Color color = ThemeCtrl::Instance()->CurTheme().numberColor;
  for (std::size_t i = 0; i < n; ++i) {
    const int index = str[i] == '+' ? 10 : str[i] - '0';
    auto* renderer = digits[i]->GetComponent<engine::SpriteRenderer>();
    renderer->sprite = source->Get(index);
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
