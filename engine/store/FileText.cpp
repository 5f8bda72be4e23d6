#include "engine/store/FileText.hpp"

#include <fcntl.h>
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

}  // namespace

FileText ReadFileText(const std::filesystem::path& path, std::size_t maxBytes) {
  const ScopedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // ENOTDIR: a part of the path is a plain file, so this file cannot exist either.
  if (file.get() < 0) {
    return Failure(errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed, errno);
  }
  FileText result;
  char chunk[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // A folder opens fine but fails here with EISDIR, which lands in Failed too.
    if (got < 0) return Failure(ReadStatus::Failed, errno);
    if (got == 0) break;
    if (result.text.size() + static_cast<std::size_t>(got) > maxBytes)
      return Failure(ReadStatus::TooLarge, 0);
    result.text.append(chunk, static_cast<std::size_t>(got));
  }
  result.status = ReadStatus::Ok;
  return result;
}

}  // namespace engine
