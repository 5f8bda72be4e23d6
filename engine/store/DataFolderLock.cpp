#include "engine/store/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

// flock() rather than fcntl() locks: a flock belongs to the open file, so a second
// lock in the same process is refused too, and closing some other descriptor of the
// file does not drop it. O_CLOEXEC keeps programs the game starts (a browser) from
// holding the lock after the game has ended. O_NONBLOCK: a FIFO under the lock's name
// would otherwise keep the start waiting in open() for a writer; it locks as a file does.
DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder) {
  DataFolderLock lock;
  lock.state_ = FolderLockState::Failed;
  lock.file_ = folder / kFileName;
  std::error_code created;
  std::filesystem::create_directories(folder, created);
  if (created) {
    lock.error_ = created.value();
    return lock;
  }
  const int handle = ::open(lock.file_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (handle < 0) {
    lock.error_ = errno;
    return lock;
  }
  int result;
  do {
    result = ::flock(handle, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    lock.error_ = errno;
    lock.state_ = errno == EWOULDBLOCK ? FolderLockState::HeldElsewhere : FolderLockState::Failed;
    ::close(handle);
    return lock;
  }
  lock.handle_ = handle;
  lock.state_ = FolderLockState::Held;
  return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(other.state_),
      error_(other.error_),
      handle_(std::exchange(other.handle_, -1)),
      file_(std::move(other.file_)) {
  other.state_ = FolderLockState::None;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this == &other) return *this;
  Release();
  state_ = std::exchange(other.state_, FolderLockState::None);
  error_ = other.error_;
  handle_ = std::exchange(other.handle_, -1);
  file_ = std::move(other.file_);
  return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

// Closing the only descriptor of the lock file drops the lock.
void DataFolderLock::Release() {
  if (handle_ >= 0) ::close(handle_);
  handle_ = -1;
  state_ = FolderLockState::None;
}

}  // namespace engine
