#pragma once
// One run of a script: the headless game and what every command does to it.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptCommand.hpp"
#include "app/ScriptDriver.hpp"
#include "app/StateDump.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "scenes/GameAssets.hpp"

namespace app {

struct StepResult {
  enum class Kind { Next, End, Failed, Invalid };
  Kind kind = Kind::Next;
  std::string message;  // for Failed and Invalid, without the line number
};

class ScriptRunner {
 public:
  // The game waits on the Boot screen; call Boot() before the first command.
  ScriptRunner(const ScriptOptions& options, std::ostream& out, std::ostream& err);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs the ad network's set-up lines at the top of the script (ads fill, latency,
  // fail-show, reward) before the game boots, so that the requests it makes as it
  // starts meet them; returns how many it ran. Call it before Boot().
  std::size_t SetUpNetwork(const std::vector<ScriptCommand>& commands);
  // Runs frames until the battle has run its first frame; false if it never comes.
  bool Boot();
  StepResult Run(const ScriptCommand& command);

 private:
  StepResult Seed(std::uint64_t seed);
  StepResult Wait(double seconds);
  StepResult Pointer(const ScriptCommand& command);
  StepResult Click(const std::string& name);
  StepResult Kill();
  StepResult SetUp(const ScriptCommand& command);
  StepResult Dump();
  StepResult Screenshot(const std::string& path);
  StepResult Expect(const ScriptCommand& command);
  StepResult Until(const ScriptCommand& command);
  StepResult CloseAd();
  // Invalid when `seconds` at the current step would run too many frames.
  StepResult CheckFrameBudget(double seconds) const;

  const ScriptOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  engine::LogCapture log_;  // first, so that it hears the boot too
  std::unique_ptr<GameAssets> assets_;
  engine::HeadlessHost host_;  // after the assets: the screens point into them
  StateDump dump_;
  bool fontDigitsTried_ = false;  // the block numbers repainted for screenshots, as the window has them
};

}  // namespace app
