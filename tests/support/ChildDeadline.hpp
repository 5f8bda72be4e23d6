#pragma once
// Waits for a child process, but not for ever. A test that something does not hang runs
// it in a child and counts a child still running after a generous time as a failure;
// the time only guards the test run, nothing is measured with it.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <chrono>
#include <optional>

namespace test_support {

// The child's wait status once it ended; nullopt when it was still running after
// `seconds` (it is then killed and reaped) or is no child of this process.
inline std::optional<int> WaitForChild(pid_t child, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
    if (ended < 0 && errno != EINTR) return std::nullopt;  // nothing of ours to kill
    if (std::chrono::steady_clock::now() >= deadline) break;
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return std::nullopt;
}

}  // namespace test_support
