#include "engine/core/Entropy.hpp"

#include <sys/random.h>

#include <random>

namespace engine {

std::uint64_t EntropySeed() {
  std::uint64_t drawn = 0;
  if (getentropy(&drawn, sizeof drawn) != 0) {
    // A system without the call still has a random device (it throws when it has none).
    std::random_device device;
    drawn = (std::uint64_t{device()} << 32) ^ device();
  }
  return drawn % kDrawnSeedLimit;
}

std::uint64_t SeedOrEntropy(std::optional<std::uint64_t> given) { return given ? *given : EntropySeed(); }

}  // namespace engine
