/*
 * Turns the text of a script into commands without touching the game. Each line is cut at its
 * comment, split into words and matched to a rule in a table; the rule's word counts are checked
 * before its reader fills the command's fields. The "ads" verb goes through the same steps a
 * second time with a table of its own. Readers answer with an empty text or the error, and a line
 * with an error yields no command. Words are views into the line being read, so whatever a command
 * keeps is copied out of it.
 */
#include "app/ScriptParser.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string_view>

#include "app/ScriptCondition.hpp"
#include "app/ScriptExcerpt.hpp"
#include "app/ScriptNumbers.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/adnet/AdTypes.hpp"
#include "menus/Theme.hpp"

namespace app {

namespace {

// The '\r' matters for scripts with CRLF line ends: getline removes only the '\n'.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

// The words after the verb, and the text after the first of them (pref-text keeps it
// whole, spaces included).
struct Arguments {
  // Both fields are views into the script line and must not outlive it.
  std::vector<std::string_view> words;
  std::string_view rest;
};

using ArgumentReader = std::string (*)(const Arguments&, ScriptCommand&);

// The word counts are inclusive and leave out the verb itself. ReadArguments checks them before it
// calls `read`, so a reader may index its first minWords words unchecked; words beyond those need
// a look at the size.
struct VerbRule {
  std::string_view word;
  ScriptVerb verb;
  std::string_view usage;
  std::size_t minWords;
  std::size_t maxWords;
  ArgumentReader read;  // nullptr: the verb takes no arguments
};

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// A run of blanks parts words just as one blank does, so no word is empty. The words point into
// `text` itself, which RestAfter relies on.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = text.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    const std::size_t end = text.find_first_of(kBlanks, at);
    words.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? end : text.find_first_not_of(kBlanks, end);
  }
  return words;
}

// Both bounds are allowed values. On an error `out` keeps what it held, so callers that cast it
// afterwards start it at 0.
std::string ReadWhole(std::string_view word, std::string_view what, std::int64_t low, std::int64_t high,
                      std::int64_t& out) {
  const std::optional<std::int64_t> value = ParseScriptInteger(word);
  if (!value || *value < low || *value > high) {
    return std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not " + QuotedExcerpt(word);
  }
  out = *value;
  return {};
}

std::string ReadReal(std::string_view word, std::string_view what, double low, double high, double& out) {
  const std::optional<double> value = ParseScriptReal(word);
  if (!value || *value < low || *value > high) {
    char range[64];
    // %g drops needless zeros: a step of 2 is answered with "step must be a number from 0.001 to
    // 1, not '2'".
    std::snprintf(range, sizeof range, " from %g to %g, not ", low, high);
    return std::string(what) + " must be a number" + range + QuotedExcerpt(word);
  }
  out = *value;
  return {};
}

// The range is checked in double before the value is narrowed to float. After an error `out` is 0.
std::string ReadCoordinate(std::string_view word, std::string_view what, float& out) {
  double value = 0;
  std::string error = ReadReal(word, what, -ScriptLimits::maxCoordinate, ScriptLimits::maxCoordinate, value);
  out = static_cast<float>(value);
  return error;
}

// These are the bounds the board set-up relies on, as it leaves the checking of rows and columns
// to the parser. A bad row is reported before the column is looked at.
std::string ReadCell(const Arguments& a, ScriptCommand& c) {
  std::int64_t row = 0, col = 0;
  std::string error = ReadWhole(a.words[0], "row", 0, BattleCtrl::MaxRowNum - 1, row);
  if (error.empty()) error = ReadWhole(a.words[1], "column", 0, BattleCtrl::ColNum - 1, col);
  c.row = static_cast<int>(row);
  c.col = static_cast<int>(col);
  return error;
}

std::string ReadBlockValue(std::string_view word, ScriptCommand& c) {
  std::int64_t value = 0;
  const std::string error = ReadWhole(word, "value", 2, ScriptLimits::maxBlockValue, value);
  // A power of two has a single bit set, so clearing its lowest one leaves 0: 8 & 7 is 0, while 12
  // & 11 is 8. Zero would pass this test too, but the range from 2 has already refused it. One
  // message covers both failures.
  if (!error.empty() || (value & (value - 1)) != 0) {
    return "value must be a power of two from 2 to " + std::to_string(ScriptLimits::maxBlockValue) +
           ", not " + QuotedExcerpt(word);
  }
  c.value = static_cast<std::int32_t>(value);
  return {};
}

std::string ReadSeed(const Arguments& a, ScriptCommand& c) {
  // ReadWhole works in signed 64 bits and could not take the upper half of the seeds.
  const std::optional<std::uint64_t> seed = ParseScriptUnsigned(a.words[0]);
  if (!seed)
    return "seed must be a whole number from 0 to 18446744073709551615, not " + QuotedExcerpt(a.words[0]);
  c.seed = *seed;
  return {};
}

