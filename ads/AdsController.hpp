#pragma once
// Turns named placements into advertisements: it holds the placement table, decides
// whether a placement may show now (kind enabled and not skipped, enough wall-clock time
// since the last interstitial and rewarded advertisement, something loaded), runs the
// show routine that reports back when the advertisement is over, waits for the reward
// signal of rewarded ones, keeps the provider loading and re-raises the provider's
// events per placement. Game code reaches it only through the facade (AdsShow).
//
// Times of the delays are read from engine::WallClock. A reward counts only for the
// advertisement its show routine put on screen: the flag of the reward signal is
// cleared, and a reward wait of an earlier advertisement stopped, when a routine starts.
//
// A reward the network pays for a rewarded advertisement the controller showed is
// handed on exactly once, whatever else happens: in the answer of the show routine that
// showed it when the signal comes in time, otherwise (the signal came after the reward
// wait gave up, or a newer request replaced the routine) to the request's late-reward
// callback, the moment the signal comes. A failure of one kind of advertisement never
// ends the wait for another kind, nor the reward wait of one that has closed.
//
// A load that fails is tried again on its own: every placement of the kind is requested
// after a wait that doubles from RetryFirstWait to RetryLongestWait (wall clock), and
// starts again from the first wait once the kind has filled.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdEvent.hpp"
#include "ads/AdProvider.hpp"
#include "ads/AdType.hpp"
#include "ads/Placement.hpp"
#include "ads/Settings.hpp"
#include "engine/adnet/Ads.hpp"
#include "engine/core/Component.hpp"

namespace Ads {

class AdsController : public engine::Cloneable<AdsController> {
 public:
  enum class Provider { None = 0, AdMob = 1, Ironsource = 2, CleverAds = 3, ApplovinMAX = 4 };

  static AdsController* Instance() { return instance_; }

  AdsController() = default;
  // A copy holds the configuration and none of the running state.
  AdsController(const AdsController& other);

  // --- configuration
  Provider provider = Provider::AdMob;
  // The mediation partners built in, each with its build symbol "ADMOB_...".
  bool adapterAppLovin = false;
  bool adapterChartboost = false;
  bool adapterMeta = false;
  bool adapterInMobi = false;
  bool adapterIronSource = false;
  bool adapterMintegral = false;
  bool adapterPangle = false;
  bool adapterUnity = false;
  bool adapterLiftoff = false;
  Settings admob_android;
  Settings admob_ios;
  bool keepAcrossScreens = false;
  bool initializeOnStart = true;
  bool initializeOnSetConsent = false;
  int appOpenAdDelay = 0;
  int interstitialDelay = 0;
  int rewardedDelay = 0;
  int interstitialAfterRewardedDelay = 0;
  bool isTest = true;
  std::vector<Placement> placements;
  bool gameAnalytics = false;
  std::vector<AdType> enabledAd;
  std::vector<AdType> skipAd;

  // --- run-time state
  std::unique_ptr<Providers::AdProvider> adProvider;
  std::string AdvertisingId;
  bool IsInitialized = false;
  std::map<AdType, Placement*> currentPlacements;
  bool setConsent = false;
  bool consentEnabled = false;
  bool skipInterstitial = false;
  float delayAppOpenTime = 0;
  double LastAppOpenAdWatch = kMinDate;
  double LastInterstitialShow = kMinDate;
  double LastRewardedShow = kMinDate;
  bool earnedReward = false;
  Placement* waitForShowPlacement = nullptr;
  bool waitForShowAd = false;
  bool waitForEarnReward = false;
  bool showAdResult = false;
  std::vector<std::string> defineSymbols;

  // --- events (nothing in the game subscribes)
  AdEvent<AdType> OnError;
  AdEvent<AdType> OnLoaded;
  AdEvent<const Placement&> OnOpen;
  AdEvent<const Placement&> OnClose;
  AdEvent<const Placement&> OnRewarded;
  AdEvent<const Placement&> OnRewardedFailed;
  AdEvent<const Placement*, const Revenue&> OnPaid;

  using ShowCallback = std::function<void(bool shown)>;
  using RewardCallback = std::function<void(bool shown, bool rewarded)>;
  // Runs when the reward of a request's advertisement comes after its answer said "no
  // reward" (or after the answer was dropped for a newer request). It may outlive the
  // screen that asked: it must check what it captured.
  using LateRewardCallback = std::function<void()>;

  static constexpr double RetryFirstWait = 2;
  static constexpr double RetryLongestWait = 64;

