#pragma once
// Where a start of the window goes: each phase of the start-up is timed and printed as
// it ends, one line each ("startup: renderer 12.3 ms"), up to the first picture on the
// screen; the way out is timed the same way ("exit: ..."), from the quit request to the
// last thing the program does; and the frames in between add up the game's own work
// (the world's step and the drawing calls) and the presenting, printed on the way out.
// The lines of the points reached ("startup: first frame presented 80.2 ms after main
// began") and of the quit request carry the steady clock's reading too, so that a
// program that started this one can tell how long the system took around it.
//
// A trace with nowhere to print is off: every call then returns at once.

#include <chrono>
#include <cstdint>
#include <ostream>

namespace app {

class StartupTrace {
 public:
  using Clock = std::chrono::steady_clock;

  // `out` null: off.
  explicit StartupTrace(std::ostream* out = nullptr);
  // A trace that is off, for a run that asked for none.
  static StartupTrace& Off();

  bool on() const { return out_ != nullptr; }

  // Ends the phase that ran since the previous mark (or since the trace was made).
  void Phase(const char* name);
  // Ends a phase that reached a point of the start worth timing from the beginning
  // ("first frame presented"), and says how long the start took up to there.
  void Reached(const char* phase, const char* point);
  // The player (or a signal, or the frame count) asked to quit: the way out starts.
  void QuitAsked();
  // Ends a phase of the way out.
  void ExitPhase(const char* name);
  // The way out is done, as far as this program can see: says how long it took, and
  // what the frames cost.
  void Exited();

  // Frames: the game's work (step and drawing calls) and the presenting of one frame.
  void CountFrame(Clock::duration work, Clock::duration present);

  // Seconds on the steady clock, as other programs on the machine read it too.
  static double SteadySeconds(Clock::time_point at);

 private:
  void Line(const char* prefix, const char* name, Clock::time_point now);

  std::ostream* out_;
  Clock::time_point start_;
  Clock::time_point last_;
  Clock::time_point quitAsked_{};
  std::int64_t frames_ = 0;
  Clock::duration work_{};
  Clock::duration present_{};
};

// A member placed between others of a class: ends a phase of the start-up once the
// members above it are made.
struct StartupPhaseEnd {
  StartupPhaseEnd(StartupTrace& trace, const char* name) { trace.Phase(name); }
};

// The same for the way out: ends a phase once the members below it are gone.
class StartupExitPhaseEnd {
 public:
  StartupExitPhaseEnd(StartupTrace& trace, const char* name) : trace_(trace), name_(name) {}
  ~StartupExitPhaseEnd() { trace_.ExitPhase(name_); }
  StartupExitPhaseEnd(const StartupExitPhaseEnd&) = delete;
  StartupExitPhaseEnd& operator=(const StartupExitPhaseEnd&) = delete;

 private:
  StartupTrace& trace_;
  const char* name_;
};

// Times one stretch of a frame into `total` when the trace is on; costs nothing otherwise.
class FrameStopwatch {
 public:
  explicit FrameStopwatch(bool on)
      : on_(on), start_(on ? StartupTrace::Clock::now() : StartupTrace::Clock::time_point{}) {}
  StartupTrace::Clock::duration Elapsed() const {
    return on_ ? StartupTrace::Clock::now() - start_ : StartupTrace::Clock::duration{};
  }

 private:
  bool on_;
  StartupTrace::Clock::time_point start_;
};

}  // namespace app
