/*
 * Turns SIGINT and SIGTERM into one flag for the whole process, which stays raised until Clear
 * runs, whether called directly or by a new instance.
 */
#include "engine/sdl/QuitSignals.hpp"

namespace engine {

namespace {

// Of a type that a signal handler can write while other code reads it.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }

}  // namespace

QuitSignals::QuitSignals() {
  Clear();
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInterrupt_);
  sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool QuitSignals::Raised() { return quitSignalled != 0; }

void QuitSignals::Clear() { quitSignalled = 0; }

}  // namespace engine
