#pragma once
// One line of a headless script, parsed and checked; docs/scripting.md describes the
// language. Each command uses only the fields its verb needs.

#include <cstdint>
#include <string>

#include "engine/adnet/AdTypes.hpp"
#include "engine/core/InputAction.hpp"

namespace app {

// What a script may ask for. Anything more is an error in the script, reported before
// it could make a run hang or eat the machine.
struct ScriptLimits {
  static constexpr std::int64_t maxFramesPerCommand = 1'000'000;
  static constexpr double maxSeconds = 3600;   // wait, until
  static constexpr double minStep = 0.001;     // step
  static constexpr double maxStep = 1;         // step
  static constexpr float maxCoordinate = 1e4;  // pointer verbs, world units
  static constexpr std::int32_t maxBlockValue = 1 << 20;
  static constexpr int maxLines = 1'000'000;
  static constexpr double maxAdLatency = 60;  // ads latency, seconds
};

enum class ScriptVerb {
  Seed,
  Step,
  Frames,
  Wait,
  Down,
  Move,
  Up,
  Tap,
  Cancel,
  Click,
  Key,
  Background,
  Foreground,
  Quit,
  Kill,
  Place,
  Coin,
  Empty,
  Bullet,
  Theme,
  Pref,
  PrefText,
  Dump,
  Screenshot,
  Expect,
  Until,
  AdsFill,
  AdsLatency,
  AdsFailShow,
  AdsReward,
  AdsClose,
};

// When the viewer of the next rewarded advertisement earns the reward (ads reward).
enum class AdRewardWhen { BeforeClose, AfterClose, Never };

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// The right-hand side of a check. `word` always keeps the spelling of the script, so a
// number can also be compared with a text of the dump ("16" on the score label).
struct ScriptValue {
  enum class Kind { Number, Boolean, Word };
  Kind kind = Kind::Word;
  double number = 0;
  bool boolean = false;
  std::string word;
};

struct ScriptCondition {
  std::string path;  // dotted, into the dump: "board.0.2", "prefs.COUNT"
  CompareOp op = CompareOp::Equal;
  ScriptValue value;
  double limitSeconds = 30;  // until: unscaled seconds before it gives up
};

struct ScriptCommand {
  int line = 0;
  std::string source;  // the line without its comment, as messages show it (ScriptExcerpt.hpp)
  ScriptVerb verb = ScriptVerb::Dump;
  float x = 0, y = 0;                                // pointer verbs: world units of the main camera
  int row = 0, col = 0;                              // board set-up
  std::int32_t value = 0;                            // place, bullet, pref, theme; ads fill: 0 or 1
  std::int64_t frames = 0;                           // frames
  double seconds = 0;                                // step, wait; ads latency; ads reward after-close
  adnet::Format adFormat = adnet::Format::Rewarded;  // ads fill, ads fail-show
  AdRewardWhen adReward = AdRewardWhen::BeforeClose;
  std::uint64_t seed = 0;
  bool backKey = false;                                       // key: the back key, not an action
  engine::InputAction action = engine::InputAction::Confirm;  // key
  std::string name;  // click: object; pref, pref-text: key; screenshot: file
  std::string text;  // pref-text
  ScriptCondition condition;
};

}  // namespace app
