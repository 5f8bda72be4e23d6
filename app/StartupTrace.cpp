#include "app/StartupTrace.hpp"

#include <cstdio>

namespace app {

namespace {

double Milliseconds(StartupTrace::Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

StartupTrace::StartupTrace(std::ostream* out) : out_(out) {
  if (!on()) return;
  start_ = last_ = Clock::now();
  char line[160];
  std::snprintf(line, sizeof line, "startup: main began (steady clock %.6f s)\n", SteadySeconds(start_));
  *out_ << line << std::flush;
}

StartupTrace& StartupTrace::Off() {
  static StartupTrace off;
  return off;
}

double StartupTrace::SteadySeconds(Clock::time_point at) {
  return std::chrono::duration<double>(at.time_since_epoch()).count();
}

void StartupTrace::Line(const char* prefix, const char* name, Clock::time_point now) {
  char line[160];
  std::snprintf(line, sizeof line, "%s: %s %.1f ms\n", prefix, name, Milliseconds(now - last_));
  *out_ << line << std::flush;
  last_ = now;
}

void StartupTrace::Phase(const char* name) {
  if (on()) Line("startup", name, Clock::now());
}

void StartupTrace::Reached(const char* phase, const char* point) {
  if (!on()) return;
  const Clock::time_point now = Clock::now();
  Line("startup", phase, now);
  char line[200];
  std::snprintf(line, sizeof line, "startup: %s %.1f ms after main began (steady clock %.6f s)\n", point,
                Milliseconds(now - start_), SteadySeconds(now));
  *out_ << line << std::flush;
}

void StartupTrace::QuitAsked() {
  if (!on()) return;
  quitAsked_ = last_ = Clock::now();
  char line[160];
  std::snprintf(line, sizeof line, "exit: quit asked (steady clock %.6f s)\n", SteadySeconds(quitAsked_));
  *out_ << line << std::flush;
}

void StartupTrace::ExitPhase(const char* name) {
  if (on()) Line("exit", name, Clock::now());
}

void StartupTrace::Exited() {
  if (!on() || quitAsked_ == Clock::time_point{}) return;
  const Clock::time_point now = Clock::now();
  char line[200];
  std::snprintf(line, sizeof line, "exit: done %.1f ms after the quit was asked (steady clock %.6f s)\n",
                Milliseconds(now - quitAsked_), SteadySeconds(now));
  *out_ << line;
  if (frames_ > 0) {
    const double frames = static_cast<double>(frames_);
    std::snprintf(line, sizeof line, "frames: %lld run, game work %.3f ms and presenting %.3f ms a frame\n",
                  static_cast<long long>(frames_), Milliseconds(work_) / frames,
                  Milliseconds(present_) / frames);
    *out_ << line;
  }
  *out_ << std::flush;
}

void StartupTrace::CountFrame(Clock::duration work, Clock::duration present) {
  if (!on()) return;
  ++frames_;
  work_ += work;
  present_ += present;
}

}  // namespace app