std::string ReadStep(const Arguments& a, ScriptCommand& c) {
  return ReadReal(a.words[0], "step", ScriptLimits::minStep, ScriptLimits::maxStep, c.seconds);
}

std::string ReadFrames(const Arguments& a, ScriptCommand& c) {
  return ReadWhole(a.words[0], "frames", 0, ScriptLimits::maxFramesPerCommand, c.frames);
}

std::string ReadWait(const Arguments& a, ScriptCommand& c) {
  return ReadReal(a.words[0], "wait", 0, ScriptLimits::maxSeconds, c.seconds);
}

std::string ReadPoint(const Arguments& a, ScriptCommand& c) {
  std::string error = ReadCoordinate(a.words[0], "x", c.x);
  if (error.empty()) error = ReadCoordinate(a.words[1], "y", c.y);
  return error;
}

std::string ReadName(const Arguments& a, ScriptCommand& c) {
  c.name = std::string(a.words[0]);
  return {};
}

struct KeyName {
  std::string_view name;
  engine::InputAction action;
};

// What a key of the keyboard, or a controller's button, means to the game; `back` is
// the back key of its own.
constexpr std::array<KeyName, 9> kKeyNames{{
    {"left", engine::InputAction::Left},
    {"right", engine::InputAction::Right},
    {"up", engine::InputAction::Up},
    {"down", engine::InputAction::FocusNext},
    {"shoot", engine::InputAction::Confirm},
    {"enter", engine::InputAction::Confirm},
    {"pause", engine::InputAction::Pause},
    {"tab", engine::InputAction::FocusNext},
    {"shift-tab", engine::InputAction::FocusPrevious},
}};

std::string ReadKey(const Arguments& a, ScriptCommand& c) {
  if (a.words[0] == "back") {
    // The action keeps its default, Confirm, so whoever runs the command has to look at backKey
    // before the action.
    c.backKey = true;
    return {};
  }
  for (const KeyName& key : kKeyNames) {
    if (a.words[0] != key.name) continue;
    c.action = key.action;
    return {};
  }
  return "the key is back, left, right, up, down, shoot, enter, pause, tab or shift-tab, not " +
         QuotedExcerpt(a.words[0]);
}

// The cell is read first, and a bad one hides any error in the value.
std::string ReadPlace(const Arguments& a, ScriptCommand& c) {
  const std::string error = ReadCell(a, c);
  return error.empty() ? ReadBlockValue(a.words[2], c) : error;
}

std::string ReadBullet(const Arguments& a, ScriptCommand& c) { return ReadBlockValue(a.words[0], c); }

std::string ReadTheme(const Arguments& a, ScriptCommand& c) {
  std::int64_t id = 0;
  const std::string error =
      ReadWhole(a.words[0], "the theme", 0, static_cast<std::int64_t>(ThemeId::Theme7), id);
  c.value = static_cast<std::int32_t>(id);
  return error;
}

std::string ReadPref(const Arguments& a, ScriptCommand& c) {
  std::int64_t value = 0;
  c.name = std::string(a.words[0]);
  // The limits are those of a 32-bit integer, so the cast below loses nothing.
  const std::string error = ReadWhole(a.words[1], "the value", std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max(), value);
  c.value = static_cast<std::int32_t>(value);
  return error;
}

std::string ReadPrefText(const Arguments& a, ScriptCommand& c) {
  c.name = std::string(a.words[0]);
  // Empty when the line holds only the key, which the rule's minimum of one word allows.
  c.text = std::string(a.rest);
  return {};
}

std::string ReadExpect(const Arguments& a, ScriptCommand& c) {
  return ReadCondition(a.words[0], a.words[1], a.words[2], c.condition);
}

std::string ReadUntil(const Arguments& a, ScriptCommand& c) {
  std::string error = ReadExpect(a, c);
  // Without a fourth word the limit stays at the condition's default of 30 seconds.
  if (error.empty() && a.words.size() == 4) {
    error = ReadReal(a.words[3], "the time limit", 0, ScriptLimits::maxSeconds, c.condition.limitSeconds);
  }
  return error;
}

std::string ReadAdFormat(std::string_view word, ScriptCommand& c) {
  const std::optional<adnet::Format> format = adnet::FormatFromName(word);
  if (!format)
    return "the ad type must be AppOpen, Banner, Interstitial, Rewarded or MRec, not " + QuotedExcerpt(word);
  c.adFormat = *format;
  return {};
}

std::string ReadAdFill(const Arguments& a, ScriptCommand& c) {
  std::int64_t fill = 0;
  std::string error = ReadAdFormat(a.words[0], c);
  if (error.empty()) error = ReadWhole(a.words[1], "the fill", 0, 1, fill);
  c.value = static_cast<std::int32_t>(fill);
  return error;
}

