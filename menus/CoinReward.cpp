#include "menus/CoinReward.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/LevelManager.hpp"
#include "services/Setting.hpp"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Vec2;

// When each coin pops up, flies, blinks upright and shrinks away (scaled seconds).
constexpr float kPopDelay = 0.1f, kPopDuration = 0.3f;
constexpr float kFlyDelay = 0.2f, kFlyDuration = 0.4f;
constexpr float kTurnDelay = 0.4f, kTurnDuration = 0.5f;
constexpr float kShrinkDelay = 1.0f, kShrinkDuration = 0.3f;
// The counter throbs while the coins arrive.
constexpr float kPulseDelay = 0.8f, kPulseDuration = 0.1f, kPulseScale = 1.1f;
constexpr int kPulseLoops = 10;
// The pile disappears and the coins are added after this much real time.
constexpr float kPayoutWait = 0.5f;
// The counter's bump and count-up when the coins are added.
constexpr float kBumpScale = 1.2f, kBumpDuration = 0.05f;
constexpr float kCountUpDuration = 0.2f;

engine::RectTransform& RectOf(const GameObject& object) {
  return *object.GetComponent<engine::RectTransform>();
}

// The point the anchored position places, in canvas units, at any scale (even 0).
Vec2 PivotInCanvas(const engine::RectTransform& rect) {
  const auto corners = rect.canvasCorners();
  const Vec2 pivot = rect.pivot();
  return corners[0] + (corners[1] - corners[0]) * pivot.x + (corners[3] - corners[0]) * pivot.y;
}

}  // namespace

void coinReward::Awake() {
  instance = this;
  initialPos.clear();
  initialRotation.clear();
  for (std::size_t i = 0; i < pileOfCoins->childCount(); ++i) {
    const GameObject& coin = *pileOfCoins->GetChild(i);
    initialPos.push_back(RectOf(coin).anchoredPosition());
    initialRotation.push_back(coin.localRotationZ());
  }
}

// After the battle's first activation, which gives a new player the first coins.
void coinReward::Start() { counter->SetText(std::to_string(Setting::GetCoin())); }

void coinReward::OnDestroy() {
  PayPendingCoins();
  if (instance == this) instance = nullptr;
}

void coinReward::OnApplicationPause(bool paused) {
  if (paused) PayPendingCoins();
}

void coinReward::OnApplicationQuit() { PayPendingCoins(); }

int coinReward::TakePendingCoins(int c) {
  const int taken = std::min(c, pendingCoins_);
  pendingCoins_ -= taken;
  return taken;
}

void coinReward::PayPendingCoins() {
  if (pendingCoins_ > 0) Setting::IncreaseCoin(pendingCoins_);
  pendingCoins_ = 0;
}

void coinReward::CountCoins(int c, GameObject* t) {
  const engine::Vec3 from = t->position();
  PlayPile(c, {from.x, from.y, 0});
}

void coinReward::CountCoins2(int c) { PlayPile(c, {0, 0, 0}); }

void coinReward::PlayPile(int c, engine::Vec3 from) {
  pileOfCoins->SetActive(true);
  PlacePileOver(from);
  // The coins leave from where they were authored, however the last reward left them.
  ResetCoins();
  for (std::size_t i = 0; i < pileOfCoins->childCount(); ++i) {
    GameObject& coin = *pileOfCoins->GetChild(i);
    FlyCoin(coin, RectOf(coin).anchoredPosition() + CounterOffsetFrom(coin));
    engine::DOScale(counter->gameObject(), kPulseScale, kPulseDuration)
        .SetDelay(kPulseDelay)
        .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
  }
  StartCoroutine(CountDollars(c));
}

void coinReward::PlacePileOver(engine::Vec3 world) {
  const engine::Camera* camera = engine::Camera::MainOf(this->world());
  engine::RectTransform& pile = RectOf(*pileOfCoins);
  const engine::Canvas* canvas = pile.canvas();
  if (camera == nullptr || canvas == nullptr) return;
  // The canvas covers the screen from its bottom-left corner, scaled uniformly.
  const Vec2 target = camera->WorldToScreenPoint(world) * (1 / canvas->scaleFactor());
  pile.SetAnchoredPosition(pile.anchoredPosition() + target - PivotInCanvas(pile));
}

void coinReward::ResetCoins() {
  for (std::size_t i = 0; i < pileOfCoins->childCount() && i < initialPos.size(); ++i) {
    GameObject& coin = *pileOfCoins->GetChild(i);
    RectOf(coin).SetAnchoredPosition(initialPos[i]);
    coin.SetLocalRotationZ(initialRotation[i]);
  }
}

// The flight in the pile's own units: from the coin's pivot to the counter's centre.
Vec2 coinReward::CounterOffsetFrom(const GameObject& coin) const {
  return RectOf(counter->gameObject()).canvasRect().center() - PivotInCanvas(RectOf(coin));
}

void coinReward::FlyCoin(GameObject& coin, Vec2 to) {
  engine::DOScale(coin, 1, kPopDuration).SetDelay(kPopDelay).SetEase(Ease::OutBack);
  engine::DOAnchorPos(RectOf(coin), to, kFlyDuration).SetDelay(kFlyDelay).SetEase(Ease::InBack);
  engine::DOLocalRotateZ(coin, 0, kTurnDuration).SetDelay(kTurnDelay).SetEase(Ease::Flash);
  engine::DOScale(coin, 0, kShrinkDuration).SetDelay(kShrinkDelay).SetEase(Ease::OutBack);
}

engine::Routine coinReward::CountDollars(int c) {
  pendingCoins_ += c;
  co_await engine::WaitForUnscaledSeconds(kPayoutWait);
  pileOfCoins->SetActive(false);
  // Paid already if the app went to the background meanwhile; the display catches up.
  SetScore(TakePendingCoins(c));
}

void coinReward::SetScore(int coin) {
  ChangeBalance(coin);
  AnimateScore();
}

void coinReward::ChangeBalance(int delta) {
  const int before = Setting::GetCoin();
  Setting::IncreaseCoin(delta);
  CountDisplayFrom(before);
}

void coinReward::CountDisplayFrom(int shown) {
  countUp_.Kill();
  // A count-up would stand still under the level panel, which shows the balance itself.
  if (LevelManager* levels = LevelManager::instance; levels != nullptr && levels->PanelShows()) {
    levels->ShowBalance();
    return;
  }
  countUp_ = engine::Tweens::To<int>([shown] { return shown; },
                                     [this](int value) { counter->SetText(std::to_string(value)); },
                                     Setting::GetCoin(), kCountUpDuration)
                 .SetLink(counter->gameObject());
}

void coinReward::ShowBalance() {
  countUp_.Kill();
  counter->SetText(std::to_string(Setting::GetCoin()));
}

void coinReward::AnimateScore() {
  engine::DOScale(counter->gameObject(), kBumpScale, kBumpDuration).OnComplete([this] {
    engine::DOScale(counter->gameObject(), 1, kBumpDuration);
  });
}

void coinReward::RemapReferences(const engine::CloneMap& map) {
  map.Remap(pileOfCoins);
  map.Remap(counter);
}
