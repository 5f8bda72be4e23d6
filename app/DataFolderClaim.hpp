#pragma once
// A run of the game that keeps its data in a folder takes the folder's lock before
// anything reads it, and holds it to the end: a second window or script on the same
// folder is refused instead of silently losing one of the two runs' progress.

#include <filesystem>
#include <string>

#include "engine/store/DataFolderLock.hpp"

namespace app {

// The exit code of a run refused because another run holds its data folder.
inline constexpr int kExitDataFolderInUse = 2;

struct DataFolderClaim {
  engine::DataFolderLock lock;  // keep it for the whole run
  std::string refusal;          // empty when the run may go on; else what to tell the player

  bool MayRun() const { return refusal.empty(); }
};

// An empty folder (the store lives in memory) needs no lock. When the lock cannot be
// tried at all (a folder that cannot be made, a file system without locks) the run
// goes on after a warning in the log, as it would have without a lock.
DataFolderClaim ClaimDataFolder(const std::filesystem::path& folder);

}  // namespace app
