#include "tests/support/AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_count = 0;
std::atomic<std::size_t> g_total{0};

void* CountedAllocate(std::size_t size) {
  g_total.fetch_add(1, std::memory_order_relaxed);
  if (t_counting) ++t_count;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

namespace testing_support {

AllocationCounter::AllocationCounter() : start_(t_count), wasCounting_(t_counting) { t_counting = true; }

AllocationCounter::~AllocationCounter() { t_counting = wasCounting_; }

long AllocationCounter::Count() const { return t_count - start_; }

std::size_t TotalAllocations() { return g_total.load(std::memory_order_relaxed); }

}  // namespace testing_support

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
