#pragma once
// The headless screen's size in pixels, as asked for on the command line (--screen WxH).

#include <optional>
#include <string>

#include "engine/headless/HeadlessHost.hpp"

namespace app {

struct ScreenSize {
  // Zero: the headless host's own portrait screen.
  int width = 0;
  int height = 0;

  static constexpr int kLargest = 4096;

  void ApplyTo(engine::HeadlessOptions& host) const {
    if (width <= 0 || height <= 0) return;
    host.screenWidth = width;
    host.screenHeight = height;
  }
};

// "1080x2340" (an x or X between two whole numbers from 1 to kLargest); nothing otherwise.
std::optional<ScreenSize> ParseScreenSize(const std::string& text);

}  // namespace app
