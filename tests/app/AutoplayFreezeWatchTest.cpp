/*
 * Feeds app::FreezeWatch runs of equal frames and checks whether it ends up frozen, which takes
 * FrozenFrames busy frames in a row with the score unchanged. A changed score or a situation other
 * than Busy starts the count again. Each case has its own watch, so no count carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayFreezeWatch.hpp"

namespace {

using app::Situation;

struct Step {
  int frames;
  Situation situation;
  int score;
};

TEST(AutoplayFreezeWatchTest, FrozenAfterTenSecondsBusyWithNoScore) {
  constexpr int N = app::FreezeWatch::FrozenFrames;
  struct Case {
    std::string name;
    std::vector<Step> steps;
    bool frozen;
  };
  // The merge chain case has 2N - 19 busy frames in total, well over N, so it stays unfrozen
  // because of the reset alone.
  const Case cases[] = {
      {"busy, score still, long enough", {{N, Situation::Busy, 40}}, true},
      {"one frame short", {{N - 1, Situation::Busy, 40}}, false},
      {"a merge chain scores: the count starts again",
       {{N - 10, Situation::Busy, 40}, {1, Situation::Busy, 48}, {N - 10, Situation::Busy, 48}},
       false},
      {"a dialog to answer is not frozen",
       {{N - 10, Situation::Busy, 0}, {20, Situation::LevelPanel, 0}},
       false},
      {"busy again after the dialog counts from zero",
       {{N - 10, Situation::Busy, 0}, {1, Situation::Pause, 0}, {N - 1, Situation::Busy, 0}},
       false},
      {"aiming is never frozen", {{2 * N, Situation::Aim, 40}}, false},
  };
  for (const Case& c : cases) {
    app::FreezeWatch watch;
    for (const Step& step : c.steps) {
      for (int i = 0; i < step.frames; ++i) watch.Observe(step.situation, step.score);
    }
    EXPECT_EQ(watch.frozen(), c.frozen) << c.name;
  }
}

}  // namespace
