#pragma once
// Keeps its object at a fixed height from the top edge of the main camera's view, for a
// world object that belongs to the bar across the top of the screen: a phone taller than
// 16:9 shows more world above the board, and the bar stays at the screen's top edge.
// It follows the camera when the screen changes shape; its x stays where it was put.

#include "engine/core/Component.hpp"

class TopEdgePin : public engine::Cloneable<TopEdgePin> {
 public:
  // World units from the view's top edge to the object's position; below it is negative.
  float offsetFromTop = 0;

 protected:
  // On every activation, so an effect shown and played at once plays in its place.
  void OnEnable() override { Place(); }
  void Update() override { Place(); }

 private:
  void Place();
};