std::string ReadAdLatency(const Arguments& a, ScriptCommand& c) {
  return ReadReal(a.words[0], "the latency", 0, ScriptLimits::maxAdLatency, c.seconds);
}

std::string ReadAdFailShow(const Arguments& a, ScriptCommand& c) { return ReadAdFormat(a.words[0], c); }

// The rule lets one or two words through for each form, so this reader decides which form takes
// seconds: after-close must have them, while "never 3" is an error.
std::string ReadAdReward(const Arguments& a, ScriptCommand& c) {
  const std::string_view when = a.words[0];
  const bool withSeconds = a.words.size() == 2;
  if (when == "after-close") {
    c.adReward = AdRewardWhen::AfterClose;
    if (!withSeconds) return "after-close needs the seconds; use: ads reward after-close SECONDS";
    return ReadReal(a.words[1], "the reward's delay", 0, ScriptLimits::maxSeconds, c.seconds);
  }
  if (when != "before-close" && when != "never") {
    return "the reward comes before-close, after-close SECONDS or never, not " + QuotedExcerpt(when);
  }
  c.adReward = when == "never" ? AdRewardWhen::Never : AdRewardWhen::BeforeClose;
  return withSeconds ? std::string(when) + " takes no seconds" : std::string();
}

// The words after "ads": the network's set-up, and the player's close of a card.
constexpr std::array<VerbRule, 5> kAdsRules{{
    {"fill", ScriptVerb::AdsFill, "ads fill TYPE 0|1", 2, 2, ReadAdFill},
    {"latency", ScriptVerb::AdsLatency, "ads latency SECONDS", 1, 1, ReadAdLatency},
    {"fail-show", ScriptVerb::AdsFailShow, "ads fail-show TYPE", 1, 1, ReadAdFailShow},
    {"reward", ScriptVerb::AdsReward, "ads reward before-close | after-close SECONDS | never", 1, 2,
     ReadAdReward},
    {"close", ScriptVerb::AdsClose, "ads close", 0, 0, nullptr},
}};

// Declared ahead because kRules names it, while its body needs FindRule and ReadArguments, which
// come after the table.
std::string ReadAds(const Arguments& a, ScriptCommand& c);

// No count of words exceeds this, so the "too many arguments" check cannot fail for a rule that
// uses it.
constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// A rule with a reader asks for at least one word, and a rule without one allows none;
// ReadArguments depends on both. The array's size must follow the number of rows: too small does
// not compile, too large leaves blank rules at the end.
constexpr std::array<VerbRule, 27> kRules{{
    {"seed", ScriptVerb::Seed, "seed N", 1, 1, ReadSeed},
    {"step", ScriptVerb::Step, "step SECONDS", 1, 1, ReadStep},
    {"frames", ScriptVerb::Frames, "frames N", 1, 1, ReadFrames},
    {"wait", ScriptVerb::Wait, "wait SECONDS", 1, 1, ReadWait},
    {"down", ScriptVerb::Down, "down X Y", 2, 2, ReadPoint},
    {"move", ScriptVerb::Move, "move X Y", 2, 2, ReadPoint},
    {"up", ScriptVerb::Up, "up X Y", 2, 2, ReadPoint},
    {"tap", ScriptVerb::Tap, "tap X Y", 2, 2, ReadPoint},
    {"cancel", ScriptVerb::Cancel, "cancel", 0, 0, nullptr},
    {"click", ScriptVerb::Click, "click NAME", 1, 1, ReadName},
    {"key", ScriptVerb::Key, "key NAME", 1, 1, ReadKey},
    {"background", ScriptVerb::Background, "background", 0, 0, nullptr},
    {"foreground", ScriptVerb::Foreground, "foreground", 0, 0, nullptr},
    {"quit", ScriptVerb::Quit, "quit", 0, 0, nullptr},
    {"kill", ScriptVerb::Kill, "kill", 0, 0, nullptr},
    {"place", ScriptVerb::Place, "place ROW COL VALUE", 3, 3, ReadPlace},
    {"coin", ScriptVerb::Coin, "coin ROW COL", 2, 2, ReadCell},
    {"empty", ScriptVerb::Empty, "empty ROW COL", 2, 2, ReadCell},
    {"bullet", ScriptVerb::Bullet, "bullet VALUE", 1, 1, ReadBullet},
    {"theme", ScriptVerb::Theme, "theme ID", 1, 1, ReadTheme},
    {"pref", ScriptVerb::Pref, "pref KEY INT", 2, 2, ReadPref},
    {"pref-text", ScriptVerb::PrefText, "pref-text KEY TEXT...", 1, kAnyCount, ReadPrefText},
    {"dump", ScriptVerb::Dump, "dump", 0, 0, nullptr},
    {"screenshot", ScriptVerb::Screenshot, "screenshot FILE", 1, 1, ReadName},
    {"expect", ScriptVerb::Expect, "expect PATH OP VALUE", 3, 3, ReadExpect},
    {"until", ScriptVerb::Until, "until PATH OP VALUE [SECONDS]", 3, 4, ReadUntil},
    // The verb is the ads command's own; ReadAds sets it.
    {"ads", ScriptVerb::AdsClose, "ads fill|latency|fail-show|reward|close ...", 1, kAnyCount, ReadAds},
}};

