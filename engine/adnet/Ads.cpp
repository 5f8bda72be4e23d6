// The calls of Ads.hpp: each reaches the network its receiver belongs to (or the
// current one, for calls without a receiver) and leaves the work to it.

#include "engine/adnet/Ads.hpp"

#include "engine/adnet/Network.hpp"
#include "engine/core/Log.hpp"

namespace adnet {

namespace {

// For calls that have no receiver to find a network by. The null result makes the caller skip its
// work after the error is logged.
Network* CurrentOrNone(std::string_view call) {
  if (Network::HasCurrent()) return &Network::Current();
  engine::Log::Error("ad network: " + std::string(call) + " with no network current; ignored");
  return nullptr;
}

}  // namespace

// Without a network for the scope, onComplete is dropped and never runs.
void MobileAds::Initialize(Scope& scope, std::function<void(const InitializationStatus&)> onComplete) {
  if (Network* network = Network::NetworkOf(scope)) network->Initialize(scope, std::move(onComplete));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  if (Network* network = CurrentOrNone("SetRequestConfiguration")) {
    network->requestConfiguration_ = configuration;
  }
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
  if (Network* network = CurrentOrNone("SetiOSAppPauseOnBackground")) {
    network->iOSAppPauseOnBackground_ = pause;
  }
}

FullScreenAd::FullScreenAd(Format format, std::string adUnitId)
    : format_(format), adUnitId_(std::move(adUnitId)) {}

// Runs while the members and the Receiver base still exist, so the network can still identify the
// ad when it forgets it.
FullScreenAd::~FullScreenAd() {
  if (Network* network = Network::NetworkOf(*this)) network->Forget(*this);
}

bool FullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && receiverId() != 0; }

void FullScreenAd::Destroy() {
  if (destroyed_) return;
  // Set before the network is told, so CanShowAd is already false during TakeOffScreen and a
  // repeated Destroy returns at once.
  destroyed_ = true;
  if (Network* network = Network::NetworkOf(*this)) network->TakeOffScreen(*this);
}

// CanShowAd is not tested here: a second Show is passed on too, so that the network can report the
// failure to show.
void FullScreenAd::ShowWithReward(std::function<void(const Reward&)> onReward) {
  if (Network* network = Network::NetworkOf(*this)) network->Show(*this, std::move(onReward));
}

// The orientation and the request have no effect on the load. The template type and the Format
// value name the same kind of ad and must be changed together.
void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation /*orientation*/,
                     const AdRequest& /*request*/, Scope& scope, LoadCallback onLoaded) {
  if (Network* network = Network::NetworkOf(scope)) {
    network->LoadFullScreen<AppOpenAd>(Format::AppOpen, adUnitId, scope, std::move(onLoaded));
  }
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, Scope& scope,
                          LoadCallback onLoaded) {
  if (Network* network = Network::NetworkOf(scope)) {
    network->LoadFullScreen<InterstitialAd>(Format::Interstitial, adUnitId, scope, std::move(onLoaded));
  }
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, Scope& scope,
                      LoadCallback onLoaded) {
  if (Network* network = Network::NetworkOf(scope)) {
    network->LoadFullScreen<RewardedAd>(Format::Rewarded, adUnitId, scope, std::move(onLoaded));
  }
}

// The network gets the view only after its unit, size and position are set.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  if (Network* network = Network::NetworkOf(*this)) network->AddBanner(*this);
}

BannerView::~BannerView() {
  if (Network* network = Network::NetworkOf(*this)) network->RemoveBanner(*this);
}

// Only an exact 300 by 250 counts as MRec; any other size is a Banner.
Format BannerView::format() const { return size_ == kMediumRectangleSize ? Format::MRec : Format::Banner; }

void BannerView::LoadAd(const AdRequest& /*request*/) {
  if (destroyed_) return;
  if (Network* network = Network::NetworkOf(*this)) network->LoadBanner(*this);
}

// Before an advertisement has loaded, this only clears the hidden flag. The network hears of it
// only when the call really puts the view on screen.
void BannerView::Show() {
  if (destroyed_ || !hidden_) return;
  hidden_ = false;
  if (!visible()) return;
  if (Network* network = Network::NetworkOf(*this)) network->BannerShown(*this);
}

void BannerView::Hide() {
  if (destroyed_ || hidden_) return;
  // Read before the flag changes, since visible() is false afterwards. A view hidden before its
  // load was never on screen, so no BannerHidden follows.
  const bool wasVisible = visible();
  hidden_ = true;
  if (!wasVisible) return;
  if (Network* network = Network::NetworkOf(*this)) network->BannerHidden(*this);
}

void BannerView::Destroy() {
  if (destroyed_) return;
  // Same order as in Hide. After Hide and then Destroy, BannerHidden has been called once, not
  // twice.
  const bool wasVisible = visible();
  destroyed_ = true;
  if (!wasVisible) return;
  if (Network* network = Network::NetworkOf(*this)) network->BannerHidden(*this);
}

// The scope both selects the network and identifies the subscription, so Unsubscribe needs the
// same scope.
void AppStateEventNotifier::Subscribe(Scope& scope, std::function<void(AppState)> onChanged) {
  if (Network* network = Network::NetworkOf(scope)) network->Subscribe(scope, std::move(onChanged));
}

void AppStateEventNotifier::Unsubscribe(Scope& scope) {
  if (Network* network = Network::NetworkOf(scope)) network->Unsubscribe(scope);
}

}  // namespace adnet
