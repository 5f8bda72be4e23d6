#pragma once
// Runs the store's disk writes so that a frame never waits for the disk.
//
// With a thread, Submit() returns at once and the write happens on the writer
// thread. Only the newest text matters: a text submitted while an older one is
// still waiting replaces it. Without a thread (the web build has none, or the
// owner asks for none), Submit() writes before it returns.
//
// Failures are kept for the owner to collect on its own thread, because the log
// is not meant to be written from two threads.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/AtomicFileWriter.hpp"

// Builds without thread support define TWOFOLD_STORE_THREADS=0; a web build
// without pthreads gets that by default.
#ifndef TWOFOLD_STORE_THREADS
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TWOFOLD_STORE_THREADS 0
#else
#define TWOFOLD_STORE_THREADS 1
#endif
#endif

namespace engine {

inline constexpr bool kStoreThreadsAvailable = TWOFOLD_STORE_THREADS != 0;

class BackgroundWriter {
 public:
  using WriteFunction = std::function<WriteOutcome(std::string_view text)>;

  // `useThread` is ignored where threads are not available, and falls back to
  // writing in place if the system refuses to start a thread.
  BackgroundWriter(WriteFunction write, bool useThread);
  // Writes whatever was submitted and not yet written, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Submit(std::string text);
  // Blocks until every submitted text has been written (or has failed).
  void WaitIdle();

  // A cheap check, meant for every frame.
  bool HasFailure() const { return hasFailure_.load(std::memory_order_acquire); }
  // The most recent failure since the last call, if any.
  std::optional<WriteOutcome> TakeFailure();

  bool UsesThread() const { return worker_ != nullptr; }

 private:
  struct Worker;

  void RunWorker();  // the writer thread's loop
  void Write(std::string_view text);
  void RecordFailure(const WriteOutcome& outcome);

  WriteFunction write_;
  std::atomic<bool> hasFailure_{false};
  std::optional<WriteOutcome> failure_;  // guarded by the worker's lock when there is a worker
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
