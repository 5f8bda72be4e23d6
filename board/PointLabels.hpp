#pragma once
// The "+N" points of merges that are on show at the same time, kept apart. All of them
// drift down by the same distance over the same time with an easing that slows down,
// so a label that starts below another one never catches it up; a new label that would
// run into one still on show therefore starts just below it instead.

#include <array>

namespace engine {
class GameObject;
}

class PointLabels {
 public:
  static constexpr int kCapacity = 16;  // more than the pools hold
  static constexpr float kGap = 0.12f;  // world units between stacked labels

  // A label's rectangle in the board's space: centre and half sizes.
  struct Box {
    float x = 0, y = 0, halfWidth = 0, halfHeight = 0;
  };

  // The drawn rectangle of a label showing its digits, in its parent's space.
  static Box BoxOf(const engine::GameObject& label);

  // The start height for a label of the box's size that wants to start at box.y and
  // then drift `drift` units down.
  float PlaceStart(Box wanted, float drift) const;

  // The label, placed with its box, is on show until Remove; where it has drifted to
  // is read from its position.
  void Add(const engine::GameObject& label, Box box);
  void Remove(const engine::GameObject& label);
  void Clear() { live_ = {}; }

 private:
  struct Live {
    const engine::GameObject* label = nullptr;
    float x = 0, halfWidth = 0, halfHeight = 0;
    float offsetY = 0;  // box centre above the label's own position
  };
  std::array<Live, kCapacity> live_{};
};
