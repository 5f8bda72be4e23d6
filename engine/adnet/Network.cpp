// The network's frame, its configuration, and the lifetime rule: every callback is
// queued for a receiver and runs only if that receiver is still there.

#include "engine/adnet/Network.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace adnet {

namespace {

// Not owned. It follows the latest network constructed or made current.
Network* g_current = nullptr;
std::uint64_t g_nextReceiverId = 1;  // shared by every network, so an id names one receiver for ever

// Clock sums of float frame steps land a hair short of a due time they should meet.
constexpr double kDueSlack = 1e-6;

}  // namespace

Network::Network() {
  // The record's own default fill rate is 0, which would leave every format unfilled, so each one
  // is set to always fill.
  behaviours_.fill(FormatBehaviour{1.0, false});
  queue_.reserve(32);
  delivering_.reserve(32);
  MakeCurrent();
}

Network::~Network() {
  if (!receivers_.empty()) {
    engine::Log::Error("ad network: destroyed while " + std::to_string(receivers_.size()) +
                       " receivers still live; they receive nothing from now on");
    // A receiver may outlive the network, so its back pointer is cleared here rather than left
    // pointing at a dead object.
    for (auto& [id, receiver] : receivers_) receiver->network_ = nullptr;
  }
  // Another network may have become current since, and it must stay so.
  if (g_current == this) g_current = nullptr;
}

