#include "engine/sdl/DesktopUrlOpener.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {

void OpenUrlWithXdgOpen(const std::string& url, void* /*user*/) {
  // Everything the children need is made before fork: after it, in a process with
  // other threads, only fork, exec and _exit are safe.
  std::string program = kUrlOpenerProgram;
  std::string address = url;
  char* const argv[] = {program.data(), address.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    Log::Error(std::string("Cannot start xdg-open: ") + std::strerror(errno));
    return;
  }
  if (child == 0) {
    // The child only starts the opener and ends, so the opener is adopted by init and
    // reaped there, however long the browser runs.
    if (fork() == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace engine
