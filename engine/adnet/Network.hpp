#pragma once
// The ad network itself: a stand-in for a real one, with the same behaviour seen from
// the game. It fills requests (or not), takes time to load, shows advertisements,
// fails to show them, pays for them and rewards their viewers, all as configured, and
// with its own seeded random source so that a run can be repeated.
//
// The host owns one Network, registers it as a frame system of its world and makes it
// current (the ad calls of Ads.hpp reach the current one). It must outlive every
// Receiver: components of the world hold them, so the host destroys the world first.
//
// Time. The network's clock advances by the frame's unscaled step, in Step while the
// world runs and in StepCovered while a full-screen advertisement covers the app.
// Latency, countdowns and the reward's delay are measured on it.
//
// Delivery. Callbacks are queued and run in Step, in the order they were queued, once
// their time has come; a callback queued during Step waits for the next Step. While a
// full-screen advertisement covers the app the world does not run (the host calls
// StepCovered instead of running a frame), as a phone's game stands still under an
// advertisement's own screen; what happened meanwhile is delivered, in order, in the
// first Step after the close.
//
// The player. A full-screen advertisement shows a card with a close button (a rewarded
// one only after its countdown); the player closes it with PointerUp on the button,
// the back key, or Close (scripts). Banner views are drawn where they stand and take no
// input: a press on them reaches the game.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/adnet/Ads.hpp"
#include "engine/core/FrameSystem.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RecentList.hpp"
#include "engine/render/Rect.hpp"

namespace engine {
class DrawList;
struct ScreenInfo;
}  // namespace engine

namespace adnet {

// When the viewer of the next rewarded advertisement earns the reward (the reward
// callback and the paid event, together). A card closed before its countdown is over
// (Close(true)) earns nothing, whatever the timing. The timing of a card is the one set
// when it was shown.
struct RewardTiming {
  enum class When { BeforeClose, AfterClose, Never };
  When when = When::BeforeClose;
  double secondsAfterClose = 0;  // AfterClose only
};

struct FormatBehaviour {
  double fillRate = 0;        // 0: never fills, 1: always, between: that share of requests
  bool failNextShow = false;  // the next show of this format fails, then this clears
};

class Network final : public engine::FrameSystem {
 public:
  // The rewarded card counts down this long before its reward and its close button.
  static constexpr double kRewardedCountdown = 5.0;
  static constexpr std::size_t kJournalKept = 256;

  // A new network is current, fills every request of every format after 0.5 s, and
  // rewards before the close.
  Network();
  ~Network() override;
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  static Network& Current();
  static bool HasCurrent();
  void MakeCurrent();

  // --- configuration (any time; a load already under way keeps its answer)
  void Seed(std::uint64_t seed);
  void SetFill(Format format, double fillRate);
  void SetFillAll(double fillRate);
  void SetLatency(double seconds);
  void FailNextShow(Format format);
  void SetRewardTiming(RewardTiming timing);
  const FormatBehaviour& behaviour(Format format) const;
  double latency() const { return latency_; }

  // --- frames
  void Step(engine::World& world) override;
  void StepCovered(float unscaledStep);
  double clock() const { return clock_; }
  // A full-screen advertisement is on screen: the host runs StepCovered, not the world.
  bool coversApp() const;

  // --- the host's app state, passed on to the app-state notifier's subscribers
  void SetAppState(AppState state);

  // --- the player, while an advertisement covers the app
  // Screen pixels, origin bottom-left (as Input). True when the press was the card's.
  bool PointerUp(engine::Vec2 screen, const engine::ScreenInfo& screenInfo);
  // Closes the card when its close button is there. True when a card was on screen
  // (the key was the card's, closed or not).
  bool BackKey();
  // Closes the full-screen advertisement on screen if its close button is there (for a
  // rewarded card: after its countdown, unless `early`). False when none could close.
  bool Close(bool early = false);
  // Seconds left before the rewarded card's reward and close; 0 for other cards.
  double countdownLeft() const;

  // --- what is on screen, for the picture
  // Adds the placeholders (banner views, then the card) over what the list holds.
  void AppendPlaceholders(engine::DrawList& list, const engine::ScreenInfo& screenInfo) const;
  // The close button of the card on screen, in screen pixels; empty when there is none.
  engine::Rect closeButtonRect(const engine::ScreenInfo& screenInfo) const;

  // --- what the network knows, for the state dump
  bool initialized() const { return initialized_; }
  // Formats with an advertisement loaded and not yet shown (full-screen), or loaded in
  // a view (banners), in Format order, each once.
  std::vector<Format> LoadedFormats() const;
  // Formats on screen: the card, and every visible banner view, in Format order.
  std::vector<Format> ShowingFormats() const;
  // Lines of what happened ("load Interstitial twofold-test/interstitial: filled", ...)
  // since the last call, oldest first; the journal keeps the latest kJournalKept.
  std::vector<std::string> TakeJournal();
  // The journal as it stands: its latest kJournalKept lines, numbered as they came
  // (RecentList), for a reader that keeps its own place in it.
  const engine::RecentList<std::string>& journal() const { return journal_; }

