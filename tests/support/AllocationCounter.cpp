/*
 * Replaces the plain global operator new and delete so that their blocks pass through
 * CountedAllocate and CountedFree, which keep process-wide atomic totals and, while the calling
 * thread counts, thread-local ones. A counter saves the thread's running totals when it is made
 * and reports the difference, so counts and bytes are never reset and counters can nest.
 */
#include "tests/support/AllocationCounter.hpp"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_count = 0;
// This thread's bytes while it counts: allocated in all, held (allocated less freed),
// and the most held since the innermost counter began.
thread_local std::size_t t_bytes = 0;
thread_local long long t_held = 0;
thread_local long long t_peak = 0;
std::atomic<std::size_t> g_total{0};
std::atomic<std::size_t> g_bytesInUse{0};

void* CountedAllocate(std::size_t size) {
  g_total.fetch_add(1, std::memory_order_relaxed);
  if (t_counting) ++t_count;
  // malloc(0) may return null, which would be mistaken for running out of memory.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  const std::size_t usable = malloc_usable_size(memory);
  g_bytesInUse.fetch_add(usable, std::memory_order_relaxed);
  if (t_counting) {
    t_bytes += usable;
    t_held += static_cast<long long>(usable);
    t_peak = std::max(t_peak, t_held);
  }
  return memory;
}

void CountedFree(void* memory) {
  if (memory == nullptr) return;
  const std::size_t usable = malloc_usable_size(memory);
  g_bytesInUse.fetch_sub(usable, std::memory_order_relaxed);
  if (t_counting) t_held -= static_cast<long long>(usable);
  std::free(memory);
}

}  // namespace

namespace testing_support {

AllocationCounter::AllocationCounter()
    : start_(t_count),
      wasCounting_(t_counting),
      startBytes_(t_bytes),
      startHeld_(t_held),
      outerPeak_(t_peak) {
  t_counting = true;
  // The peak restarts from what is held now, while the enclosing counter's peak waits in
  // outerPeak_.
  t_peak = t_held;
}

AllocationCounter::~AllocationCounter() {
  t_counting = wasCounting_;
  // The enclosing counter gets the higher peak: 900 before and 600 inside leave 900, 900 and 1200
  // leave 1200.
  t_peak = std::max(t_peak, outerPeak_);
}

long AllocationCounter::Count() const { return t_count - start_; }

std::size_t AllocationCounter::Bytes() const { return t_bytes - startBytes_; }

std::size_t AllocationCounter::PeakBytes() const {
  // A nested counter still alive may have restarted the peak below this one's start, which would
  // make the difference negative.
  return static_cast<std::size_t>(std::max(0LL, t_peak - startHeld_));
}

std::size_t TotalAllocations() { return g_total.load(std::memory_order_relaxed); }

std::size_t HeapBytesInUse() { return g_bytesInUse.load(std::memory_order_relaxed); }

}  // namespace testing_support

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* memory) noexcept { CountedFree(memory); }
void operator delete[](void* memory) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::size_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::size_t) noexcept { CountedFree(memory); }
