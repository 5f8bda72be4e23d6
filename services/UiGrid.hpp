#pragma once
// Lays out the children of its object in rows of `columns` cells, left to right and top
// to bottom in sibling order, from the top-left corner of its own rectangle. Each child
// with a RectTransform gets a cell of `cellSize` with its pivot in the middle, so a
// child that is scaled (a pressed zoom button) grows about its centre.
//
// It arranges whenever it becomes active: children added by a component of an
// ancestor as that ancestor becomes active (a dialog building its slots) are already
// there by then, because activation reaches children after their parents.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class UiGrid : public engine::Cloneable<UiGrid> {
 public:
  int columns = 1;
  engine::Vec2 cellSize{100, 100};
  engine::Vec2 spacing;

  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
};
