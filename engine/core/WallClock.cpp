/*
 * Answers time queries from a replaceable source held in two file-level variables, and falls back
 * to the system clock while none is set.
 */
#include "engine/core/WallClock.hpp"

#include <chrono>

namespace engine {

namespace {

WallClock::Source gSource = nullptr;
void* gUser = nullptr;

}  // namespace

double WallClock::Now() {
  if (gSource != nullptr) return gSource(gUser);
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

void WallClock::Use(Source source, void* user) {
  gSource = source;
  gUser = user;
}

// The clock is registered by its address, so the object has to stay where it was built.
ManualWallClock::ManualWallClock(double start) : now_(start) { WallClock::Use(&ManualWallClock::Read, this); }

ManualWallClock::~ManualWallClock() { WallClock::Use(nullptr, nullptr); }

}  // namespace engine