  Placement* GetPlacement(std::string_view name);
  Placement* GetCurrentPlacement(AdType type) const;
  bool IsReady(std::string_view name);
  bool IsReady(const Placement& placement);
  void Request(std::string_view name);
  void Request(const Placement& placement);
  void Request(std::string_view name, float timeout, ShowCallback callback);
  void Show(std::string_view name);
  void Show(Placement& placement, const std::function<void()>& callback);
  void Show(std::string_view name, ShowCallback callback);
  void Show(std::string_view name, RewardCallback callback);
  void Show(std::string_view name, RewardCallback callback, LateRewardCallback lateReward);
  void Hide(const Placement& placement);
  void Destroy(const Placement& placement);
  void HideAll();
  void DestroyAll();
  void RequestAll();
  void EnableAd(AdType type, bool enable);
  void SkipAd(const std::vector<AdType>* types);
  bool IsEnabled(AdType type) const;
  bool Skip(const Placement& placement) const;
  bool IsDelayed(const Placement& placement) const;
  bool IsAppOpenDelayed() const;
  void SetInterstitialDelay(int seconds) { interstitialDelay = seconds; }
  void SetRewardedDelay(int seconds) { rewardedDelay = seconds; }
  void SetInterstitialAfterRewardedDelay(int seconds) { interstitialAfterRewardedDelay = seconds; }
  void SetConsent(bool consent);
  void SkipInterstitial(bool skip) { skipInterstitial = skip; }
  // A rewarded advertisement shown past the controller (the direct scripts) opened: the
  // delays that follow a rewarded one count from now, as for the controller's own.
  void NoteRewardedOpened();
  // Keeps a rewarded advertisement of the direct scripts whose screen went while its
  // reward may still come (the last such one only).
  void KeepShownRewarded(std::unique_ptr<adnet::RewardedAd> ad) { keptRewarded_ = std::move(ad); }
  // Wall-clock time of the next timed retry of a kind's loads; 0 when none is due.
  double RetryDue(AdType type) const;
  void Initialize();
  static std::string GetAndroidAdvertiserId();
  void ApplySdks();
  static void ShowMediationDebuger();

  // How the initialisation makes its provider; tests may hand in their own.
  std::function<std::unique_ptr<Providers::AdProvider>()> makeProvider;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartShowRoutine(Placement& placement, ShowCallback oneFlag, RewardCallback twoFlags,
                        LateRewardCallback lateReward);
  engine::Routine ShowRoutine(Placement* placement, ShowCallback oneFlag, RewardCallback twoFlags,
                              LateRewardCallback lateReward);
  engine::Routine RequestRoutine(Placement* placement, float timeout, ShowCallback callback);
  engine::Routine GetReward(Placement* placement);
  engine::Routine InitializeRoutine();
  void SubscribeToProvider(Providers::AdProvider& provider);
  void HandleError(AdType type, const std::string& adUnit, const std::string& message);
  void HandleLoad(AdType type, const std::string& adUnit);
  void HandleShow(AdType type, const std::string& adUnit);
  void HandleClose(AdType type, const std::string& adUnit);
  void HandleEarnReward(AdType type, const std::string& adUnit);
  void HandlePaid(AdType type, const std::string& adUnit, const Revenue& revenue);
  void HandleInitialize();
  void StopRewardWait();
  // --- the reward ledger (AdsControllerRewards.cpp)
  void RecordRewardedShow(Placement& placement);
  std::uint64_t ClaimRewardedShow(LateRewardCallback lateReward);
  bool AnswerRewardedShow(std::uint64_t show, bool rewarded);
  void ReleaseRewardedShow();
  void PassOnLateReward();
  // --- timed retries of failed loads (AdsControllerRetry.cpp)
  void ScheduleRetry(AdType type);
  void ResetRetry(AdType type);
  void RunDueRetries();

  // The rewarded advertisement put on screen last, and who its reward goes to.
  struct RewardedShow {
    std::uint64_t id = 0;
    Placement* placement = nullptr;
    bool awaitedByRoutine = false;  // the routine that showed it has not answered yet
    bool handedOn = false;          // its reward went out (answer or late callback)
    LateRewardCallback lateReward;
  };
  struct Retry {
    double wait = 0;  // the next wait; 0: no failure since the last fill
    double due = 0;   // 0: nothing scheduled
  };

  static inline AdsController* instance_ = nullptr;
  RewardedShow rewardedShow_;
  std::uint64_t rewardedShows_ = 0;
  std::map<AdType, Retry> retries_;
  std::unique_ptr<adnet::RewardedAd> keptRewarded_;
  engine::RoutineHandle showRoutine_;
  engine::RoutineHandle requestRoutine_;
  engine::RoutineHandle rewardRoutine_;
};

}  // namespace Ads
