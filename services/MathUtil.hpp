#pragma once
// Small maths the board and widgets share: random picks and shuffles through the
// game's shared random source (so a seed replays the same game), signs, whole-number
// sums that cannot overflow, component-wise vector products, exchanges and two 2D line
// tests.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"

class MathUtil {
 public:
  MathUtil() = delete;

  // A new list with the same elements in a uniformly random order; the input is kept.
  template <class T>
  static std::vector<T> GetShuffle(const std::vector<T>& array);
  template <class T, std::size_t N>
  static std::array<T, N> GetShuffle(const std::array<T, N>& array);

  // An element at a uniform random index. An empty list has none to give: callers
  // pass non-empty ones, and get a default value otherwise.
  template <class T>
  static T GetRandomItem(const std::vector<T>& list);
  template <class T, std::size_t N>
  static T GetRandomItem(const std::array<T, N>& array);

  // One of min, min + step, ... up to max, uniformly; needs step > 0 and max >= min.
  static float GetRandomValue(float min, float max, float step);
  // 1 or -1, with even odds.
  static float GetRandomSign();
  // 1 or -1; not a number for 0, so callers test 0 first.
  static float GetSign(float value);

  static engine::Vec3 Abs(engine::Vec3 v);
  static engine::Vec3 Multi(engine::Vec3 a, engine::Vec3 b);
  static engine::Vec2 Multi(engine::Vec2 a, engine::Vec2 b);

  // a + b and a - b held at the ends of the int range instead of overflowing: a score,
  // a record or a balance read from an edited store can sit right at the top.
  static int SaturatingAdd(int a, int b);
  static int SaturatingSubtract(int a, int b);
  // A float cut to its whole part, held at the ends of the int range: the plain
  // conversion of a float past them is undefined, and a size read from the store and
  // scaled can land there. Not a number gives 0.
  static int SaturatingTruncate(float value);

  static void Swap(float& a, float& b);
  static void Swap(engine::Vec2& a, engine::Vec2& b);
  static void Swap(engine::Vec3& a, engine::Vec3& b);
  static void Swap(engine::Color& a, engine::Color& b);

  // Whether segments p1-p2 and p3-p4 meet in the x-y plane; touching ends count.
  // Parallel and collinear segments never do.
  static bool CheckLineSegmentIntersection(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                           engine::Vec3 p4);
  // Where the line through p1, p2 meets the line through p3, p4 in the x-y plane (z = 0);
  // (0, 0, 0) for parallel or coincident lines. The lines are infinite.
  static engine::Vec3 GetLineIntersectionPoint(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                               engine::Vec3 p4);

 private:
  // Fills result[0..n) from source in a random order of source's indices: each step
  // draws one of the indices still unused, so every order is equally likely.
  template <class Source, class Result>
  static void FillShuffled(const Source& source, Result& result);
  template <class Container>
  static auto RandomItemOf(const Container& items);
};

template <class Source, class Result>
void MathUtil::FillShuffled(const Source& source, Result& result) {
  const int count = static_cast<int>(source.size());
  std::vector<int> unused(source.size());
  for (int i = 0; i < count; ++i) unused[static_cast<std::size_t>(i)] = i;
  for (std::size_t j = 0; j < source.size(); ++j) {
    const int r = engine::Random::Range(0, static_cast<int>(unused.size()));
    const auto picked = unused.begin() + r;
    result[j] = source[static_cast<std::size_t>(*picked)];
    unused.erase(picked);
  }
}

template <class Container>
auto MathUtil::RandomItemOf(const Container& items) {
  using Item = typename Container::value_type;
  if (items.empty()) return Item{};
  return Item(items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))]);
}

template <class T>
std::vector<T> MathUtil::GetShuffle(const std::vector<T>& array) {
  std::vector<T> result(array);
  FillShuffled(array, result);
  return result;
}

template <class T, std::size_t N>
std::array<T, N> MathUtil::GetShuffle(const std::array<T, N>& array) {
  std::array<T, N> result(array);
  FillShuffled(array, result);
  return result;
}

template <class T>
T MathUtil::GetRandomItem(const std::vector<T>& list) {
  return RandomItemOf(list);
}

template <class T, std::size_t N>
T MathUtil::GetRandomItem(const std::array<T, N>& array) {
  return RandomItemOf(array);
}
