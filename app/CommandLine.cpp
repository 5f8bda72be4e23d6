/*
 * Turns the argument list into Options or a single error message, and settles which advertisements
 * a window run serves. ParseCommandLine hands each argument to ReadArgument, which finds it in one
 * of two tables, options with a value and plain switches, and calls the function listed there.
 * Those functions share one convention: they return the error text, empty for success. Once all
 * arguments are read, CheckCombination judges them together, so the order in which options are
 * given does not decide what goes with what.
 */
#include "CommandLine.hpp"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  // strtoull would take a leading minus and wrap the number round: -1 would become
  // 18446744073709551615. Empty text has to be refused here as well, because strtoull would stop
  // at its end at once and the test below would let it through as 0.
  if (text.empty() || text[0] == '-') return false;
  // strtoull reports a number too large through errno but does not reset it on success, so an old
  // error left there would spoil a good number.
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // The end pointer must have reached the end of the text: for 12x it stops at the x and the
  // number is refused. `out` is written only after all tests pass.
  if (errno != 0 || end == nullptr || *end != '\0') return false;
  out = value;
  return true;
}

// One choice of advertisements per run: --ads and --no-ads may repeat it, not contradict it.
std::string ChooseAds(Options& options, AdsServed ads) {
  // The same choice twice is accepted: --no-ads with --ads none agrees, while --no-ads with --ads
  // rewarded fails at whichever comes second.
  if (options.ads && *options.ads != ads)
    return "--ads and --no-ads give different advertisements: choose one";
  options.ads = ads;
  return "";
}

// Each reads its option's value into the options; what it returns is the error, empty
// when the value made sense.
using ReadValue = std::string (*)(Options&, const std::string&);

std::string ReadScript(Options& o, const std::string& value) {
  if (value.empty()) return "--script needs a file, or - for standard input";
  o.script = value;
  return "";
}

std::string ReadGames(Options& o, const std::string& value) {
  std::uint64_t games = 0;
  // Zero is refused because the checks further down read games > 0 as "whole games were asked
  // for". The upper limit also keeps the conversion to int below within range.
  if (!ParseUnsigned(value, games) || games == 0 || games > 100000)
    return "--games needs a whole number from 1 to 100000";
  o.games = static_cast<int>(games);
  return "";
}

// An empty folder would quietly mean the default one: the player's progress in the window.
std::string ReadDataDir(Options& o, const std::string& value) {
  if (value.empty()) return "--data-dir needs a folder";
  o.dataDir = value;
  return "";
}

std::string ReadSeed(Options& o, const std::string& value) {
  std::uint64_t seed = 0;
  // Zero is a seed like any other, and the whole unsigned 64-bit range is accepted.
  if (!ParseUnsigned(value, seed)) return "--seed needs a whole number";
  o.seed = seed;
  return "";
}

std::string ReadAds(Options& o, const std::string& value) {
  const std::optional<AdsServed> ads = AdsServedNamed(value);
  if (!ads) return "--ads needs all, rewarded or none";
  return ChooseAds(o, *ads);
}

std::string ReadScreen(Options& o, const std::string& value) {
  const std::optional<ScreenSize> screen = ParseScreenSize(value);
  if (!screen) {
    return "--screen needs a size such as 1080x2340 (each side from 1 to " +
           std::to_string(ScreenSize::kLargest) + " pixels)";
  }
  o.screen = *screen;
  return "";
}

std::string ReadFrames(Options& o, const std::string& value) {
  std::uint64_t frames = 0;
  // The limit of 100,000,000 fits a 32-bit int, so the conversion below loses nothing. Zero
  // passes, and CheckCombination then treats it as no frame count given.
  if (!ParseUnsigned(value, frames) || frames > 100000000) return "--frames needs a whole number";
  o.frames = static_cast<int>(frames);
  return "";
}

struct ValueOption {
  std::string_view name;
  ReadValue read;
};

// A new option that takes a value needs its reader here and its line in UsageText, which is
// written by hand and not built from this table.
constexpr ValueOption kValueOptions[] = {
    {"--script", ReadScript}, {"--games", ReadGames},   {"--data-dir", ReadDataDir}, {"--seed", ReadSeed},
    {"--ads", ReadAds},       {"--screen", ReadScreen}, {"--frames", ReadFrames},
};

