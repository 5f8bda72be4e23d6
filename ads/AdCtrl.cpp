#include "ads/AdCtrl.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/store/Prefs.hpp"
#include "services/ActionUtil.hpp"
#include "services/EventCtrl.hpp"

namespace {

// Ticks of 100 ns from the start of year 1, as the stored key counts them.
constexpr double kTicksPerSecond = 1e7;
constexpr double kEpochTicks = 621355968000000000.0;

}  // namespace

void AdCtrl::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void AdCtrl::LoadRewarded() { engine::Log::Debug("AdCtrl.LoadRewarded: the old ad component loads nothing"); }

void AdCtrl::ShowInterstitialDelay(float seconds) {
  ActionUtil::RunAction(*this, seconds, [] {});
}

long long AdCtrl::NowTicks() {
  // At this size a double is exact to 128 ticks, or 12.8 microseconds, which is enough for spans
  // in seconds.
  return static_cast<long long>(engine::WallClock::Now() * kTicksPerSecond + kEpochTicks);
}

// Text that is no 64-bit number (out of range included) counts as 0 ticks. The time
// between is taken in doubles: a stored number far from now would overflow the
// difference of two 64-bit counts.
double AdCtrl::GetTimeFromLastShowInterstitial() const {
  const std::string stored = engine::Prefs::GetString(KeyLastShowInterstitialTimeTicks, "0");
  char* end = nullptr;
  errno = 0;
  long long ticks = std::strtoll(stored.c_str(), &end, 10);
  if (end == stored.c_str() || *end != '\0' || errno == ERANGE) ticks = 0;
  return (static_cast<double>(NowTicks()) - static_cast<double>(ticks)) / kTicksPerSecond;
}

void AdCtrl::OnInterstitialClosed() {
  // Stored before the event is raised, so a subscriber that asks for the elapsed time gets about
  // zero.
  engine::Prefs::SetString(KeyLastShowInterstitialTimeTicks, std::to_string(NowTicks()));
  if (EventCtrl* events = EventCtrl::Instance())
    events->TriggerEvent(InterstitialAdClosedEvent, nullptr, nullptr);
}
