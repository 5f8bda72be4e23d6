#include "engine/store/AtomicFileWriter.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/store/FileText.hpp"

namespace engine {

namespace {

StoreCopyKeeper copyKeeper = nullptr;

WriteOutcome Failed(WriteFailure failure, int error) { return WriteOutcome{failure, error}; }

bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool IsRegularFile(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

// Writes `text` to `path` from scratch and returns once it is on disk. Something other
// than a file at `path` fails the write: O_NONBLOCK keeps a FIFO there (no reader: ENXIO)
// from holding the writer, and what opens anyway is left unwritten.
WriteOutcome WriteSyncedFile(const std::filesystem::path& path, std::string_view text) {
  const int descriptor =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (descriptor < 0) return Failed(WriteFailure::CreateTemp, errno);
  WriteOutcome outcome;
  if (!IsRegularFile(descriptor)) {
    outcome = Failed(WriteFailure::CreateTemp, EEXIST);
  } else if (!WriteAll(descriptor, text)) {
    outcome = Failed(WriteFailure::WriteTemp, errno != 0 ? errno : ENOSPC);
  } else if (::fsync(descriptor) != 0) {
    outcome = Failed(WriteFailure::SyncTemp, errno);
  }
  // Some file systems only report a failed write-back at close.
  if (::close(descriptor) != 0 && outcome.Succeeded()) outcome = Failed(WriteFailure::WriteTemp, errno);
  return outcome;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// For file systems without hard links: a synced copy put in place by rename.
WriteOutcome CopyMainToBackup(const StoreFiles& files) {
  const FileText current = ReadFileText(files.main);
  if (current.status == ReadStatus::Missing) return {};
  if (current.status != ReadStatus::Ok) return Failed(WriteFailure::KeepBackup, current.error);
  WriteOutcome copied = WriteSyncedFile(files.backupTemp, current.text);
  if (!copied.Succeeded()) return Failed(WriteFailure::KeepBackup, copied.error);
  if (!RenameFile(files.backupTemp, files.backup)) return Failed(WriteFailure::KeepBackup, errno);
  return {};
}

// A leftover from a write that was cut short would make link() fail. The store only
// ever leaves files there; anything else stays, and this write fails on it.
void RemoveLeftoverFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
}

WriteOutcome KeepBackupOfMain(const StoreFiles& files) {
  RemoveLeftoverFile(files.backupTemp);
  if (::link(files.main.c_str(), files.backupTemp.c_str()) != 0) {
    if (errno == ENOENT) return {};  // no main file yet: nothing to keep
    return CopyMainToBackup(files);
  }
  const bool renamed = RenameFile(files.backupTemp, files.backup);
  const int error = errno;
  // When the backup already was this very file, rename() leaves the link behind.
  ::unlink(files.backupTemp.c_str());
  return renamed ? WriteOutcome{} : Failed(WriteFailure::KeepBackup, error);
}

WriteOutcome SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return Failed(WriteFailure::SyncFolder, errno);
  WriteOutcome outcome;
  // Some file systems cannot sync a folder at all; their renames are as durable as they get.
  if (::fsync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP) {
    outcome = Failed(WriteFailure::SyncFolder, errno);
  }
  ::close(descriptor);
  return outcome;
}

}  // namespace

void SetStoreCopyKeeper(StoreCopyKeeper keeper) { copyKeeper = keeper; }

const char* DescribeWriteFailure(WriteFailure failure) {
  switch (failure) {
    case WriteFailure::None: return "no failure";
    case WriteFailure::CreateFolder: return "could not create the folder";
    case WriteFailure::CreateTemp: return "could not create the temporary file";
    case WriteFailure::WriteTemp: return "could not write the temporary file";
    case WriteFailure::SyncTemp: return "could not flush the temporary file to disk";
    case WriteFailure::KeepBackup: return "could not keep a backup of the previous file";
    case WriteFailure::Replace: return "could not replace the main file";
    case WriteFailure::SyncFolder: return "could not flush the folder to disk";
    case WriteFailure::KeepCopy: return "could not keep a lasting copy of the files";
  }
  return "unknown failure";
}

WriteOutcome ReplaceFileKeepingBackup(const StoreFiles& files, std::string_view text) {
  std::error_code error;
  std::filesystem::create_directories(files.folder, error);
  if (error) return Failed(WriteFailure::CreateFolder, error.value());

  WriteOutcome outcome = WriteSyncedFile(files.temp, text);
  if (outcome.Succeeded()) outcome = KeepBackupOfMain(files);
  if (outcome.Succeeded() && !RenameFile(files.temp, files.main))
    outcome = Failed(WriteFailure::Replace, errno);
  if (!outcome.Succeeded()) {
    // A temp file that could not be made is not this write's to remove.
    if (outcome.failure != WriteFailure::CreateTemp) ::unlink(files.temp.c_str());
    return outcome;
  }
  outcome = SyncFolder(files.folder);
  if (outcome.Succeeded() && copyKeeper != nullptr && !copyKeeper(files))
    outcome = Failed(WriteFailure::KeepCopy, 0);
  return outcome;
}

}  // namespace engine
