/*
 * Tries the folder's lock and sorts the outcome: held elsewhere fills in the refusal, a failed
 * attempt only logs a warning, and anything else passes quietly. The lock travels inside the
 * returned claim, so the claim has to outlive all use of the folder.
 */
#include "app/DataFolderClaim.hpp"

#include <cstring>

#include "engine/core/Log.hpp"

namespace app {

DataFolderClaim ClaimDataFolder(const std::filesystem::path& folder) {
  DataFolderClaim claim;
  // Returns a claim with an untouched lock and no refusal, so MayRun is true.
  if (folder.empty()) return claim;
  claim.lock = engine::DataFolderLock::Acquire(folder);
  switch (claim.lock.State()) {
    case engine::FolderLockState::HeldElsewhere:
      claim.refusal = "the game is already running with its data in " + folder.string() +
                      " (another window or script holds " + claim.lock.File().filename().string() +
                      "); close it first, or give this run another --data-dir";
      break;
    case engine::FolderLockState::Failed:
      engine::Log::Warning("Data folder " + folder.string() + ": could not lock it (" +
                           std::strerror(claim.lock.Error()) +
                           "); a second game on this folder at the same time would not be stopped");
      break;
    case engine::FolderLockState::None:
    case engine::FolderLockState::Held: break;
  }
  return claim;
}

}  // namespace app
