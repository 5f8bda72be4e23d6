/*
 * Runs the controller's life cycle and provider start-up, and holds its simpler settings calls.
 * Start claims the shared instance and may launch a coroutine that settles consent, makes the
 * provider, subscribes the event handlers and then initializes it. Until the provider exists, the
 * calls forwarded to it do nothing. Its initialize event sets IsInitialized, and only then do the
 * retries driven by Update take effect.
 */
#include "ads/AdsController.hpp"

#include <algorithm>

#include "ads/AdMobProvider.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/core/World.hpp"

namespace Ads {

// Written out by hand because the provider is uniquely owned and currentPlacements points into the
// source's own placement table. A new configuration field must be added to this list, or copies
// silently keep its default.
AdsController::AdsController(const AdsController& other)
    : engine::Cloneable<AdsController>(other),
      provider(other.provider),
      adapterAppLovin(other.adapterAppLovin),
      adapterChartboost(other.adapterChartboost),
      adapterMeta(other.adapterMeta),
      adapterInMobi(other.adapterInMobi),
      adapterIronSource(other.adapterIronSource),
      adapterMintegral(other.adapterMintegral),
      adapterPangle(other.adapterPangle),
      adapterUnity(other.adapterUnity),
      adapterLiftoff(other.adapterLiftoff),
      admob_android(other.admob_android),
      admob_ios(other.admob_ios),
      keepAcrossScreens(other.keepAcrossScreens),
      initializeOnStart(other.initializeOnStart),
      initializeOnSetConsent(other.initializeOnSetConsent),
      appOpenAdDelay(other.appOpenAdDelay),
      interstitialDelay(other.interstitialDelay),
      rewardedDelay(other.rewardedDelay),
      interstitialAfterRewardedDelay(other.interstitialAfterRewardedDelay),
      isTest(other.isTest),
      placements(other.placements),
      gameAnalytics(other.gameAnalytics),
      enabledAd(other.enabledAd),
      skipAd(other.skipAd),
      makeProvider(other.makeProvider) {}

void AdsController::Start() {
  if (!keepAcrossScreens) {
    // Without keepAcrossScreens the newest controller takes over the shared pointer, even while an
    // older one still exists.
    instance_ = this;
  } else if (instance_ != nullptr && instance_ != this) {
    world().Destroy(gameObject());
  } else {
    instance_ = this;
    world().DontDestroyOnLoad(gameObject());
  }
  if (initializeOnStart && !IsInitialized) Initialize();
}

void AdsController::OnDestroy() {
  // An older controller may go after a newer one has claimed the pointer, so only the current
  // holder clears it.
  if (instance_ == this) instance_ = nullptr;
}

void AdsController::Update() {
  // Counted down by frame time, unlike the wall-clock delays, and may end slightly below zero.
  if (delayAppOpenTime > 0) delayAppOpenTime -= engine::Time::deltaTime();
  RunDueRetries();
}

void AdsController::NoteRewardedOpened() {
  delayAppOpenTime = 5;
  LastRewardedShow = engine::WallClock::Now();
}

void AdsController::OnApplicationPause(bool paused) {
  if (adProvider != nullptr) adProvider->OnPause(paused);
}

// The first match wins if names repeat. The result points into the placements vector, so adding or
// removing entries can leave it, and the copies kept in currentPlacements, dangling.
Placement* AdsController::GetPlacement(std::string_view name) {
  for (Placement& placement : placements) {
    if (placement.placement == name) return &placement;
  }
  engine::Log::Warning("Placement '" + std::string(name) + "' not found!");
  return nullptr;
}

// A kind that is absent and a kind mapped to null give the same answer.
Placement* AdsController::GetCurrentPlacement(AdType type) const {
  const auto it = currentPlacements.find(type);
  return it == currentPlacements.end() ? nullptr : it->second;
}

void AdsController::Hide(const Placement& placement) {
  if (adProvider != nullptr) adProvider->Hide(placement.type);
}

void AdsController::Destroy(const Placement& placement) {
  if (adProvider != nullptr) adProvider->Destroy(placement.type);
}

void AdsController::HideAll() {
  // The provider works by kind, so two banner placements cause two Hide calls for the same banner.
  for (const Placement& placement : placements) Hide(placement);
}

void AdsController::DestroyAll() {
  for (const Placement& placement : placements) Destroy(placement);
}

void AdsController::EnableAd(AdType type, bool enable) {
  const auto it = std::find(enabledAd.begin(), enabledAd.end(), type);
  if (enable && it == enabledAd.end()) enabledAd.push_back(type);
  if (!enable && it != enabledAd.end()) enabledAd.erase(it);
}

void AdsController::SkipAd(const std::vector<AdType>* types) {
  // Replaces the whole list instead of adding to it; null empties it.
  skipAd = types != nullptr ? *types : std::vector<AdType>{};
}

void AdsController::SetConsent(bool consent) {
  // A refusal counts as an answer too: it is setConsent, not the value given, that releases the
  // wait in InitializeRoutine.
  setConsent = true;
  consentEnabled = consent;
}

// --- initialisation ------------------------------------------------------------------

void AdsController::Initialize() {
  AdvertisingId = GetAndroidAdvertiserId();
  StartCoroutine(InitializeRoutine());
}

engine::Routine AdsController::InitializeRoutine() {
  if (!initializeOnSetConsent) {
    setConsent = true;
    consentEnabled = false;
  }
  if (!setConsent) co_await engine::WaitUntil([this] { return setConsent; });
  adProvider = makeProvider ? makeProvider() : std::make_unique<Providers::AdMobProvider>();
  // Handlers go on before Initialize, since an event raised during that call would otherwise be
  // lost, and HandleInitialize is what sets IsInitialized. The provider is already stored in
  // adProvider because that handler reads it.
  SubscribeToProvider(*adProvider);
  const Settings& ids = admob_android;
  adProvider->Initialize(isTest, consentEnabled, "", ids.AppOpenId(), ids.BannerId(), ids.InterstitialId(),
                         ids.RewardedId(), "", "");
}

// There is no bridge to the phone's classes in this build: the lookup fails as it does
// wherever that bridge is missing, and the identifier stays empty.
std::string AdsController::GetAndroidAdvertiserId() {
  engine::Log::Info("OnAdGetAdvertisingId  error: no bridge to the Android advertising-id client");
  return "";
}

void AdsController::ApplySdks() {
  // Adds a symbol at most once and removes it when switched off, so repeated calls change nothing.
  // Going from AdMob to Ironsource drops "ADMOB" and appends "IRONSOURCE"; symbols not named below
  // stay as they are.
  const auto set = [this](const std::string& symbol, bool on) {
    const auto it = std::find(defineSymbols.begin(), defineSymbols.end(), symbol);
    if (on && it == defineSymbols.end()) defineSymbols.push_back(symbol);
    if (!on && it != defineSymbols.end()) defineSymbols.erase(it);
  };
  set("ADMOB", provider == Provider::AdMob);
  set("IRONSOURCE", provider == Provider::Ironsource);
  set("CLEVERADS", provider == Provider::CleverAds);
  set("APPLOVINMAX", provider == Provider::ApplovinMAX);
  set("ADMOB_APPLOVIN", adapterAppLovin);
  set("ADMOB_CHARTBOOST", adapterChartboost);
  set("ADMOB_META", adapterMeta);
  set("ADMOB_INMOBI", adapterInMobi);
  set("ADMOB_IRONSOURCE", adapterIronSource);
  set("ADMOB_MINTEGRAL", adapterMintegral);
  set("ADMOB_PANGLE", adapterPangle);
  set("ADMOB_UNITY", adapterUnity);
  set("ADMOB_LIFTOFF", adapterLiftoff);
  set("GAMEANALYTICS", gameAnalytics);
}

void AdsController::ShowMediationDebuger() {
  engine::Log::Info("Mediation debugger is only Applovin MAX SDK feature!");
}

}  // namespace Ads
