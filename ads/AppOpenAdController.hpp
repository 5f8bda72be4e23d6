#pragma once
// An app-open advertisement straight from the ad network: loaded when the component
// is made, shown 0.2 s of game time after the app comes back to the foreground.
// The battle screen does not carry one: its app-open advertisement comes through the
// facade at start, and one path is enough (two would show two in a row).

#include <memory>
#include <string>

#include "engine/adnet/Ads.hpp"
#include "engine/core/Component.hpp"

namespace Ads {

class AppOpenAdController : public engine::Cloneable<AppOpenAdController> {
 public:
  static constexpr float ShowWait = 0.2f;

  std::string _adUnitId{adnet::TestAdUnits::AppOpen};

  AppOpenAdController() = default;
  AppOpenAdController(const AppOpenAdController& other)
      : engine::Cloneable<AppOpenAdController>(other), _adUnitId(other._adUnitId) {}

  void LoadAppOpenAd();
  void ShowAppOpenAd();
  const adnet::AppOpenAd* appOpen() const { return appOpenAd.get(); }

 protected:
  void Awake() override { LoadAppOpenAd(); }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAppStateChanged(adnet::AppState state);
  engine::Routine ShowSoon();

  adnet::Scope scope_;
  std::unique_ptr<adnet::AppOpenAd> appOpenAd;
};

}  // namespace Ads
