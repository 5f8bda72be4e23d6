#pragma once
// The state of a headless game as one JSON object: what scripts check and what a bug
// report shows. docs/scripting.md lists the fields. Fields of a part of the screen that
// is not there (the battle while the boot screen shows, a dialog not built yet) are
// null rather than missing, so the shape of the dump never changes.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/adnet/Network.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"

namespace app {

class StateDump {
 public:
  // `log` records the lines the dump reports; both must outlive the dump.
  StateDump(engine::HeadlessHost& host, engine::LogCapture& log) : host_(host), log_(log) {}

  // The state now; "sounds", "log" and the ad network's events hold what came since the
  // last Take.
  nlohmann::ordered_json Snapshot() const;
  // The snapshot, after which sounds, log lines and ad events start afresh.
  nlohmann::ordered_json Take();

 private:
  engine::HeadlessHost& host_;
  engine::LogCapture& log_;
  std::uint64_t soundsTaken_ = 0;    // plays counted at the last Take
  std::uint64_t adEventsTaken_ = 0;  // journal lines counted at the last Take
};

}  // namespace app
