#pragma once
// Keeps a data folder to one running game at a time. Two games on one folder would
// each replace the other's file with their own values, and one of them would lose
// its progress every time; so the second one must not even read the folder.
//
// The lock is an exclusive lock on the file "instance.lock" in the folder, held for
// as long as the object lives (moves pass it on). The system drops it when the
// process ends in any way, a crash or a kill included, so no stale lock is ever left
// to clear by hand. The file itself stays: it holds nothing, and removing it would
// let two games lock two different files under the same name.
//
// Only DataFolderLock.cpp speaks to the operating system; a port to a platform that
// runs one instance of an app by itself can replace it with one that always holds.

#include <filesystem>

namespace engine {

enum class FolderLockState {
  None,           // nothing was tried, or the lock was handed on
  Held,           // this run has the folder
  HeldElsewhere,  // another run of the game has it: do not touch the folder
  Failed,         // the lock could not be tried (no folder, no locks on this file system)
};

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "instance.lock";

  // Creates the folder when missing, then tries the lock once without waiting.
  static DataFolderLock Acquire(const std::filesystem::path& folder);

  DataFolderLock() = default;  // holds nothing
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  FolderLockState State() const { return state_; }
  bool Held() const { return state_ == FolderLockState::Held; }
  // errno of the call that failed, when the state is Failed.
  int Error() const { return error_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void Release();

  FolderLockState state_ = FolderLockState::None;
  int error_ = 0;
  int handle_ = -1;  // the open lock file while held
  std::filesystem::path file_;
};

}  // namespace engine
