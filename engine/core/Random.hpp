#pragma once
// The shared random source. Our own generator and distributions (PCG32), so a seed
// gives the same game on every standard library and platform.

#include <cstdint>

namespace engine {

class RandomSource {
 public:
  // The seed of a source nobody seeded: the same sequence every time.
  static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

  explicit RandomSource(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();
  // Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Uniform float in [0, 1], both ends included.
  float Value();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// Reads the random source of the world in use.
struct Random {
  static int Range(int min, int max);
  static float value();
};

}  // namespace engine
