#pragma once
// SIGINT and SIGTERM end the game the normal way: while an instance is alive they only
// raise a flag, which the run loop reads between frames to quit and save like a closed
// window. The handlers in place before are put back when it goes.

#include <csignal>

namespace engine {

class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static bool Raised();
  static void Clear();

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace engine
