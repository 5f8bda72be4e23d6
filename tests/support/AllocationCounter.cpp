/*
 * Replaces the global operator new and delete so that each block passes through CountedAllocate
 * and CountedFree. Those update totals shared by the whole program and, while an AllocationCounter
 * is alive, a count private to the thread.
 */
#include "tests/support/AllocationCounter.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_count = 0;
std::atomic<std::size_t> g_total{0};
std::atomic<std::size_t> g_bytesInUse{0};

void* CountedAllocate(std::size_t size) {
  g_total.fetch_add(1, std::memory_order_relaxed);
  if (t_counting) ++t_count;
  // operator new must return a non-null pointer even for size 0, while malloc(0) may return null.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  g_bytesInUse.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
  return memory;
}

void CountedFree(void* memory) {
  if (memory == nullptr) return;
  // The size must be read before free, and matches what was added on allocation.
  g_bytesInUse.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

namespace testing_support {

// The count never resets; each counter remembers where it started and restores the previous flag,
// so an outer counter continues after an inner one ends.
AllocationCounter::AllocationCounter() : start_(t_count), wasCounting_(t_counting) { t_counting = true; }

AllocationCounter::~AllocationCounter() { t_counting = wasCounting_; }

long AllocationCounter::Count() const { return t_count - start_; }

std::size_t TotalAllocations() { return g_total.load(std::memory_order_relaxed); }

std::size_t HeapBytesInUse() { return g_bytesInUse.load(std::memory_order_relaxed); }

}  // namespace testing_support

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* memory) noexcept { CountedFree(memory); }
void operator delete[](void* memory) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::size_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, std::size_t) noexcept { CountedFree(memory); }
