#pragma once
// What a running game holds, counted. Whatever a battle screen makes (objects and
// their components, tweens, routines, pooled objects, button listeners) must go with
// it, and what the host records (sounds, opened pages) is bounded, so two counts taken
// at the same moment of two games (say, the first frame of a new battle screen) are
// equal however many games came between. Heap bytes are counted apart, by whoever can
// (the tests' allocation counter).

#include <cstddef>
#include <ostream>

#include "engine/headless/HeadlessHost.hpp"

namespace app {

struct Footprint {
  std::size_t objects = 0;  // every live object, templates included
  std::size_t components = 0;
  std::size_t tweens = 0;  // free-standing tweens and sequences alive
  std::size_t routines = 0;
  std::size_t pooled = 0;  // objects the pools hold, ready or handed out
  std::size_t clickListeners = 0;
  std::size_t keptSounds = 0;
  std::size_t keptUrls = 0;

  bool operator==(const Footprint&) const = default;
};

Footprint MeasureFootprint(engine::HeadlessHost& host);

// "objects 812, components 1530, tweens 3, ..."
std::ostream& operator<<(std::ostream& out, const Footprint& footprint);

}  // namespace app
