// Times a window program from the outside for bench/measure-window: starts it, reads
// the moments it prints on standard error (its first presented frame and, for a program
// that quits by itself, its quit request; see FloorKit.hpp and the game's
// --trace-startup) on the steady clock all programs share, and prints one line:
//
//   to_main_ms=L first_frame_ms=E exit_ms=X peak_kib=M status=S
//
// L: from just before the program is started to its main function (loading its
// libraries and making its globals; negative when it does not say); E: from just before
// the program is started to its first frame presented; X: from the quit request to the
// moment the program is gone; M: its peak resident memory; S: its exit status. With
// --quit-after MS the request is ours: SIGTERM, MS milliseconds after its first frame.
// Other lines of its standard error that start with "frames:" are passed on. A program
// that says no first frame or no quit request, or ends with a status other than 0,
// fails the clock (exit status 1) with what it saw.
//
// Usage: twofold_start_clock [--quit-after MS] PROGRAM [ARGUMENTS...]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The steady clock reading in "... (steady clock 123.456 s)", or a negative number.
double ClockIn(const std::string& line) {
  const std::string mark = "(steady clock ";
  const std::size_t at = line.find(mark);
  if (at == std::string::npos) return -1;
  return std::strtod(line.c_str() + at + mark.size(), nullptr);
}

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

struct Run {
  double started = 0;
  double mainBegan = -1;
  double firstFrame = -1;
  double quitAsked = -1;
  double gone = -1;
  int status = -1;
  long peakKib = 0;
};

// Whole lines of what the program wrote; the rest of a line waits in `pending`.
void TakeLines(std::string& pending, Run& run) {
  std::size_t end = 0;
  while ((end = pending.find('\n')) != std::string::npos) {
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (StartsWith(line, "startup: main began") && run.mainBegan < 0) run.mainBegan = ClockIn(line);
    if (StartsWith(line, "startup: first frame presented") && run.firstFrame < 0)
      run.firstFrame = ClockIn(line);
    if (StartsWith(line, "exit: quit asked") && run.quitAsked < 0) run.quitAsked = ClockIn(line);
    if (StartsWith(line, "frames:")) std::printf("%s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  double quitAfter = -1;
  if (argc > 2 && std::strcmp(argv[1], "--quit-after") == 0) {
    quitAfter = std::strtod(argv[2], nullptr) / 1000.0;
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: twofold_start_clock [--quit-after MS] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  int errors[2];
  if (pipe(errors) != 0) return 1;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, errors[1], 2);
  posix_spawn_file_actions_addclose(&files, errors[0]);
  posix_spawn_file_actions_addclose(&files, errors[1]);
  Run run;
  pid_t child = 0;
  run.started = Now();
  if (posix_spawn(&child, argv[first], &files, nullptr, argv + first, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[first]);
    return 1;
  }
  close(errors[1]);
  std::string pending;
  bool signalled = false;
  while (true) {
    int wait = -1;
    if (quitAfter >= 0 && run.firstFrame >= 0 && !signalled) {
      const double left = run.firstFrame + quitAfter - Now();
      if (left <= 0) {
        run.quitAsked = Now();
        kill(child, SIGTERM);
        signalled = true;
      } else {
        wait = static_cast<int>(left * 1000.0) + 1;
      }
    }
    pollfd readable{errors[0], POLLIN, 0};
    if (poll(&readable, 1, wait) == 0) continue;
    char buffer[4096];
    const ssize_t got = read(errors[0], buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
    TakeLines(pending, run);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.gone = Now();
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.peakKib = usage.ru_maxrss;
  if (run.firstFrame < 0 || run.quitAsked < 0) {
    std::fprintf(stderr, "%s printed no first frame or no quit request (status %d)\n", argv[first],
                 run.status);
    return 1;
  }
  std::printf("to_main_ms=%.1f first_frame_ms=%.1f exit_ms=%.1f peak_kib=%ld status=%d\n",
              (run.mainBegan - run.started) * 1000.0, (run.firstFrame - run.started) * 1000.0,
              (run.gone - run.quitAsked) * 1000.0, run.peakKib, run.status);
  // A run that failed (or died of the signal instead of quitting on it) is no figure.
  if (run.status != 0) {
    std::fprintf(stderr, "%s ended with status %d\n", argv[first], run.status);
    return 1;
  }
  return 0;
}
