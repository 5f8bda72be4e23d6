/*
 * Steps a 64-bit linear generator and scrambles its old state into 32 bits, from which the integer
 * and float draws are derived. Callers of Random share the current world's sequence, so an extra
 * draw shifts all later ones.
 */
#include "engine/core/Random.hpp"

#include "engine/core/World.hpp"

namespace engine {

void RandomSource::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the full period.
  increment_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

std::uint32_t RandomSource::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask avoids an undefined shift by 32 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  // For a span of 10, limit is 4294967290; the few draws from there up would favour low results
  // and are repeated.
  std::uint32_t draw = NextU32();
  while (draw >= limit) draw = NextU32();
  return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float RandomSource::Value() {
  constexpr std::uint32_t kSteps = (1u << 24) - 1;  // 24 bits fit a float exactly
  return static_cast<float>(NextU32() >> 8) / static_cast<float>(kSteps);
}

int Random::Range(int min, int max) { return World::Current().random().Range(min, max); }
float Random::value() { return World::Current().random().Value(); }

}  // namespace engine
