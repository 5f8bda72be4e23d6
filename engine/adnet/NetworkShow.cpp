// Full-screen advertisements on screen: show (or fail to), the rewarded countdown, the
// player's close, and the events each step queues for the ad object.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/adnet/Network.hpp"
#include "engine/adnet/PaidValues.hpp"

namespace adnet {

namespace {

// Holds at most one card and takes it from Show to Close, queueing for the ad the events each step
// brings. A rewarded card opens locked; AdvanceClock unlocks it when the countdown ends and queues
// a BeforeClose reward there, while Close queues an AfterClose one. The pointer and the back key
// both end in Close. Events belong to the ad object, so one that is unregistered or marked
// destroyed gets none of those still waiting, a late reward included. The card and the ad list
// hold plain pointers, so Forget has to run before an ad's memory goes.
constexpr double kCountdownSlack = 1e-6;

std::string WithFormat(std::string_view verb, Format format) {
  std::string line(verb);
  line += ' ';
  line += FormatName(format);
  return line;
}

// "coins 1", "coins 2.5"
std::string RewardText(const Reward& reward) {
  char amount[32];
  // Plain digits for whole numbers: %g would print 1000000 as 1e+06. The bound keeps the digits
  // well within the buffer.
  if (reward.amount == std::floor(reward.amount) && std::fabs(reward.amount) < 1e15) {
    std::snprintf(amount, sizeof amount, "%.0f", reward.amount);
  } else {
    std::snprintf(amount, sizeof amount, "%g", reward.amount);
  }
  return reward.type + " " + amount;
}

}  // namespace

bool Network::coversApp() const { return card_.has_value(); }

double Network::countdownLeft() const {
  if (!card_ || card_->ad->format() != Format::Rewarded || card_->earned) return 0;
  return std::max(0.0, card_->countdownEnd - clock_);
}

void Network::Show(FullScreenAd& ad, std::function<void(const Reward&)> onReward) {
  if (ad.shown_) return FailShow(ad, AdError{1, "The ad has already been shown."});
  if (ad.destroyed_) return FailShow(ad, AdError{1, "The ad has been destroyed."});
  if (card_) return FailShow(ad, AdError{2, "Another full-screen ad is on screen."});
  FormatBehaviour& behaviour = behaviours_[static_cast<std::size_t>(ad.format())];
  // Tested after the other refusals, so a show turned away because a card is up does not use the
  // flag up. Since shown_ is still false, the same ad can be shown again after this failure.
  if (behaviour.failNextShow) {
    behaviour.failNextShow = false;
    return FailShow(ad, AdError{0, "The test network was set to fail this show."});
  }
  ad.shown_ = true;
  Journal(WithFormat("show", ad.format()));
  Card& card = card_.emplace();
  card.ad = &ad;
  card.timing = rewardTiming_;
  card.closable = ad.format() != Format::Rewarded;
  card.countdownEnd = clock_ + kRewardedCountdown;
  card.onReward = std::move(onReward);
  card.title = std::string(FormatName(ad.format())) + " - " + ad.adUnitId();
  // Reads the card's ad and countdownEnd, so both must be set by now. A rewarded card starts at
  // "Reward in 5 s".
  UpdateCountdownText();
  QueueEvent(ad, 0, &FullScreenEvents::OnAdFullScreenContentOpened, "opened");
  QueueEvent(ad, 0, &FullScreenEvents::OnAdImpressionRecorded, "impression");
  // A rewarded ad is paid along with its reward, in QueueReward.
  if (ad.format() != Format::Rewarded) QueuePaid(ad, 0);
}

void Network::FailShow(FullScreenAd& ad, AdError error) {
  Journal("failed to show " + std::string(FormatName(ad.format())) + ": " + error.message);
  Queue(ad, 0, [ad = &ad, error = std::move(error)] {
    if (ad->destroyed_) return;
    const auto handler = ad->OnAdFullScreenContentFailed;  // it may drop the ad while it runs
    if (handler) handler(error);
  });
}

void Network::QueueEvent(FullScreenAd& ad, double delay, std::function<void()> FullScreenEvents::*event,
                         std::string_view journalVerb) {
  // The view is kept until delivery, so callers must pass text that lives on, such as a literal.
  // The event is a pointer to member, so a handler assigned after Show still counts.
  Queue(ad, delay, [this, ad = &ad, event, journalVerb] {
    if (ad->destroyed_) return;
    Journal(WithFormat(journalVerb, ad->format()));
    const auto handler = ad->*event;  // it may drop the ad while it runs
    if (handler) handler();
  });
}

void Network::QueuePaid(FullScreenAd& ad, double delay) {
  Queue(ad, delay, [this, ad = &ad] {
    if (ad->destroyed_) return;
    const AdValue value{PaidValueMicros(ad->format()), std::string(kPaidCurrency)};
    Journal(WithFormat("paid", ad->format()) + " " + std::to_string(value.valueMicros) + " " +
            value.currencyCode);
    const auto handler = ad->OnAdPaid;
    if (handler) handler(value);
  });
}

void Network::QueueReward(Card& card, double delay) {
  // Moves the handler out of the card, so this may be called only once for a card; the earned flag
  // sees to that.
  Queue(*card.ad, delay, [this, ad = card.ad, onReward = std::move(card.onReward)] {
    if (ad->destroyed_) return;
    const Reward reward{"coins", 1};
    Journal(WithFormat("reward", ad->format()) + " " + RewardText(reward));
    if (onReward) onReward(reward);
  });
  // Queued second with the same delay, so the paid event follows the reward.
  QueuePaid(*card.ad, delay);
}

bool Network::Close(bool early) {
  if (!card_ || (!card_->closable && !early)) return false;
  Card card = std::move(*card_);
  card_.reset();
  // Queued ahead of any reward, so the closed handler runs first even when secondsAfterClose is 0.
  // With Never, neither reward nor payment follows.
  QueueEvent(*card.ad, 0, &FullScreenEvents::OnAdFullScreenContentClosed, "closed");
  if (card.earned && card.timing.when == RewardTiming::When::AfterClose) {
    QueueReward(card, std::max(0.0, card.timing.secondsAfterClose));
  }
  return true;
}

bool Network::PointerUp(engine::Vec2 screen, const engine::ScreenInfo& screenInfo) {
  if (!card_) return false;
  if (card_->closable && closeButtonRect(screenInfo).Contains(screen)) Close();
  return true;
}

bool Network::BackKey() {
  if (!card_) return false;
  if (card_->closable) Close();
  return true;
}

void Network::AdvanceClock(double seconds) {
  clock_ += seconds;
  if (!card_ || card_->ad->format() != Format::Rewarded || card_->earned) return;
  // A card shown at clock 10 ends at 15; steps that add up to 14.9999995 already count as done.
  if (clock_ + kCountdownSlack >= card_->countdownEnd) {
    card_->earned = true;
    card_->closable = true;
    if (card_->timing.when == RewardTiming::When::BeforeClose) QueueReward(*card_, 0);
  }
  UpdateCountdownText();
}

void Network::UpdateCountdownText() {
  if (!card_ || card_->ad->format() != Format::Rewarded) return;
  // Rounds up, so 4.2 s left reads 5, while the slack keeps 4.0000001 from reading 5. Once earned
  // it reads 0.
  const int seconds = static_cast<int>(std::ceil(countdownLeft() - kCountdownSlack));
  if (seconds == card_->countdownSecondsShown) return;
  card_->countdownSecondsShown = seconds;
  std::snprintf(card_->countdownText.data(), card_->countdownText.size(), "Reward in %d s", seconds);
}

void Network::TakeOffScreen(const FullScreenAd& ad) {
  if (!card_ || card_->ad != &ad) return;
  // No closed event is queued on this path, and an AfterClose reward is not given, because Close
  // never runs.
  card_.reset();
  Journal(WithFormat("destroyed", ad.format()) + " while on screen");
}

void Network::Forget(FullScreenAd& ad) {
  TakeOffScreen(ad);
  ads_.erase(std::remove(ads_.begin(), ads_.end(), &ad), ads_.end());
}

}  // namespace adnet
