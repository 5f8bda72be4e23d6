#pragma once
// Where a text sits in its rectangle. Its own header so that the UI's Text need not see
// the whole draw list.

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace engine