const ValueOption* ValueOptionNamed(std::string_view name) {
  for (const ValueOption& option : kValueOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// A switch is set by its name alone; what it returns is the error, empty when it went.
struct Switch {
  std::string_view name;
  std::string (*set)(Options&);
};

// The flag is a template argument, so each switch gets a plain function of its own whose address
// fits Switch::set, with no data to carry along.
template <bool Options::*flag>
std::string Set(Options& o) {
  o.*flag = true;
  return "";
}

// Goes through ChooseAds like --ads does, so that the two are checked against each other.
std::string SetNoAds(Options& o) { return ChooseAds(o, AdsServed::None); }

constexpr Switch kSwitches[] = {
    {"--help", Set<&Options::help>},
    {"-h", Set<&Options::help>},
    {"--version", Set<&Options::version>},
    {"--headless", Set<&Options::headless>},
    {"--autoplay", Set<&Options::autoplay>},
    {"--chaos", Set<&Options::chaos>},
    {"--no-ads", SetNoAds},
    {"--verbose", Set<&Options::verbose>},
    {"--trace-startup", Set<&Options::traceStartup>},
    {"--fullscreen", Set<&Options::fullscreen>},
};

const Switch* SwitchNamed(std::string_view name) {
  for (const Switch& option : kSwitches) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// "--name=value" names its value itself; an option without one takes the next argument.
struct Argument {
  std::string name;
  std::optional<std::string> value;
};

Argument SplitArgument(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  // Only names with two dashes are split, so -h=1 stays whole and ends as an unknown option. The
  // cut is at the first equals sign: --data-dir=a=b gives the folder a=b. --script= gives a value
  // that is present but empty, and so does not take the next argument.
  if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return {arg, std::nullopt};
  return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// Reads args[i] (and its value, moving i past it); the error, or empty.
std::string ReadArgument(Options& o, const std::vector<std::string>& args, std::size_t& i) {
  const Argument argument = SplitArgument(args[i]);
  if (const ValueOption* option = ValueOptionNamed(argument.name)) {
    if (argument.value) return option->read(o, *argument.value);
    // An option at the end of the line gets an empty value, so that its reader's own message tells
    // what is missing: --games alone answers that it needs a whole number from 1 to 100000.
    if (i + 1 >= args.size()) return option->read(o, "");
    // The next argument is taken as it stands, even when it begins with a dash; this is how
    // --script - reaches its reader. Moving i here keeps the caller's loop from reading the value
    // again as an option.
    return option->read(o, args[++i]);
  }
  const Switch* option = SwitchNamed(argument.name);
  // Tested before the stray value, so --foo=1 is reported as unknown, and in full as it was typed.
  if (option == nullptr) return "unknown option: " + args[i];
  if (argument.value) return argument.name + " takes no value";
  return option->set(o);
}

// Whole games play themselves headless: --autoplay is the window's player, and beside
// --headless (as earlier versions wrote whole games) it says nothing more.
std::string SettleAutoplay(Options& o) {
  if (!o.autoplay) return "";
  // --autoplay --headless --games 5 is accepted and becomes the same as --games 5. Clearing the
  // flag leaves the rest of the program with one kind of run to start.
  if (o.games > 0 && o.headless) {
    o.autoplay = false;
    return "";
  }
  if (o.games > 0)
    return "--autoplay plays in the window and --games N headless: give --games N alone for whole games, "
           "--autoplay alone for the window";
  if (o.headless || !o.script.empty())
    return "--autoplay plays in the window: headless, the game plays itself with --games N";
  return "";
}

// What goes together; the first thing that does not, named.
std::string CheckCombination(Options& o) {
  // This has to come first: it needs to know whether --headless was given by the player. Further
  // down headless is also switched on for --games and --script, and after that --autoplay --games
  // 5 would pass for the accepted form with --headless.
  if (std::string error = SettleAutoplay(o); !error.empty()) return error;
  if (!o.script.empty() && o.games > 0) return "--script and --games N are two runs: give one of them";
  // Whole games as fast as they go have no picture to show, so they never open a window;
  // a script plays with none either.
  if (o.games > 0 || !o.script.empty()) o.headless = true;
  // --headless --frames 100 passes; a script or --games with --frames does not, as those runs end
  // by their own rule.
  if (o.frames > 0 && o.headless && (o.games > 0 || !o.script.empty()))
    return "--frames N goes with the window or --headless alone (a script counts its own frames)";
  if (o.chaos && o.games == 0) return "--chaos goes with --games N";
  // The window's screen is the window, whatever size the player gives it.
  if (o.screen.width > 0 && !o.headless) return "--screen goes with --headless, --script or --games N";
  // A headless run starts with nothing filled: scripts fill what they need (ads fill).
  if (o.ads && *o.ads != AdsServed::None && o.headless) return "--ads goes with the window";
  // A start with no window has none of the window's phases to time.
  if (o.traceStartup && o.headless) return "--trace-startup goes with the window";
  // By now headless is also set for --games and --script, so --fullscreen --games 3 is refused
  // here although --headless was not typed. The other tests of headless above rely on the same
  // order.
  if (o.fullscreen && o.headless) return "--fullscreen goes with the window";
  return "";
}

}  // namespace

std::string UsageText() {
  // Neighbouring literals join into one string, so each line needs its own line break. The limits
  // and defaults named in it are typed by hand and have to follow the code when that changes.
  return "usage: twofold [options]\n"
         "\n"
         "An option's value follows it (--seed 7) or comes after an equals sign (--seed=7).\n"
         "\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "  --headless         run with no window and no sound device; with --script,\n"
         "                     --games or --frames (60 frames when none is given); the\n"
         "                     saved data stays in memory unless --data-dir is given\n"
         "  --script FILE      run a script of inputs and checks headless (- reads\n"
         "                     standard input); see docs/scripting.md\n"
         "  --autoplay         the game plays itself in the window\n"
         "  --games N          the game plays N whole games headless (no --headless\n"
         "                     needed) and prints each score\n"
         "  --chaos            with --games: the player also presses any button it sees,\n"
         "                     the back key, and sends the app away and back, at random\n"
         "  --frames N         the window or --headless alone: run N frames, then quit\n"
         "                     the normal way\n"
         "  --data-dir DIR     keep saved data in DIR instead of the per-user data folder\n"
         "                     (the window) or memory (headless runs, scripts, --games);\n"
         "                     one run at a time plays on a folder\n"
         "  --seed N           seed the random source for a reproducible game (without\n"
         "                     it every start deals a new game from a seed of its own)\n"
         "  --screen WxH       headless: the screen's size in pixels (1080x1920 unless\n"
         "                     given), for scripts, screenshots and games on other\n"
         "                     phones, such as 1080x2340\n"
         "  --ads WHICH        the window: which test advertisements it serves: rewarded\n"
         "                     (the default: only those the player asks for), all (every\n"
         "                     format, to check the advertising layer) or none\n"
         "  --no-ads           the window shows no test advertisements, as --ads none\n"
         "                     (so does the environment setting TWOFOLD_ADS=0)\n"
         "  --fullscreen       the window opens fullscreen; F11 or Alt+Enter turns it\n"
         "                     on and off (see docs/desktop.md)\n"
         "  --verbose          write every log line on standard error, the game's\n"
         "                     diagnostic lines too (only warnings and errors otherwise)\n"
         "  --trace-startup    the window: print each phase of the start and of the way\n"
         "                     out with its milliseconds on standard error, and what\n"
         "                     the frames in between cost on average\n"
         "\n"
         "exit status:\n"
         "  0  a normal end: the window closed (or Ctrl-C, SIGTERM), --frames done,\n"
         "     every game of --games ended, a script ran to its end (or its quit or\n"
         "     kill), --help, --version\n"
         "  1  the display gave no window; a game of --games went on past 200,000\n"
         "     frames; a script's expect or until did not hold\n"
         "  2  bad options; no display to open the window on; the data folder is in\n"
         "     use by another run of the game; a script error, or a script file that\n"
         "     cannot be read\n"
         "  3  --games or --autoplay: the battle froze (nothing to press and nothing\n"
         "     happening)\n"
         "  4  --games: an invariant of the battle broke\n";
}

// The first element is read as an option already, so the caller must leave out the program's name.
// --help gets no special treatment: an unknown option beside it is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    result.error = ReadArgument(result.options, args, i);
    // Reading stops at the first error. The options then hold only what came before it and have
    // not been checked together, so a caller should look at the error before using them.
    if (!result.error.empty()) return result;
  }
  result.error = CheckCombination(result.options);
  return result;
}

// The command line wins over the setting: --ads rewarded serves rewarded advertisements even when
// the setting is 0.
AdsServed WindowAdsServed(const Options& options, const char* adsSetting) {
  if (options.ads) return *options.ads;
  // A setting that is absent arrives as null and must not be made into a string. Only exactly 0
  // turns advertisements off; any other text, such as false, leaves the default below.
  if (adsSetting != nullptr && std::string(adsSetting) == "0") return AdsServed::None;
  return AdsServed::Rewarded;
}

}  // namespace app
