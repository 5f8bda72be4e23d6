/*
 * Places each child by its sibling index, overwriting its anchors, pivot, size and position.
 */
#include "services/UiGrid.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

void UiGrid::Arrange() {
  const std::size_t perRow = static_cast<std::size_t>(std::max(1, columns));
  const engine::GameObject& frame = gameObject();
  for (std::size_t i = 0; i < frame.childCount(); ++i) {
    auto* rect = frame.GetChild(i)->GetComponent<engine::RectTransform>();
    // A skipped child still uses up its cell, since the index counts it.
    if (rect == nullptr) continue;
    const auto column = static_cast<float>(i % perRow);
    const auto row = static_cast<float>(i / perRow);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(cellSize);
    // y grows upwards, hence the minus. With two columns of 100 x 100 cells and no spacing, child
    // 3 lands at (150, -150).
    rect->SetAnchoredPosition({column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                               -(row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)});
  }
}
