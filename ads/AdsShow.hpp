#pragma once
// The game's one door to advertising: game code asks for advertisements here, by
// placement name, and never talks to the ad network or the ads controller itself.
// The facade adds a start-up sequence (the app-open advertisement 1 s after it is
// made, the bottom banner 3 s after it first becomes active), a game-time gap between
// interstitials, and the hand-back of rewards for the rewarded placements.
//
// The controller may outlive the facade (it is kept across screens): every callback
// the facade hands it checks that the facade still lives. A rewarded request whose
// answer is dropped because a newer request replaced it gives its dialog the "no
// reward" answer, so no dialog waits for it for ever.
//
// A reward the network pays is handed out once, also when it comes late (after the
// answer said "no reward", or after a newer request replaced the answer): then it acts
// as it would have in time, as long as it still makes sense. A revive acts only while the
// continue offer still stands (a continue bought meanwhile is the one continue). When
// the screen that asked is gone, coins are still paid; a revive or a booster, which
// belonged to that screen's game, is dropped with a log line.
//
// A rewarded press that finds nothing to show says "Ad Not Available" and asks for a
// load, so the next press may find one.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace Ads {

class AdsShow : public engine::Cloneable<AdsShow> {
 public:
  // The placements the facade requests on its own behalf.
  static constexpr std::string_view BannerPlacement = "BANNER_BOTTOM";
  static constexpr std::string_view AppOpenPlacement = "AppOpen";
  static constexpr float AppOpenWait = 1.0f;
  static constexpr float BannerWait = 3.0f;
  static constexpr float GapAfterInterstitial = 60.0f;

  // The facade in use, set when it first becomes active.
  static inline AdsShow* instance = nullptr;

  float minTimeBetweenAds = 0;  // game-time seconds
  float lastAdTime = 0;         // game clock

  void ShowBanner();
  void AppOpenAd();
  void ShowInterstitial(std::string_view placement);
  void HideBanner();
  void ShowSquareBanner(std::string_view placement);
  void ShowRewardedAd(std::string_view placement);
  engine::Routine WaitForBanner(float seconds);
  engine::Routine ShowAppOpenAd(float seconds);
  // The answer to a rewarded request: what the placement's dialog gets for a reward,
  // or for none.
  void HandOutReward(std::string_view placement, bool rewarded);
  // What a reward does once the screen that asked for it is gone.
  static void HandOutRewardAfterTheScreen(std::string_view placement);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // A routine request replaces the controller's waiting one: answer a rewarded one first.
  void ReleaseWaitingReward();
  void SayNotAvailable(std::string_view placement);
  void Revive();
  void PayCoins();

  std::string waitingReward_;  // the rewarded placement whose answer has not come yet
  bool asking_ = false;        // inside the controller's Show: an answer now means nothing was ready
};

}  // namespace Ads

// Game code names the facade plainly.
using Ads::AdsShow;