// The pointer leads into the table passed in, so it is good for as long as that table; both tables
// here are constants that last for the whole run.
template <std::size_t Count>
const VerbRule* FindRule(const std::array<VerbRule, Count>& rules, std::string_view word) {
  for (const VerbRule& rule : rules) {
    if (rule.word == word) return &rule;
  }
  return nullptr;
}

// `word` must be a view into `line`, not an equal text from elsewhere, since its place is found by
// subtracting pointers. In "pref-text KEY a  b" the word KEY starts at 10 and ends at 13, which
// leaves "a  b" with both inner spaces.
std::string_view RestAfter(std::string_view line, std::string_view word) {
  const std::size_t end = static_cast<std::size_t>(word.data() - line.data()) + word.size();
  return Trim(line.substr(end));
}

std::string ReadArguments(const VerbRule& rule, std::string_view line,
                          const std::vector<std::string_view>& words, ScriptCommand& command) {
  // words[0] is the verb, so `words` must not be empty.
  const std::size_t count = words.size() - 1;
  if (count < rule.minWords) return "missing argument; use: " + std::string(rule.usage);
  if (count > rule.maxWords) return "too many arguments; use: " + std::string(rule.usage);
  // Has to come before the next line: a verb without arguments has no words[1].
  if (rule.read == nullptr) return {};
  Arguments arguments{{words.begin() + 1, words.end()}, RestAfter(line, words[1])};
  return rule.read(arguments, command);
}

// The word after "ads" picks the command; its own words follow it.
std::string ReadAds(const Arguments& a, ScriptCommand& c) {
  // The subcommand now plays the part of the verb. For "ads fill Banner 1" the words are fill,
  // Banner and 1 and the rest is "Banner 1"; the second ReadArguments drops "fill", counts two
  // words and hands ReadAdFill "Banner" and "1". The rest still contains words[1], as RestAfter
  // requires.
  const VerbRule* rule = FindRule(kAdsRules, a.words[0]);
  if (rule == nullptr) {
    return "unknown ads command " + QuotedExcerpt(a.words[0]) +
           "; use fill, latency, fail-show, reward or close";
  }
  c.verb = rule->verb;
  return ReadArguments(*rule, a.rest, a.words, c);
}

}  // namespace

// Three outcomes: a command, an error, or neither for a line that is blank or only a comment.
ParsedLine ParseScriptLine(std::string_view line, int lineNumber) {
  // A '#' starts a comment wherever it stands, even inside a word, so the text of pref-text cannot
  // contain one. Without a '#', find gives npos and substr keeps the whole line.
  const std::string_view code = Trim(line.substr(0, line.find('#')));
  if (code.empty()) return {};
  const std::vector<std::string_view> words = SplitWords(code);
  const VerbRule* rule = FindRule(kRules, words[0]);
  if (rule == nullptr) return {std::nullopt, "unknown command " + QuotedExcerpt(words[0])};
  ScriptCommand command;
  command.line = lineNumber;
  // Only this copy for messages is escaped and shortened; the arguments are read from the full
  // line.
  command.source = Excerpt(code, kLineExcerpt);
  command.verb = rule->verb;
  std::string error = ReadArguments(*rule, code, words, command);
  // The half-filled command is dropped here, which is why readers may set fields before they have
  // found an error.
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {std::move(command), {}};
}

// Goes on after a bad line so that one run can report many errors. The good lines are still in
// `commands` then, so a caller must look at `errors` before it runs anything.
ParsedScript ParseScript(std::istream& script) {
  ParsedScript parsed;
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Tested before the count goes up: a script of exactly maxLines lines passes, and one line
    // more is reported under its own number, 1000001. Blank and comment lines count too, which
    // keeps the numbers in step with the script.
    if (number == ScriptLimits::maxLines) {
      parsed.errors.push_back({number + 1, "a script has at most " + std::to_string(number) + " lines"});
      break;
    }
    ++number;
    ParsedLine result = ParseScriptLine(line, number);
    if (!result.error.empty()) parsed.errors.push_back({number, std::move(result.error)});
    if (result.command) parsed.commands.push_back(std::move(*result.command));
  }
  return parsed;
}

}  // namespace app