  // What the game set with MobileAds (stored only; a real network would obey them).
  const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
  bool iOSAppPauseOnBackground() const { return iOSAppPauseOnBackground_; }

 private:
  friend class Receiver;
  friend class FullScreenAd;
  friend class AppOpenAd;
  friend class InterstitialAd;
  friend class RewardedAd;
  friend class BannerView;
  friend struct MobileAds;
  friend struct AppStateEventNotifier;

  // One callback for later, held for one receiver: it runs in the first Step that
  // begins after it was queued and finds the clock at `due` or beyond.
  struct Pending {
    std::uint64_t receiver = 0;
    std::uint64_t order = 0;
    double due = 0;
    std::function<void()> run;
  };
  // The full-screen advertisement on screen. Its constructor is its own: clang asks
  // std::optional<Card> whether a Card can be made while Network is still incomplete,
  // when member initialisers do not count yet, and keeps the answer no.
  struct Card {
    Card() {}
    FullScreenAd* ad = nullptr;
    RewardTiming timing;
    double countdownEnd = 0;  // rewarded: the clock when the reward is earned
    bool earned = false;      // rewarded: the countdown is over
    bool closable = false;
    std::function<void(const Reward&)> onReward;
    std::string title;  // "Interstitial - twofold-test/interstitial"
    int countdownSecondsShown = -1;
    std::array<char, 32> countdownText{};
  };
  struct BannerEntry {
    BannerView* view = nullptr;
    std::string label;  // "Banner - twofold-test/banner"
  };
  struct Subscription {
    std::uint64_t scope = 0;
    std::function<void(AppState)> onChanged;
  };

  // --- receivers and delivery (Network.cpp)
  static Network* NetworkOf(const Receiver& receiver);
  void Register(Receiver& receiver);
  void Unregister(Receiver& receiver);
  bool Alive(std::uint64_t receiverId) const;
  void Queue(const Receiver& receiver, double delay, std::function<void()> run);
  void Deliver(std::uint64_t queuedBefore);
  void Journal(std::string line);
  bool RollFill(Format format);

  // --- loads (NetworkLoads.cpp)
  void Initialize(Scope& scope, std::function<void(const InitializationStatus&)> onComplete);
  template <class Ad>
  void LoadFullScreen(Format format, const std::string& adUnitId, Scope& scope,
                      std::function<void(std::unique_ptr<Ad>, std::optional<AdError>)> onLoaded);
  void Adopt(FullScreenAd& ad);
  void Subscribe(Scope& scope, std::function<void(AppState)> onChanged);
  void Unsubscribe(const Scope& scope);

  // --- full-screen advertisements (NetworkShow.cpp)
  void Show(FullScreenAd& ad, std::function<void(const Reward&)> onReward);
  void FailShow(FullScreenAd& ad, AdError error);
  void QueueEvent(FullScreenAd& ad, double delay, std::function<void()> FullScreenEvents::*event,
                  std::string_view journalVerb);
  void QueuePaid(FullScreenAd& ad, double delay);
  void QueueReward(Card& card, double delay);
  void Forget(FullScreenAd& ad);
  void TakeOffScreen(const FullScreenAd& ad);
  void AdvanceClock(double seconds);
  void UpdateCountdownText();

  // --- banner views (NetworkBanners.cpp)
  void AddBanner(BannerView& view);
  void RemoveBanner(const BannerView& view);
  void LoadBanner(BannerView& view);
  void BannerShown(BannerView& view);
  void QueueBannerPaid(BannerView& view);
  void BannerHidden(const BannerView& view);

  engine::RandomSource random_;
  std::array<FormatBehaviour, kFormatCount> behaviours_{};
  double latency_ = 0.5;
  RewardTiming rewardTiming_;
  RequestConfiguration requestConfiguration_;
  bool iOSAppPauseOnBackground_ = false;
  bool initialized_ = false;
  double clock_ = 0;

  std::unordered_map<std::uint64_t, Receiver*> receivers_;
  std::vector<Pending> queue_;
  std::vector<Pending> delivering_;
  std::uint64_t nextOrder_ = 0;

  std::vector<FullScreenAd*> ads_;
  std::vector<BannerEntry> banners_;
  const BannerView* announcing_ = nullptr;  // the view whose loaded handler runs
  bool wasOnScreen_ = false;                // ... and whether it was on screen before
  std::vector<Subscription> subscriptions_;
  std::optional<Card> card_;
  engine::RecentList<std::string> journal_{kJournalKept};
};

}  // namespace adnet
