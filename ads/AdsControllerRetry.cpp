// Timed retries of failed loads. Without them one unfilled request at the start would
// leave a kind empty until some other advertisement closes, and every button that asks
// for it dead for the session. Each kind waits on its own, twice as long after every
// failure in a row, and starts from the first wait again once it fills.
#include <algorithm>

#include "ads/AdsController.hpp"
#include "engine/core/WallClock.hpp"

namespace Ads {

void AdsController::ScheduleRetry(AdType type) {
  Retry& retry = retries_[type];
  retry.wait = retry.wait == 0 ? RetryFirstWait : std::min(retry.wait * 2, RetryLongestWait);
  retry.due = engine::WallClock::Now() + retry.wait;
}

void AdsController::ResetRetry(AdType type) { retries_.erase(type); }

double AdsController::RetryDue(AdType type) const {
  const auto it = retries_.find(type);
  return it == retries_.end() ? 0 : it->second.due;
}

void AdsController::RunDueRetries() {
  if (retries_.empty() || !IsInitialized) return;
  const double now = engine::WallClock::Now();
  for (auto& [type, retry] : retries_) {
    if (retry.due == 0 || now < retry.due) continue;
    retry.due = 0;
    for (const Placement& placement : placements) {
      if (placement.type == type) Request(placement);
    }
  }
}

}  // namespace Ads
