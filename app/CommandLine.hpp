#pragma once
// The twofold program's options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenSize.hpp"
#include "app/WindowAds.hpp"

namespace app {

// The exit code of a run whose options make no sense (said on standard error, with the usage).
inline constexpr int kExitBadOptions = 2;

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string dataDir;                // empty: the per-user data folder (window), memory (headless)
  std::optional<std::uint64_t> seed;  // absent: a seed from the system's entropy
  bool autoplay = false;              // the game plays itself
  std::string script;                 // headless: a script file, or "-" for standard input
  int games = 0;                      // headless autoplay: whole games to play
  bool chaos = false;                 // headless autoplay: unexpected moves too
  int frames = 0;                     // run this many frames, then quit (0: no limit)
  std::optional<AdsServed> ads;       // the window: --ads WHICH (--no-ads: none); absent: the default
  bool verbose = false;               // every log line on standard error, not only warnings and errors
  bool traceStartup = false;          // the window: time the start, the frames and the way out
  bool fullscreen = false;            // the window opens fullscreen
  ScreenSize screen;                  // headless: the screen's size in pixels
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments made sense
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// What the window serves: what --ads or --no-ads chose; else none when the environment
// setting TWOFOLD_ADS is 0 (`adsSetting`: its value, or null when it is not set); else
// rewarded advertisements only.
AdsServed WindowAdsServed(const Options& options, const char* adsSetting);
std::string UsageText();

}  // namespace app
