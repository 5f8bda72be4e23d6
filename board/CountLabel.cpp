/*
 * Writes a number into a label at a size fitted to its length.
 */
#include "board/CountLabel.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace count_label {

float FittedSize(int digits, float width, float fullSize) {
  if (digits <= 0 || width <= 0) return fullSize;
  // Six digits in a width of 210 get 210 / (0.7 * 6) = 50, unless fullSize is smaller.
  return std::min(fullSize, width / (kDigitAdvance * static_cast<float>(digits)));
}

void Show(engine::Text& label, std::int64_t value, float fullSize) {
  const std::string text = std::to_string(value);
  const auto* box = label.gameObject().GetComponent<engine::RectTransform>();
  // No box gives width 0, and so fullSize.
  const float width = box != nullptr ? box->sizeDelta().x : 0;
  label.fontSize = FittedSize(static_cast<int>(text.size()), width, fullSize);
  label.SetText(text);
}

}  // namespace count_label
