#pragma once
// The twofold program's options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenSize.hpp"

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string dataDir;                // empty: the platform's per-user data folder
  std::optional<std::uint64_t> seed;  // absent: seeded from the clock
  bool autoplay = false;              // the game plays itself
  std::string script;                 // headless: a script file, or "-" for standard input
  int games = 0;                      // headless autoplay: whole games to play
  bool chaos = false;                 // headless autoplay: unexpected moves too
  int frames = 0;                     // run this many frames, then quit (0: no limit)
  bool noAds = false;                 // the window: the test ad network serves nothing
  bool traceStartup = false;          // the window: time the start, the frames and the way out
  ScreenSize screen;                  // headless: the screen's size in pixels
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments made sense
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The window serves test advertisements unless --no-ads or the environment setting
// TWOFOLD_ADS=0 turns them off (`adsSetting`: its value, or null when it is not set).
bool WindowServesAds(const Options& options, const char* adsSetting);
std::string UsageText();

}  // namespace app
