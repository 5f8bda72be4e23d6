#pragma once
// Counts heap allocations made through operator new. Linking this file into a program
// replaces the global allocation functions for the whole program.
//
// AllocationCounter counts the allocations of the thread that made it, from its
// construction until it is destroyed (counters nest), with the bytes they took in all
// and the most that the thread held of them at once: what a reader of untrusted text
// costs, as a multiple of the text. TotalAllocations() counts every
// allocation of every thread since the program started, for benchmarks.
// HeapBytesInUse() is what operator new has handed out and not yet taken back, in the
// sizes the allocator reports for its blocks: for checks that a long run does not grow.

#include <cstddef>

namespace testing_support {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  long Count() const;
  // In the sizes the allocator reports for its blocks.
  std::size_t Bytes() const;
  // The highest that this thread's blocks allocated less those freed reached since the
  // counter was made (freeing older blocks may take it below zero first).
  std::size_t PeakBytes() const;

 private:
  long start_;
  bool wasCounting_;
  std::size_t startBytes_;
  long long startHeld_;
  long long outerPeak_;
};

std::size_t TotalAllocations();
std::size_t HeapBytesInUse();

}  // namespace testing_support
