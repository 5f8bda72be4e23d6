#pragma once
// JSON text nested as deep as a test needs, built in a loop: arrays, objects, or the
// two taking turns. The readers of text from disk are run on it to show that nesting
// up to the limit is read and anything deeper is turned away without a crash.

#include <string>
#include <utility>
#include <vector>

#include "engine/store/JsonNesting.hpp"

namespace deep_json {

enum class Shape { Arrays, Objects, Mixed };

// `levels` containers around the number 1: Arrays 2 is [[1]], Objects 2 is
// {"k":{"k":1}}, Mixed 2 is [{"k":1}].
inline std::string Nested(Shape shape, int levels) {
  std::string open, close;
  for (int level = 0; level < levels; ++level) {
    const bool array = shape == Shape::Arrays || (shape == Shape::Mixed && level % 2 == 0);
    open += array ? "[" : "{\"k\":";
    close += array ? "]" : "}";
  }
  return open + "1" + std::string(close.rbegin(), close.rend());
}

struct Case {
  std::string name;
  Shape shape;
  int levels;
  bool withinLimit;
};

// For a value that a reader's text holds `around` levels deep: per shape, the deepest
// value still inside the limit, one level more, and 100,000 levels.
inline std::vector<Case> CasesInside(int around) {
  const int deepest = engine::kMaxJsonNesting - around;
  std::vector<Case> cases;
  for (const auto& [shape, name] : {std::pair{Shape::Arrays, "arrays"}, std::pair{Shape::Objects, "objects"},
                                    std::pair{Shape::Mixed, "mixed"}}) {
    cases.push_back({std::string(name) + " at the limit", shape, deepest, true});
    cases.push_back({std::string(name) + " one level beyond", shape, deepest + 1, false});
    cases.push_back({std::string(name) + " 100,000 deep", shape, 100000, false});
  }
  return cases;
}

}  // namespace deep_json
