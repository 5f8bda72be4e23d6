/*
 * Shortens large block values by whole division, trying the largest unit first so that 1048576
 * reads "1M" and not "1024K".
 */
#include "board/BlockValueText.hpp"

namespace {

struct Unit {
  int size;
  char letter;
};

constexpr Unit kUnits[] = {{1 << 30, 'G'}, {1 << 20, 'M'}, {1 << 10, 'K'}};

}  // namespace

std::string BlockValueText(int value) {
  if (value <= kLongestFullValue) return std::to_string(value);
  for (const Unit& unit : kUnits) {
    if (value >= unit.size) return std::to_string(value / unit.size) + unit.letter;
  }
  return std::to_string(value);
}
