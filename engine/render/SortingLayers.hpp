#pragma once
// The named draw layers of the game, set by the screen: a layer's index in the list is
// its draw order (index 0 first, at the back). Until a screen sets them there is one
// layer, "Default". A name that is not in the list draws as index 0 and is logged once
// (per name, until the list is set again), so a misspelt layer is noticed without
// flooding the log every frame.
//
// One list for the whole game, like the layer table of a project's settings.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayers {
  static void Set(std::initializer_list<std::string_view> names);
  static void Set(const std::vector<std::string>& names);
  static const std::vector<std::string>& names();
  static int IndexOf(std::string_view name);
  // Raised by every Set, so holders of a cached index know to look it up again.
  static std::uint32_t generation();
};

// A layer name with its index cached until the layer list changes: components keep one
// so that building the draw list does not compare strings every frame.
class SortingLayerRef {
 public:
  void Set(std::string_view name);
  int index() const;

 private:
  std::string name_ = "Default";
  mutable int index_ = 0;
  mutable std::uint32_t generation_ = 0;  // 0: never looked up
};

}  // namespace engine
