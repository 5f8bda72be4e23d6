#pragma once
// Replaces the store's main file so that a crash or a kill at any instant leaves
// either the complete old file or the complete new one in place, never a torn one:
//   1. the new text goes to the temp file, which is synced to disk;
//   2. the current main file becomes the backup: a hard link to it (or, where the
//      file system has no hard links, a synced copy) is renamed over the backup;
//   3. the temp file is renamed over the main file;
//   4. the folder is synced so the renames themselves are on disk.
// The main file is only ever touched by the rename in step 3. A main file that
// does not exist yet (first write, or a corrupt one moved aside) is simply created,
// and the existing backup stays as it is.
//   5. where the folder does not outlive the process (a browser page keeps its files in
//      memory), the copy keeper, if one is set, copies the main and backup files to
//      where they do last.
// Something other than a file under the temp names (a FIFO, a folder) fails the write,
// at once rather than waiting for a FIFO's reader, and is left where it is.

#include <string_view>

#include "engine/store/StoreFiles.hpp"

namespace engine {

// Which step failed; the store logs each kind once.
enum class WriteFailure {
  None,
  CreateFolder,
  CreateTemp,
  WriteTemp,
  SyncTemp,
  KeepBackup,
  Replace,
  SyncFolder,
  KeepCopy
};

inline constexpr int kWriteFailureKinds = 9;

const char* DescribeWriteFailure(WriteFailure failure);

struct WriteOutcome {
  WriteFailure failure = WriteFailure::None;
  int error = 0;  // errno of the failed call

  bool Succeeded() const { return failure == WriteFailure::None; }
};

// Returns false when the copy could not be kept (the error then is 0).
using StoreCopyKeeper = bool (*)(const StoreFiles& files);
// Process-wide; set once at start-up, before any store writes. nullptr: none.
void SetStoreCopyKeeper(StoreCopyKeeper keeper);

// Creates the folder (and its parents) when missing. Blocks until the data is on disk.
WriteOutcome ReplaceFileKeepingBackup(const StoreFiles& files, std::string_view text);

}  // namespace engine
