// Initialisation, loads of full-screen advertisements and the app-state notifier's
// subscriptions. A load's answer (filled or not) is drawn when it is asked for and
// arrives after the latency, on the network's clock.

#include <string>

#include "engine/adnet/Network.hpp"

namespace adnet {

namespace {

// Turns each request into a callback queued for the caller's scope, so the answer is dropped if
// that scope is gone by then. A successful load makes the ad object only when its callback runs,
// has Adopt enter it in this network's tables, and then hands ownership to the game. Subscriptions
// are keyed by the scope's receiver id, at most one for each scope, and SetAppState reads them.
constexpr std::string_view kAdapterName = "TwofoldTestNetwork";
constexpr std::string_view kResponseInfo = "test advertisement from the Twofold test network";

AdError EmptyAdUnitError() { return AdError{1, "The ad unit id is empty."}; }
AdError NoFillError() { return AdError{3, "No fill."}; }

std::string LoadLine(Format format, const std::string& adUnitId, std::string_view outcome) {
  std::string line = "load ";
  line += FormatName(format);
  line += ' ';
  line += adUnitId.empty() ? std::string("(no ad unit)") : adUnitId;
  line += ": ";
  line += outcome;
  return line;
}

}  // namespace

void Network::Initialize(Scope& scope, std::function<void(const InitializationStatus&)> onComplete) {
  Queue(scope, 0, [this, onComplete = std::move(onComplete)] {
    // Set at delivery, so it stays false if the scope goes away first.
    initialized_ = true;
    Journal("initialized");
    InitializationStatus status;
    status.adapterStatusMap.emplace(
        std::string(kAdapterName),
        AdapterStatus{AdapterStatus::State::Ready, "The Twofold test network is ready."});
    if (onComplete) onComplete(status);
  });
}

template <class Ad>
void Network::LoadFullScreen(Format format, const std::string& adUnitId, Scope& scope,
                             std::function<void(std::unique_ptr<Ad>, std::optional<AdError>)> onLoaded) {
  // An empty id is refused without a draw or any latency, though the answer still comes through
  // the queue.
  if (adUnitId.empty()) {
    Queue(scope, 0, [this, format, onLoaded = std::move(onLoaded)] {
      Journal(LoadLine(format, {}, "the ad unit id is empty"));
      if (onLoaded) onLoaded(nullptr, EmptyAdUnitError());
    });
    return;
  }
  // Drawn here so that the random sequence follows the order of requests, even when a scope dies
  // and its answer is never delivered.
  const bool filled = RollFill(format);
  Queue(scope, latency_, [this, format, filled, adUnitId, onLoaded = std::move(onLoaded)] {
    Journal(LoadLine(format, adUnitId, filled ? "filled" : "no fill"));
    if (!filled) {
      if (onLoaded) onLoaded(nullptr, NoFillError());
      return;
    }
    std::unique_ptr<Ad> ad(new Ad(adUnitId));
    ad->responseInfo_ = std::string(kResponseInfo);
    // Must come before the handler, which may show the ad at once: Queue ignores receivers of
    // other networks, so the ad's events would be lost. Without a handler the ad is destroyed as
    // this callback ends.
    Adopt(*ad);
    if (onLoaded) onLoaded(std::move(ad), std::nullopt);
  });
}

// The template's body is in this source file, so each ad type that other files load needs an
// instantiation here or it will not link.
template void Network::LoadFullScreen<AppOpenAd>(
    Format, const std::string&, Scope&,
    std::function<void(std::unique_ptr<AppOpenAd>, std::optional<AdError>)>);
template void Network::LoadFullScreen<InterstitialAd>(
    Format, const std::string&, Scope&,
    std::function<void(std::unique_ptr<InterstitialAd>, std::optional<AdError>)>);
template void Network::LoadFullScreen<RewardedAd>(
    Format, const std::string&, Scope&,
    std::function<void(std::unique_ptr<RewardedAd>, std::optional<AdError>)>);

void Network::Adopt(FullScreenAd& ad) {
  // The ad registered with the network current at its making; it is this network's.
  if (ad.network_ != this) {
    // Unregister looks the ad up by its present id and Register replaces that id, so the old entry
    // has to go first.
    if (ad.network_ != nullptr) ad.network_->Unregister(ad);
    Register(ad);
  }
  ads_.push_back(&ad);
}

void Network::Subscribe(Scope& scope, std::function<void(AppState)> onChanged) {
  for (Subscription& subscription : subscriptions_) {
    if (subscription.scope == scope.receiverId()) {
      // A state change already queued for this scope will reach the new handler.
      subscription.onChanged = std::move(onChanged);
      return;
    }
  }
  subscriptions_.push_back(Subscription{scope.receiverId(), std::move(onChanged)});
}

void Network::Unsubscribe(const Scope& scope) {
  for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
    if (it->scope == scope.receiverId()) {
      subscriptions_.erase(it);
      return;
    }
  }
}

}  // namespace adnet
