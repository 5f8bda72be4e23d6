#pragma once
// The file the desktop window keeps its size and place in: "window.json" in the data
// folder, beside the store's prefs.json and written the same careful way (a temporary
// file renamed over it). It is the window's, not the game's: the game's preferences
// never hear of it. The window writes it when it closes and when the player has moved
// or resized it and then left it alone for a while, never on every event of a drag.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/WindowPlace.hpp"

namespace engine {

class WindowMemory {
 public:
  static constexpr const char* kFileName = "window.json";
  // Unscaled seconds after the last move or resize before it is written.
  static constexpr double kQuietSeconds = 1.0;

  // An empty folder remembers nothing and writes nothing.
  explicit WindowMemory(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The file's text; none when there is no folder, no file, or one too large to be ours.
  std::optional<std::string> Read() const;

  // The window moved or changed size: `place` is where it is now.
  void Changed(const WindowPlace& place);
  // Writes a change once it is kQuietSeconds old.
  void Tick(double unscaledSeconds);
  // Writes `place` now (the window is closing), unless the file already holds it.
  void Keep(const WindowPlace& place);

 private:
  void Write(const WindowPlace& place);

  std::filesystem::path folder_;
  std::optional<WindowPlace> pending_;
  std::optional<WindowPlace> written_;
  double quietFor_ = 0;
  bool failureSaid_ = false;
};

}  // namespace engine
