/*
 * Prints how long each phase of the start and of the way out took, and what an average frame cost.
 * The phases share one mark, last_, which every printed phase moves forward, so each line covers
 * only the time since the one before. QuitAsked has to come before Exited, which otherwise prints
 * nothing.
 */
#include "app/StartupTrace.hpp"

#include <cstdio>

namespace app {

namespace {

double Milliseconds(StartupTrace::Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// One line of the trace, written at once so that a program reading it sees it now.
template <class... Values>
void WriteLine(std::ostream& out, const char* format, Values... values) {
  char line[200];
  std::snprintf(line, sizeof line, format, values...);
  out << line << std::flush;
}

}  // namespace

StartupTrace::StartupTrace(std::ostream* out) : out_(out) {
  if (!on()) return;
  start_ = last_ = Clock::now();
  WriteLine(*out_, "startup: main began (steady clock %.6f s)\n", SteadySeconds(start_));
}

StartupTrace& StartupTrace::Off() {
  // One shared object with no stream, so callers can hold a reference without testing for null.
  static StartupTrace off;
  return off;
}

double StartupTrace::SteadySeconds(Clock::time_point at) {
  return std::chrono::duration<double>(at.time_since_epoch()).count();
}

void StartupTrace::Line(const char* prefix, const char* name, Clock::time_point now) {
  // With marks at 0, 12.3 and 80.2 ms the lines read 12.3 and 67.9.
  WriteLine(*out_, "%s: %s %.1f ms\n", prefix, name, Milliseconds(now - last_));
  last_ = now;
}

void StartupTrace::Phase(const char* name) {
  if (on()) Line("startup", name, Clock::now());
}

void StartupTrace::Reached(const char* phase, const char* point) {
  if (!on()) return;
  // One reading serves both lines, so the phase's end and the point reached are the same instant.
  const Clock::time_point now = Clock::now();
  Line("startup", phase, now);
  WriteLine(*out_, "startup: %s %.1f ms after main began (steady clock %.6f s)\n", point,
            Milliseconds(now - start_), SteadySeconds(now));
}

void StartupTrace::QuitAsked() {
  if (!on()) return;
  // Moving last_ as well keeps the time spent playing out of the first exit phase.
  quitAsked_ = last_ = Clock::now();
  WriteLine(*out_, "exit: quit asked (steady clock %.6f s)\n", SteadySeconds(quitAsked_));
}

void StartupTrace::ExitPhase(const char* name) {
  if (on()) Line("exit", name, Clock::now());
}

void StartupTrace::Exited() {
  if (!on() || quitAsked_ == Clock::time_point{}) return;
  const Clock::time_point now = Clock::now();
  WriteLine(*out_, "exit: done %.1f ms after the quit was asked (steady clock %.6f s)\n",
            Milliseconds(now - quitAsked_), SteadySeconds(now));
  // Guards the averages against dividing by zero when no frame was counted.
  if (frames_ > 0) {
    const double frames = static_cast<double>(frames_);
    WriteLine(*out_, "frames: %lld run, game work %.3f ms and presenting %.3f ms a frame\n",
              static_cast<long long>(frames_), Milliseconds(work_) / frames, Milliseconds(present_) / frames);
  }
}

void StartupTrace::CountFrame(Clock::duration work, Clock::duration present) {
  if (!on()) return;
  ++frames_;
  work_ += work;
  present_ += present;
}

}  // namespace app
