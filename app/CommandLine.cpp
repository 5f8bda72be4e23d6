#include "CommandLine.hpp"

#include <cerrno>
#include <cstdlib>

namespace app {

namespace {

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || end == nullptr || *end != '\0') return false;
  out = value;
  return true;
}

// One choice of advertisements per run: --ads and --no-ads may repeat it, not contradict it.
bool ChooseAds(Options& options, AdsServed ads, std::string& error) {
  if (options.ads && *options.ads != ads) {
    error = "--ads and --no-ads give different advertisements: choose one";
    return false;
  }
  options.ads = ads;
  return true;
}

}  // namespace

std::string UsageText() {
  return "usage: twofold [options]\n"
         "\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "  --headless         run with no window and no sound device; with --script,\n"
         "                     --games or --frames (60 frames when none is given); the\n"
         "                     saved data stays in memory unless --data-dir is given\n"
         "  --script FILE      headless: run a script of inputs and checks (- reads\n"
         "                     standard input); see docs/scripting.md\n"
         "  --autoplay         the game plays itself in the window\n"
         "  --games N          the game plays N whole games headless (no --headless\n"
         "                     needed) and prints each score\n"
         "  --chaos            with --games: the player also presses any button it sees,\n"
         "                     the back key, and sends the app away and back, at random\n"
         "  --frames N         run N frames, then quit the normal way\n"
         "  --data-dir DIR     keep saved data in DIR instead of the per-user data folder\n"
         "                     (the window) or memory (headless)\n"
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
         "  --verbose          write every log line on standard error, the game's\n"
         "                     diagnostic lines too (only warnings and errors otherwise)\n"
         "  --trace-startup    the window: print each phase of the start and of the way\n"
         "                     out with its milliseconds on standard error, and what\n"
         "                     the frames in between cost on average\n"
         "\n"
         "exit status of --games and --autoplay:\n"
         "  0  every game ended (or the window was closed)\n"
         "  1  a game went on past its frame limit (headless)\n"
         "  2  bad options, or no display to open the window on\n"
         "  3  the battle froze: nothing to press and nothing happening\n"
         "  4  an invariant of the battle broke (headless)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--chaos") {
      o.chaos = true;
    } else if (arg == "--no-ads") {
      if (!ChooseAds(o, AdsServed::None, result.error)) return result;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--trace-startup") {
      o.traceStartup = true;
    } else if (arg == "--script" && hasValue) {
      o.script = args[++i];
    } else if (arg == "--games" && hasValue) {
      std::uint64_t games = 0;
      if (!ParseUnsigned(args[++i], games) || games == 0 || games > 100000) {
        result.error = "--games needs a whole number from 1 to 100000";
        return result;
      }
      o.games = static_cast<int>(games);
    } else if (arg == "--data-dir" && hasValue) {
      o.dataDir = args[++i];
    } else if (arg == "--seed" && hasValue) {
      std::uint64_t seed = 0;
      if (!ParseUnsigned(args[++i], seed)) {
        result.error = "--seed needs a whole number";
        return result;
      }
      o.seed = seed;
    } else if (arg == "--ads" && hasValue) {
      const std::optional<AdsServed> ads = AdsServedNamed(args[++i]);
      if (!ads) {
        result.error = "--ads needs all, rewarded or none";
        return result;
      }
      if (!ChooseAds(o, *ads, result.error)) return result;
    } else if (arg == "--screen" && hasValue) {
      const std::optional<ScreenSize> screen = ParseScreenSize(args[++i]);
      if (!screen) {
        result.error = "--screen needs a size such as 1080x2340 (each side from 1 to " +
                       std::to_string(ScreenSize::kLargest) + " pixels)";
        return result;
      }
      o.screen = *screen;
    } else if (arg == "--frames" && hasValue) {
      std::uint64_t frames = 0;
      if (!ParseUnsigned(args[++i], frames) || frames > 100000000) {
        result.error = "--frames needs a whole number";
        return result;
      }
      o.frames = static_cast<int>(frames);
    } else {
      result.error = "unknown or incomplete option: " + arg;
      return result;
    }
  }
  if (o.games > 0 && o.autoplay) {
    result.error = "--games N plays headless and --autoplay in the window: choose one";
    return result;
  }
  // Whole games as fast as they go have no picture to show, so they never open a window.
  if (o.games > 0) o.headless = true;
  if (o.chaos && o.games == 0) result.error = "--chaos goes with --games N";
  // The window's screen is the window, whatever size the player gives it.
  if (o.screen.width > 0 && !o.headless) result.error = "--screen goes with --headless or --games N";
  // A headless run starts with nothing filled: scripts fill what they need (ads fill).
  if (o.ads && *o.ads != AdsServed::None && o.headless) result.error = "--ads goes with the window";
  // A start with no window has none of the window's phases to time.
  if (o.traceStartup && o.headless) result.error = "--trace-startup goes with the window";
  return result;
}

AdsServed WindowAdsServed(const Options& options, const char* adsSetting) {
  if (options.ads) return *options.ads;
  if (adsSetting != nullptr && std::string(adsSetting) == "0") return AdsServed::None;
  return AdsServed::Rewarded;
}

}  // namespace app