Network& Network::Current() {
  if (g_current == nullptr) {
    std::fputs("ad network: no network is current\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool Network::HasCurrent() { return g_current != nullptr; }

void Network::MakeCurrent() { g_current = this; }

// --- configuration

void Network::Seed(std::uint64_t seed) { random_.Seed(seed); }

void Network::SetFill(Format format, double fillRate) {
  // Clamped to 0..1, so 1.5 is stored as 1 and -0.2 as 0.
  behaviours_[static_cast<std::size_t>(format)].fillRate = fillRate < 0 ? 0 : (fillRate > 1 ? 1 : fillRate);
}

void Network::SetFillAll(double fillRate) {
  for (int i = 0; i < kFormatCount; ++i) SetFill(static_cast<Format>(i), fillRate);
}

void Network::SetLatency(double seconds) { latency_ = seconds > 0 ? seconds : 0; }

void Network::FailNextShow(Format format) {
  behaviours_[static_cast<std::size_t>(format)].failNextShow = true;
}

void Network::SetRewardTiming(RewardTiming timing) { rewardTiming_ = timing; }

const FormatBehaviour& Network::behaviour(Format format) const {
  return behaviours_[static_cast<std::size_t>(format)];
}

// Rates of 0 and 1 are answered without drawing from the random source, so only fractional rates
// advance a seeded sequence.
bool Network::RollFill(Format format) {
  const double rate = behaviour(format).fillRate;
  if (rate <= 0) return false;
  if (rate >= 1) return true;
  return static_cast<double>(random_.Value()) < rate;
}

// --- frames

void Network::Step(engine::World& world) {
  // Taken before the clock moves, so that whatever is queued while it advances gets a higher order
  // and waits for the next Step.
  const std::uint64_t queuedBefore = nextOrder_;
  AdvanceClock(static_cast<double>(world.time().unscaledDeltaTime));
  Deliver(queuedBefore);
}

// Nothing is delivered here: callbacks that fall due stay queued until the next Step.
void Network::StepCovered(float unscaledStep) { AdvanceClock(static_cast<double>(unscaledStep)); }

void Network::SetAppState(AppState state) {
  Journal(state == AppState::Foreground ? "app state Foreground" : "app state Background");
  for (std::size_t i = 0; i < subscriptions_.size();) {
    const std::uint64_t scope = subscriptions_[i].scope;
    if (!Alive(scope)) {
      // The next subscription slides into slot i, so the index must not advance.
      subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const auto it = receivers_.find(scope);
    // The handler is looked up when the callback runs, so a scope that unsubscribes before then
    // hears nothing. The state is captured now: Background then Foreground within one frame arrive
    // as two calls, in that order.
    Queue(*it->second, 0, [this, scope, state] {
      for (const Subscription& subscription : subscriptions_) {
        if (subscription.scope != scope) continue;
        const auto onChanged = subscription.onChanged;  // it may unsubscribe while it runs
        if (onChanged) onChanged(state);
        return;
      }
    });
    ++i;
  }
}

// --- receivers and delivery

Network* Network::NetworkOf(const Receiver& receiver) { return receiver.network_; }

void Network::Register(Receiver& receiver) {
  receiver.id_ = g_nextReceiverId++;
  receiver.network_ = this;
  receivers_.emplace(receiver.id_, &receiver);
}

// Callbacks still queued for this receiver are not searched for; Deliver drops them once the id is
// no longer found.
void Network::Unregister(Receiver& receiver) {
  receivers_.erase(receiver.id_);
  receiver.network_ = nullptr;
}

bool Network::Alive(std::uint64_t receiverId) const {
  return receivers_.find(receiverId) != receivers_.end();
}

void Network::Queue(const Receiver& receiver, double delay, std::function<void()> run) {
  // A receiver of another network, or one whose network is gone, is ignored without a word.
  if (receiver.network_ != this) return;
  // Holds the id and not the address, since a later object could reuse the address. At clock 10 a
  // delay of 0.5 gives due 10.5.
  queue_.push_back(Pending{receiver.id_, nextOrder_++, clock_ + delay, std::move(run)});
}

void Network::Deliver(std::uint64_t queuedBefore) {
  // Due callbacks leave the queue first, in order, so that those they queue in turn
  // wait for the next Step; callbacks of receivers that are gone are dropped here.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    Pending& pending = queue_[i];
    if (!Alive(pending.receiver)) continue;
    // With due at 10.5, a clock of 10.4999995 is close enough to run.
    if (pending.order < queuedBefore && pending.due <= clock_ + kDueSlack) {
      delivering_.push_back(std::move(pending));
    } else {
      // Closes the gaps in place: with A waiting, B due and C waiting, C moves to slot 1 and the
      // tail from slot 2 is erased. The test avoids moving an entry onto itself.
      if (kept != i) queue_[kept] = std::move(pending);
      ++kept;
    }
  }
  queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(kept), queue_.end());
  for (Pending& pending : delivering_) {
    // Checked again because an earlier callback of this batch may have destroyed the receiver.
    // Callbacks may queue more, as that touches only queue_, but must not call Step, which would
    // alter the list being walked.
    if (Alive(pending.receiver)) pending.run();
  }
  delivering_.clear();
}

void Network::Journal(std::string line) { journal_.Add(std::move(line)); }

std::vector<std::string> Network::TakeJournal() {
  std::vector<std::string> lines = journal_.Kept();
  journal_.Clear();
  return lines;
}

// --- what the network knows

std::vector<Format> Network::LoadedFormats() const {
  // One flag per format, indexed by its enum value, gives Format order without duplicates: two
  // loaded interstitials yield one entry.
  std::array<bool, kFormatCount> loaded{};
  for (const FullScreenAd* ad : ads_) {
    if (ad->CanShowAd()) loaded[static_cast<std::size_t>(ad->format())] = true;
  }
  for (const BannerEntry& entry : banners_) {
    // A hidden view still counts as loaded, though ShowingFormats leaves it out.
    if (entry.view->hasAd() && !entry.view->destroyed())
      loaded[static_cast<std::size_t>(entry.view->format())] = true;
  }
  std::vector<Format> formats;
  for (int i = 0; i < kFormatCount; ++i) {
    if (loaded[static_cast<std::size_t>(i)]) formats.push_back(static_cast<Format>(i));
  }
  return formats;
}

std::vector<Format> Network::ShowingFormats() const {
  std::array<bool, kFormatCount> showing{};
  if (card_) showing[static_cast<std::size_t>(card_->ad->format())] = true;
  for (const BannerEntry& entry : banners_) {
    if (entry.view->visible()) showing[static_cast<std::size_t>(entry.view->format())] = true;
  }
  std::vector<Format> formats;
  for (int i = 0; i < kFormatCount; ++i) {
    if (showing[static_cast<std::size_t>(i)]) formats.push_back(static_cast<Format>(i));
  }
  return formats;
}

}  // namespace adnet
