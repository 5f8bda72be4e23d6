#include "engine/store/FileText.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// Closes the descriptor on every way out of ReadFileText.
class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~ScopedDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

FileText Failure(ReadStatus status, int error) {
  FileText result;
  result.status = status;
  result.error = error;
  return result;
}

// O_NONBLOCK: a FIFO with no writer opens at once instead of waiting for one (on a
// regular file the flag changes nothing). O_NOCTTY: a terminal there never becomes
// this process's controlling terminal.
int OpenFlags(FileKinds kinds) {
  const int flags = O_RDONLY | O_CLOEXEC;
  return kinds == FileKinds::RegularOnly ? flags | O_NONBLOCK | O_NOCTTY : flags;
}

// Asks the opened descriptor, not the path, so nothing can be swapped in between.
FileText CheckRegular(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return Failure(ReadStatus::Failed, errno);
  FileText result;
  result.status = S_ISREG(info.st_mode) ? ReadStatus::Ok : ReadStatus::NotRegular;
  result.fileType = static_cast<unsigned>(info.st_mode & S_IFMT);
  return result;
}

}  // namespace

FileText ReadFileText(const std::filesystem::path& path, std::size_t maxBytes, FileKinds kinds) {
  const ScopedDescriptor file(::open(path.c_str(), OpenFlags(kinds)));
  // ENOTDIR: a part of the path is a plain file, so this file cannot exist either.
  if (file.get() < 0) {
    return Failure(errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed, errno);
  }
  if (kinds == FileKinds::RegularOnly) {
    const FileText checked = CheckRegular(file.get());
    if (checked.status != ReadStatus::Ok) return checked;
  }
  FileText result;
  char chunk[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // With FileKinds::Any a folder opens fine but fails here with EISDIR.
    if (got < 0) return Failure(ReadStatus::Failed, errno);
    if (got == 0) break;
    if (result.text.size() + static_cast<std::size_t>(got) > maxBytes)
      return Failure(ReadStatus::TooLarge, 0);
    result.text.append(chunk, static_cast<std::size_t>(got));
  }
  result.status = ReadStatus::Ok;
  return result;
}

const char* DescribeFileType(unsigned fileType) {
  const auto mode = static_cast<mode_t>(fileType);
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "of another kind";
}

}  // namespace engine
