/*
 * Hands text to the disk write through a single pending slot shared with one worker thread. Submit
 * fills the slot and wakes the worker, which empties it, writes with the lock released and reports
 * back through the idle condition and the stored failure. With no worker, the same Write runs
 * inside Submit on the caller's thread.
 */
#include "engine/store/BackgroundWriter.hpp"

#include <system_error>
#include <utility>

#if TWOFOLD_STORE_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace engine {

#if TWOFOLD_STORE_THREADS

// The mutex guards pending, writing and stopping; writing covers the time when the slot is empty
// but its text is still being written.
struct BackgroundWriter::Worker {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::optional<std::string> pending;
  bool writing = false;
  bool stopping = false;
  std::thread thread;
};

void BackgroundWriter::RunWorker() {
  std::unique_lock<std::mutex> lock(worker_->mutex);
  for (;;) {
    worker_->wake.wait(lock, [this] { return worker_->pending.has_value() || worker_->stopping; });
    if (!worker_->pending.has_value()) return;  // stopping, and everything is written
    std::string text = std::move(*worker_->pending);
    worker_->pending.reset();
    worker_->writing = true;
    // Submit must not wait for the disk, and Write takes this same mutex to record a failure,
    // which would deadlock if it were still held.
    lock.unlock();
    Write(text);
    lock.lock();
    worker_->writing = false;
    if (!worker_->pending.has_value()) worker_->idle.notify_all();
  }
}

#else

struct BackgroundWriter::Worker {};

#endif

BackgroundWriter::BackgroundWriter(WriteFunction write, bool useThread) : write_(std::move(write)) {
#if TWOFOLD_STORE_THREADS
  if (!useThread) return;
  worker_ = std::make_unique<Worker>();
  try {
    worker_->thread = std::thread([this] { RunWorker(); });
  } catch (const std::system_error&) {
    worker_.reset();  // out of threads: write in place rather than not at all
  }
#else
  (void)useThread;
#endif
}

BackgroundWriter::~BackgroundWriter() {
#if TWOFOLD_STORE_THREADS
  if (worker_ == nullptr) return;
  {
    const std::lock_guard<std::mutex> lock(worker_->mutex);
    // Set under the lock, or the worker could miss it between testing its condition and going to
    // sleep.
    worker_->stopping = true;
  }
  worker_->wake.notify_one();
  worker_->thread.join();
#endif
}

void BackgroundWriter::Submit(std::string text) {
#if TWOFOLD_STORE_THREADS
  if (worker_ != nullptr) {
    {
      const std::lock_guard<std::mutex> lock(worker_->mutex);
      // While A is being written, B and then C submitted here lead to writes of A and C.
      worker_->pending = std::move(text);
    }
    worker_->wake.notify_one();
    return;
  }
#endif
  Write(text);
}

void BackgroundWriter::WaitIdle() {
#if TWOFOLD_STORE_THREADS
  if (worker_ == nullptr) return;
  std::unique_lock<std::mutex> lock(worker_->mutex);
  worker_->idle.wait(lock, [this] { return !worker_->pending.has_value() && !worker_->writing; });
#endif
}

std::optional<WriteOutcome> BackgroundWriter::TakeFailure() {
#if TWOFOLD_STORE_THREADS
  std::unique_lock<std::mutex> lock;
  if (worker_ != nullptr) lock = std::unique_lock<std::mutex>(worker_->mutex);
#endif
  hasFailure_.store(false, std::memory_order_release);
  return std::exchange(failure_, std::nullopt);
}

void BackgroundWriter::Write(std::string_view text) {
  const WriteOutcome outcome = write_(text);
  // A success leaves an earlier failure in place until TakeFailure collects it.
  if (outcome.Succeeded()) return;
#if TWOFOLD_STORE_THREADS
  std::unique_lock<std::mutex> lock;
  if (worker_ != nullptr) lock = std::unique_lock<std::mutex>(worker_->mutex);
#endif
  RecordFailure(outcome);
}

void BackgroundWriter::RecordFailure(const WriteOutcome& outcome) {
  failure_ = outcome;
  hasFailure_.store(true, std::memory_order_release);
}

}  // namespace engine
