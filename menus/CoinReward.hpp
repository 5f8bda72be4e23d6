#pragma once
// The coin balance display of the battle screen and the coin-pile reward: a pile of
// coins pops up, flies to the display and vanishes, and then the coins are added.
//
// The pile is a UI element, and UI elements are placed by their RectTransform, not by
// their world position. So the pile's anchored position is set to put it over the
// reward's world position as the main camera shows it, and the coins fly by tweening
// their anchored positions onto the counter's rectangle. The counter, the pile and
// every coin therefore carry a RectTransform, sit in one canvas, and the pile and its
// parents are neither scaled nor turned.
// The level panel stops the game's time and shows the balance too: while it is open the
// counter shows every change at once, so the two never disagree.
// This component must not sit on the pile or inside it: hiding the pile would end the
// routine that adds the coins.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class GameObject;
}

class coinReward : public engine::Cloneable<coinReward> {
 public:
  // Set when it first becomes active.
  static inline coinReward* instance = nullptr;

  engine::GameObject* pileOfCoins = nullptr;  // its children are the coins
  engine::Text* counter = nullptr;
  std::vector<engine::Vec2> initialPos;  // each coin's anchored position at first activation
  std::vector<float> initialRotation;    // each coin's rotation at first activation

  // The pile starts at the world position of `t`.
  void CountCoins(int c, engine::GameObject* t);
  // The pile starts at the world origin.
  void CountCoins2(int c);
  // Stores the coins first, then counts the display up to the new balance.
  void SetScore(int coin);
  // Stores a change of the balance (a price is negative), then counts the display to
  // it: for coins spent and paid without the pile.
  void ChangeBalance(int delta);
  // Shows the stored balance at once, ending a count-up on the way.
  void ShowBalance();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // Ready at load, before any Start: the battle may replay a restored turn in its own.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A reward still waiting to be paid is paid at once when the app may be closed.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void PlayPile(int c, engine::Vec3 from);
  // Puts the pile over a world point on the screen; without a camera it stays put.
  void PlacePileOver(engine::Vec3 world);
  void ResetCoins();
  void FlyCoin(engine::GameObject& coin, engine::Vec2 to);
  engine::Vec2 CounterOffsetFrom(const engine::GameObject& coin) const;
  void AnimateScore();
  void CountDisplayFrom(int shown);
  // Waits in real time, so a reward completes even while the game is paused.
  engine::Routine CountDollars(int c);
  // Rewards shown but not yet added to the balance. A reward cut short (the screen
  // reloaded, the app closed) is still paid: nothing a player has seen is lost.
  int TakePendingCoins(int c);
  void PayPendingCoins();
  int pendingCoins_ = 0;
  engine::TweenHandle countUp_;
};
