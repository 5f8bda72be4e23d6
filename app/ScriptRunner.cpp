/*
 * Plays a parsed script against a headless game, one command at a time. The constructor builds the
 * assets and the host and loads the first scene, SetUpNetwork runs the leading ad lines, Boot
 * steps frames until the battle exists, and Run then turns each command into a host call or hands
 * it to a private method. The answer is a StepResult: Next to go on, End to stop, Invalid when a
 * command could not be carried out, Failed when a checked condition did not hold. Expect and Until
 * judge the game through the same dump that the dump command prints.
 */
#include "app/ScriptRunner.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/FontDigits.hpp"
#include "app/ScriptCondition.hpp"
#include "app/ScriptExcerpt.hpp"
#include "app/ScriptPointer.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/adnet/Network.hpp"
#include "engine/core/Entropy.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "scenes/BoardSetup.hpp"
#include "scenes/Screens.hpp"

namespace app {

namespace {

// The boot screen hands over within a few frames; this many means it never will.
constexpr int kBootFrameLimit = 600;

StepResult Next() { return {}; }
StepResult End() { return {StepResult::Kind::End, {}}; }
StepResult Invalid(std::string message) { return {StepResult::Kind::Invalid, std::move(message)}; }
StepResult Failed(std::string message) { return {StepResult::Kind::Failed, std::move(message)}; }

engine::HeadlessOptions HostOptionsOf(const ScriptOptions& options) {
  engine::HeadlessOptions host;
  host.dataFolder = options.dataDir;
  host.seed = engine::SeedOrEntropy(options.seed);
  host.simulatedWallClock = true;
  options.screen.ApplyTo(host);
  return host;
}

// %g drops trailing zeros, so 2.0 reads "2 s" and 0.25 reads "0.25 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

// "prefs.music" gives "prefs". A path without a dot comes back whole, because find then returns
// npos and substr takes that as the rest of the string.
std::string FirstPart(const std::string& path) { return path.substr(0, path.find('.')); }

// The command's seconds count only for AfterClose; the other two cases leave secondsAfterClose at
// its default.
adnet::RewardTiming RewardTimingOf(const ScriptCommand& c) {
  adnet::RewardTiming timing;
  switch (c.adReward) {
    case AdRewardWhen::BeforeClose: timing.when = adnet::RewardTiming::When::BeforeClose; break;
    case AdRewardWhen::AfterClose:
      timing.when = adnet::RewardTiming::When::AfterClose;
      timing.secondsAfterClose = c.seconds;
      break;
    case AdRewardWhen::Never: timing.when = adnet::RewardTiming::When::Never; break;
  }
  return timing;
}

// AdsClose is left out on purpose: it needs an advertisement on screen, and this test picks the
// lines that run before the game boots.
bool SetsUpTheNetwork(ScriptVerb verb) {
  return verb == ScriptVerb::AdsFill || verb == ScriptVerb::AdsLatency || verb == ScriptVerb::AdsFailShow ||
         verb == ScriptVerb::AdsReward;
}

bool IsFullScreen(adnet::Format format) {
  return format == adnet::Format::AppOpen || format == adnet::Format::Interstitial ||
         format == adnet::Format::Rewarded;
}

// The full-screen advertisement on screen, if one covers the app.
std::optional<adnet::Format> CardOf(const adnet::Network& network) {
  if (!network.coversApp()) return std::nullopt;
  for (const adnet::Format format : network.ShowingFormats()) {
    if (IsFullScreen(format)) return format;
  }
  return std::nullopt;
}

}  // namespace

ScriptRunner::ScriptRunner(const ScriptOptions& options, std::ostream& out, std::ostream& err)
    : options_(options),
      out_(out),
      err_(err),
      assets_(GameAssets::Build()),
      host_(HostOptionsOf(options)),
      dump_(host_, log_) {
  // The screens are registered before the first scene is asked for by name.
  RegisterScreens(host_.world(), *assets_);
  host_.world().scenes().LoadScene("Boot");
}

std::size_t ScriptRunner::SetUpNetwork(const std::vector<ScriptCommand>& commands) {
  // Stops at the first command of another kind, so an ads line further down waits for its turn in
  // the script. The count is also the index of the first command still to run. Run's results can
  // be dropped because these four verbs return Next in every case.
  std::size_t count = 0;
  while (count < commands.size() && SetsUpTheNetwork(commands[count].verb)) Run(commands[count++]);
  return count;
}

bool ScriptRunner::Boot() {
  for (int frame = 0; frame < kBootFrameLimit; ++frame) {
    // The scene is looked at before each frame, so the frame that brings the battle in is followed
    // by exactly one more before the instance is checked.
    if (host_.world().scenes().activeSceneName() == "Battle") {
      host_.Frame();  // the battle's Starts run in this one
      return BattleCtrl::Instance() != nullptr;
    }
    host_.Frame();
  }
  return false;
}

StepResult ScriptRunner::Run(const ScriptCommand& c) {
  switch (c.verb) {
    case ScriptVerb::Seed: return Seed(c.seed);
    case ScriptVerb::Step: host_.SetStep(static_cast<float>(c.seconds)); return Next();
    case ScriptVerb::Frames: host_.Frames(static_cast<int>(c.frames)); return Next();
    case ScriptVerb::Wait: return Wait(c.seconds);
    case ScriptVerb::Down:
    case ScriptVerb::Move:
    case ScriptVerb::Up:
    case ScriptVerb::Tap: return Pointer(c);
    case ScriptVerb::Cancel: host_.PointerCancel(); return Next();
    case ScriptVerb::Click: return Click(c.name);
    case ScriptVerb::Key:
      if (c.backKey) {
        host_.BackKey();
      } else {
        host_.Action(c.action);
      }
      return Next();
    case ScriptVerb::Background: host_.GoToBackground(); return Next();
    case ScriptVerb::Foreground: host_.ComeToForeground(); return Next();
    case ScriptVerb::Quit: host_.Quit(); return End();
    case ScriptVerb::Kill: return Kill();
    case ScriptVerb::Place:
    case ScriptVerb::Coin:
    case ScriptVerb::Empty:
    case ScriptVerb::Bullet:
    case ScriptVerb::Theme: return SetUp(c);
    case ScriptVerb::Pref: host_.store().SetInt(c.name, c.value); return Next();
    case ScriptVerb::PrefText: host_.store().SetString(c.name, c.text); return Next();
    case ScriptVerb::Dump: return Dump();
    case ScriptVerb::Screenshot: return Screenshot(c.name);
    case ScriptVerb::Expect: return Expect(c);
    case ScriptVerb::Until: return Until(c);
    case ScriptVerb::AdsFill: host_.ads().SetFill(c.adFormat, c.value); return Next();
    case ScriptVerb::AdsLatency: host_.ads().SetLatency(c.seconds); return Next();
    case ScriptVerb::AdsFailShow: host_.ads().FailNextShow(c.adFormat); return Next();
    case ScriptVerb::AdsReward: host_.ads().SetRewardTiming(RewardTimingOf(c)); return Next();
    case ScriptVerb::AdsClose: return CloseAd();
  }
  // Reached only by a verb without a case above. The switch has no default, which lets a compiler
  // warn when a new verb is not handled.
  return Invalid("the driver does not know this command");
}

StepResult ScriptRunner::Seed(std::uint64_t seed) {
  host_.Seed(seed);
  return Next();
}

StepResult ScriptRunner::CheckFrameBudget(double seconds) const {
  // A part of a frame counts as a whole one: 1 s at a step of 0.3 s is 3.33, so 4 frames. The
  // count stays a double, since a huge wait over a tiny step could overflow an integer. A step of
  // zero gives infinity or NaN, and both fail the comparison below.
  const double frames = std::ceil(seconds / static_cast<double>(host_.step()));
  if (frames <= static_cast<double>(ScriptLimits::maxFramesPerCommand)) return Next();
  return Invalid(Seconds(seconds) + " at a step of " + Seconds(host_.step()) + " is more than " +
                 std::to_string(ScriptLimits::maxFramesPerCommand) + " frames");
}

StepResult ScriptRunner::Wait(double seconds) {
  StepResult budget = CheckFrameBudget(seconds);
  // Over budget, no frame runs at all; the wait is refused whole, not cut short.
  if (budget.kind == StepResult::Kind::Next) host_.RunFor(seconds);
  return budget;
}

StepResult ScriptRunner::Pointer(const ScriptCommand& c) {
  const std::optional<engine::Vec2> screen = ScreenPointOf(host_.world(), {c.x, c.y});
  if (!screen) return Invalid("there is no main camera to aim with");
  switch (c.verb) {
    case ScriptVerb::Down: host_.PointerDown(*screen); break;
    case ScriptVerb::Move: host_.PointerMove(*screen); break;
    case ScriptVerb::Up: host_.PointerUp(*screen); break;
    // Tap is the one verb left of the four that Run sends here.
    default: host_.Tap(*screen); break;
  }
  return Next();
}

StepResult ScriptRunner::Click(const std::string& name) {
  const std::optional<engine::Vec2> centre = ButtonCentre(host_.world(), name);
  if (!centre) return Invalid("no active button on an object named " + QuotedExcerpt(name));
  // A click is an ordinary tap at the button's centre, not a direct call on the button.
  host_.Tap(*centre);
  return Next();
}

StepResult ScriptRunner::Kill() {
  // std::_Exit flushes no streams, so whatever is still buffered, in the C++ streams or in C's,
  // has to go out first or it would be lost.
  out_.flush();
  err_.flush();
  std::fflush(nullptr);
  // A kill callback takes the place of ending the process; if it returns, End stops the script.
  if (options_.kill) {
    options_.kill();
    return End();
  }
  // No destructor runs, so neither the store's last save nor the game's quit happens.
  std::_Exit(kScriptEnded);
}

// The player's close is input: the frame it arrives in runs, and in it the game hears
// of the close.
StepResult ScriptRunner::CloseAd() {
  adnet::Network& network = host_.ads();
  const std::optional<adnet::Format> card = CardOf(network);
  if (!card) return Invalid("no full-screen advertisement is on screen to close");
  if (!network.Close()) {
    std::string message =
        "the " + std::string(adnet::FormatName(*card)) + " advertisement's close button is not there yet";
    // The time is added only while a countdown is running: 2.5 left gives " (2.50 s of its
    // countdown left)".
    if (network.countdownLeft() > 0) {
      char left[48];
      std::snprintf(left, sizeof left, " (%.2f s of its countdown left)", network.countdownLeft());
      message += left;
    }
    return Invalid(message);
  }
  host_.Frame();
  return Next();
}

StepResult ScriptRunner::SetUp(const ScriptCommand& c) {
  BattleCtrl* battle = BattleCtrl::Instance();
  // This holds for the theme command too, although UseTheme is not handed the battle.
  if (battle == nullptr) return Invalid("the battle is not on screen");
  std::string error;
  switch (c.verb) {
    case ScriptVerb::Place: error = board_setup::PlaceBlock(*battle, c.row, c.col, c.value); break;
    case ScriptVerb::Coin: error = board_setup::PlaceCoin(*battle, c.row, c.col); break;
    case ScriptVerb::Empty: board_setup::EmptyCell(*battle, c.row, c.col); break;
    case ScriptVerb::Theme: error = board_setup::UseTheme(c.value); break;
    default: error = board_setup::SetBullet(*battle, c.value); break;
  }
  // An empty string means success. EmptyCell reports nothing, so that command ends in Next.
  return error.empty() ? Next() : Invalid(error);
}

StepResult ScriptRunner::Dump() {
  // Take, not Snapshot: the sounds, log lines and ad events printed here are left out of the next
  // dump, and later conditions see only newer ones.
  out_ << ShowJson(dump_.Take()) << '\n';
  out_.flush();  // a reader at the other end of a pipe sees each dump as it comes
  return Next();
}

StepResult ScriptRunner::Screenshot(const std::string& path) {
  if (!options_.screenshot) return Invalid("screenshots need the renderer");
  // The window draws the block numbers with the game's font, so a screenshot does too:
  // a bug report's picture shows what the player saw. Only the digits' pictures change,
  // never the game's state, so this waits for the first screenshot.
  if (!fontDigitsTried_) {
    // Set before the attempt, so the digits are tried once per run, whatever comes of it.
    fontDigitsTried_ = true;
    UseFontDigits(*assets_);
  }
  const engine::ScreenInfo& screen = host_.world().screen();
  if (!options_.screenshot(host_.drawList(), screen.width, screen.height, path)) {
    return Invalid("could not write the screenshot " + Excerpt(path, kLineExcerpt));
  }
  return Next();
}

StepResult ScriptRunner::Expect(const ScriptCommand& c) {
  // Snapshot marks nothing as taken, so a check does not remove sounds or log lines from the next
  // dump.
  const ConditionCheck check = CheckCondition(dump_.Snapshot(), c.condition);
  return check.holds ? Next() : Failed(c.source + " failed: " + check.actual);
}

// A path that is not there yet may appear (a stored key, a sound); one whose first part
// names nothing in the dump never will, so that fails at once.
StepResult ScriptRunner::Until(const ScriptCommand& c) {
  const ScriptCondition& condition = c.condition;
  StepResult budget = CheckFrameBudget(condition.limitSeconds);
  if (budget.kind != StepResult::Kind::Next) return budget;
  // The slack absorbs rounding in a clock built up from steps: ten additions of 0.1 in double give
  // 0.9999999999999999, and a limit of 1 s would otherwise cost an extra frame.
  const double end = host_.hostTime() + condition.limitSeconds - 1e-9;
  for (;;) {
    const nlohmann::ordered_json dump = dump_.Snapshot();
    // Checked before any frame runs, so a condition that already holds takes no game time, and a
    // limit of 0 still gets one check.
    const ConditionCheck check = CheckCondition(dump, condition);
    if (check.holds) return Next();
    // Battle fields pass this test on every screen, because the dump holds them as null until the
    // battle is there.
    if (!dump.contains(FirstPart(condition.path))) return Failed(c.source + " failed: " + check.actual);
    if (host_.hostTime() >= end) {
      return Failed(c.source + " failed after " + Seconds(condition.limitSeconds) + ": " + check.actual);
    }
    host_.Frame();
  }
}

}  // namespace app
