// Many games in one process: whatever a battle screen makes must go with it. At the
// first frame of a battle screen the game holds the same objects, components, tweens,
// routines, pooled objects, listeners and recordings after forty games as after
// twenty, and about the same heap. Every frame is checked as `--games` checks it.
// Slow: labelled "soak".

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "app/Autoplay.hpp"
#include "app/AutoplayFootprint.hpp"
#include "app/AutoplayInvariants.hpp"
#include "app/AutoplayReport.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

constexpr std::uint64_t kSeed = 7;
// The heap may settle a little more after the first twenty games (buffers reach the
// size of the busiest moment so far), never grow with every screen.
constexpr double kHeapSlack = 0.02;

struct Held {
  app::Footprint footprint;
  std::size_t heapBytes = 0;
};

class ScreenFootprintSoakTest : public ::testing::Test {
 protected:
  // Plays until the battle screen of game `number` has run its first frame and says
  // what the game holds then. A failure of the player or a broken invariant ends the
  // test with its report.
  Held PlayToTheStartOfGame(int number) {
    engine::ObjectHandle screen = Screen();
    for (std::int64_t frame = 0; frame < app::kAutoplayStuckFrames * number; ++frame) {
      if (!PlayFrame()) return {};
      if (Screen() == screen) continue;
      screen = Screen();
      if (player_.gameNumber() < number) continue;
      if (!PlayFrame()) return {};
      return {app::MeasureFootprint(*game_.host), testing_support::HeapBytesInUse()};
    }
    ADD_FAILURE() << "game " << number << " never began";
    return {};
  }

  // One frame with the player, checked; false after a failure, which it reports.
  bool PlayFrame() {
    engine::World& world = game_.host->world();
    player_.BeforeFrame(world);
    if (player_.failure()) {
      ADD_FAILURE() << Report("froze", *player_.failure());
      return false;
    }
    game_.host->Frame();
    if (auto broken = invariants_.AfterFrame(world)) {
      ADD_FAILURE() << Report("broke an invariant", *broken);
      return false;
    }
    return true;
  }

  static engine::ObjectHandle Screen() {
    const BattleCtrl* battle = BattleCtrl::Instance();
    return battle != nullptr ? battle->gameObject().handle() : engine::ObjectHandle{};
  }

  std::string Report(const char* verb, const std::string& what) const {
    app::FailureReport report;
    report.game = player_.gameNumber();
    report.frame = game_.host->world().time().frameCount;
    report.seed = kSeed;
    report.verb = verb;
    report.what = what;
    std::ostringstream out;
    app::PrintFailure(out, report, game_.host->world(), player_.journal());
    return out.str();
  }

  app::HeadlessGame game_ = app::BootHeadlessGame(kSeed);
  app::AutoplayPlayer player_;
  app::BattleInvariants invariants_;
};

TEST_F(ScreenFootprintSoakTest, WhatABattleScreenMakesGoesWithIt) {
  const Held early = PlayToTheStartOfGame(21);
  ASSERT_FALSE(HasFailure());
  const Held late = PlayToTheStartOfGame(41);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(late.footprint, early.footprint)
      << "after 20 games: " << early.footprint << "\nafter 40 games: " << late.footprint;
  EXPECT_LE(static_cast<double>(late.heapBytes), static_cast<double>(early.heapBytes) * (1 + kHeapSlack))
      << "heap bytes in use after 20 games: " << early.heapBytes << ", after 40: " << late.heapBytes;
}

}  // namespace
