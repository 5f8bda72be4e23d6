#include "app/AutoplayChaos.hpp"

namespace app {

namespace {

// Apart from the game's stream for any seed, the same for the same seed.
constexpr std::uint64_t kChaosStream = 0x63'68'61'6f'73'21'21'21ULL;

}  // namespace

AutoplayChaos::AutoplayChaos(std::uint64_t gameSeed) : random_(gameSeed ^ kChaosStream) {}

ChaosMove AutoplayChaos::Pick(const engine::World& world) {
  if (random_.Range(0, kOneMoveIn) != 0) return {};
  // Mostly buttons: they are what changes the battle most.
  const int roll = random_.Range(0, 10);
  if (roll < 7) return PickPress(world);
  ChaosMove move;
  move.kind = roll < 9 ? ChaosMove::Kind::BackKey : ChaosMove::Kind::Background;
  return move;
}

ChaosMove AutoplayChaos::PickPress(const engine::World& world) {
  FindVisibleButtons(world, buttons_);
  if (buttons_.empty()) return {};
  const VisibleButton& chosen =
      buttons_[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons_.size())))];
  ChaosMove move;
  move.kind = ChaosMove::Kind::Press;
  move.point = chosen.point;
  move.button = chosen.object;
  return move;
}

}  // namespace app
