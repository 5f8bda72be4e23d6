/*
 * Brings up one ads controller over a hand-driven provider and records what it answers to rewarded
 * requests. Placements, enabled types and the provider factory must be in place before the first
 * frame, because that frame makes the provider. Only afterwards can the provider report itself
 * initialised, and AskRewarded relies on a completed Start.
 */
#include "ControllerFixture.hpp"

#include "engine/core/GameObject.hpp"

namespace ads_test {

using Ads::AdType;

void ControllerRig::Start(bool keepAcrossScreens) {
  engine::GameObject& object = host.world().CreateObject("AdsController");
  controller = &object.AddComponent<Ads::AdsController>();
  controller->keepAcrossScreens = keepAcrossScreens;
  controller->placements = {{"AppOpen", AdType::AppOpen},
                            {"BANNER_BOTTOM", AdType::Banner},
                            {"BANNER_MREC", AdType::MRec},
                            {"interstitial_pause", AdType::Interstitial},
                            {"interstitial_loss", AdType::Interstitial},
                            {"rewarded_revive", AdType::Rewarded},
                            {"rewarded_512", AdType::Rewarded}};
  // MRec has a placement above but is not among the enabled types.
  controller->enabledAd = {AdType::AppOpen, AdType::Banner, AdType::Interstitial, AdType::Rewarded};
  controller->admob_android = {"app-open", "interstitial", "rewarded", "banner", false};
  // The raw pointer is taken before ownership moves to the controller, so the rig can drive the
  // provider without owning it.
  controller->makeProvider = [this] {
    auto made = std::make_unique<HandProvider>();
    hand = made.get();
    return std::unique_ptr<Ads::Providers::AdProvider>(std::move(made));
  };
  host.Frame();  // Start: the initialisation makes the provider at once
  EXPECT_NE(hand, nullptr);
  // The flag is set before the event, so a listener that checks it finds the provider initialised.
  hand->IsInitialized = true;
  hand->OnInitialize.Raise();
}

void ControllerRig::AskRewarded(const std::string& placement) {
  ads().Show(placement, Ads::AdsController::RewardCallback([this](bool shown, bool rewarded) {
               answers.push_back({shown, rewarded});
             }));
}

}  // namespace ads_test
