// The reward ledger: the rewarded advertisement shown last, and the one place its reward
// goes to. The routine that showed it hands the reward on in its answer; a signal that
// comes when no routine waits for it any more goes to the request's late-reward callback.
// Either way the reward goes out once, however often the network signals it (a test
// advertisement signals at its close and again when it pays).
#include <utility>

#include "ads/AdsController.hpp"
#include "engine/core/Log.hpp"

namespace Ads {

void AdsController::RecordRewardedShow(Placement& placement) {
  rewardedShow_ = RewardedShow{};
  rewardedShow_.id = ++rewardedShows_;
  rewardedShow_.placement = &placement;
}

std::uint64_t AdsController::ClaimRewardedShow(LateRewardCallback lateReward) {
  rewardedShow_.awaitedByRoutine = true;
  rewardedShow_.lateReward = std::move(lateReward);
  return rewardedShow_.id;
}

bool AdsController::AnswerRewardedShow(std::uint64_t show, bool rewarded) {
  if (show == 0 || rewardedShow_.id != show) return rewarded;
  rewardedShow_.awaitedByRoutine = false;
  if (rewardedShow_.handedOn) return false;
  rewardedShow_.handedOn = rewarded;
  return rewarded;
}

// The routine that waited for the reward is being replaced: a signal that already came
// goes out now, before the new routine forgets it; a later one goes out when it comes.
void AdsController::ReleaseRewardedShow() {
  if (!rewardedShow_.awaitedByRoutine) return;
  rewardedShow_.awaitedByRoutine = false;
  if (earnedReward) PassOnLateReward();
}

void AdsController::PassOnLateReward() {
  RewardedShow& show = rewardedShow_;
  if (show.placement == nullptr || show.handedOn || show.awaitedByRoutine) return;
  show.handedOn = true;
  engine::Log::Info("OnAdEarnReward: " + show.placement->placement + " after its answer");
  // The callback may ask for the next advertisement, which replaces this record.
  const LateRewardCallback lateReward = std::move(show.lateReward);
  show.lateReward = nullptr;
  if (lateReward) lateReward();
}

}  // namespace Ads
