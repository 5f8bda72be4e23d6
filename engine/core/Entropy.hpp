#pragma once
// Seeds for a run that was given none. Every start of the game without a seed deals a
// new game, so its seed comes from the system's entropy: the kernel's on the desktop
// (getentropy), the browser's crypto.getRandomValues in a page (emscripten answers
// getentropy with it).

#include <cstdint>
#include <optional>

namespace engine {

// Drawn seeds stay below 2^53: a number that JavaScript reads exactly (the page's dump
// shows it), so a run seen in a page can be played again with --seed.
inline constexpr std::uint64_t kDrawnSeedLimit = std::uint64_t{1} << 53;

// A seed from the system's entropy, below kDrawnSeedLimit.
std::uint64_t EntropySeed();

// `given` when there is one; otherwise a seed from the system's entropy.
std::uint64_t SeedOrEntropy(std::optional<std::uint64_t> given);

}  // namespace engine
