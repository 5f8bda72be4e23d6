#include "board/PointLabels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/NumberCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

PointLabels::Box PointLabels::BoxOf(const engine::GameObject& label) {
  float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
  const engine::Vec3 at = label.localPosition();
  const engine::Vec3 scale = label.localScale();
  const NumberCtrl* number = label.GetComponent<NumberCtrl>();
  if (number == nullptr || number->digits.empty()) return {at.x, at.y, 0, 0};
  for (const engine::GameObject* digit : number->digits) {
    const auto* renderer = digit->GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) continue;
    const engine::Vec3 p = digit->localPosition();
    const engine::Vec3 s = digit->localScale();
    const float halfW = renderer->size().x * std::fabs(s.x) * 0.5f;
    const float halfH = renderer->size().y * std::fabs(s.y) * 0.5f;
    left = std::min(left, p.x - halfW);
    right = std::max(right, p.x + halfW);
    bottom = std::min(bottom, p.y - halfH);
    top = std::max(top, p.y + halfH);
  }
  if (right < left) return {at.x, at.y, 0, 0};
  return {at.x + (left + right) * 0.5f * scale.x, at.y + (bottom + top) * 0.5f * scale.y,
          (right - left) * 0.5f * std::fabs(scale.x), (top - bottom) * 0.5f * std::fabs(scale.y)};
}

float PointLabels::PlaceStart(Box wanted, float drift) const {
  float y = wanted.y;
  // Every push moves the label below one more label on show, so this ends.
  for (int pushes = 0; pushes <= kCapacity; ++pushes) {
    bool pushed = false;
    for (const Live& other : live_) {
      if (other.label == nullptr) continue;
      if (std::fabs(other.x - wanted.x) >= other.halfWidth + wanted.halfWidth) continue;
      const float otherY = other.label->localPosition().y + other.offsetY;
      const float otherBottom = otherY - other.halfHeight;
      const float otherTop = otherY + other.halfHeight;
      const bool startsBelow = y + wanted.halfHeight + kGap <= otherBottom;
      // Above it all the way: even at the end of its drift it stays over the other's
      // present place, which the other only leaves downwards.
      const bool staysAbove = y - drift - wanted.halfHeight - kGap >= otherTop;
      if (startsBelow || staysAbove) continue;
      y = otherBottom - kGap - wanted.halfHeight;
      pushed = true;
    }
    if (!pushed) break;
  }
  return y;
}

void PointLabels::Add(const engine::GameObject& label, Box box) {
  Remove(label);
  const Live entry{&label, box.x, box.halfWidth, box.halfHeight, box.y - label.localPosition().y};
  for (Live& slot : live_) {
    if (slot.label == nullptr) {
      slot = entry;
      return;
    }
  }
  // More labels than ever show at once: the newest one is kept apart from the rest.
  live_.back() = entry;
}

void PointLabels::Remove(const engine::GameObject& label) {
  for (Live& slot : live_) {
    if (slot.label == &label) slot = Live{};
  }
}
