/*
 * Rounds each request up to a power-of-two block and keeps freed blocks on one linked list per
 * size, so a later request of that size pops one instead of calling malloc. Larger requests go
 * straight to malloc and free. Free picks the list from the size alone, so callers must pass it
 * the size they gave Allocate.
 */
#include "engine/core/FrameAllocator.hpp"

#include <array>
#include <cstdlib>
#include <new>

namespace engine::FrameAllocator {

namespace {

constexpr std::size_t kSmallestClass = 64;
constexpr std::size_t kClassCount = 8;  // 64 B .. 8 KiB

// The link sits in the freed block's own first bytes, so the lists need no extra memory.
struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  std::array<FreeBlock*, kClassCount> heads{};
  std::size_t live = 0;
  ~Lists() {
    for (FreeBlock*& head : heads) {
      while (head != nullptr) {
        FreeBlock* next = head->next;
        std::free(head);
        head = next;
      }
    }
  }
};

Lists& State() {
  static Lists lists;
  return lists;
}

// Index of the smallest class that holds `size`, or kClassCount when too large.
std::size_t ClassOf(std::size_t size) {
  std::size_t capacity = kSmallestClass;
  // For example, 100 bytes passes 64, fits 128 and gives index 1; 8193 fits nothing and gives 8.
  for (std::size_t i = 0; i < kClassCount; ++i, capacity *= 2) {
    if (size <= capacity) return i;
  }
  return kClassCount;
}

std::size_t CapacityOf(std::size_t index) { return kSmallestClass << index; }

}  // namespace

void* Allocate(std::size_t size) {
  Lists& lists = State();
  const std::size_t index = ClassOf(size);
  void* block = nullptr;
  if (index == kClassCount) {
    block = std::malloc(size);
  } else if (lists.heads[index] != nullptr) {
    block = lists.heads[index];
    lists.heads[index] = lists.heads[index]->next;
  } else {
    // Allocates the full class capacity, because the block may later serve a larger request of the
    // same class.
    block = std::malloc(CapacityOf(index));
  }
  if (block == nullptr) throw std::bad_alloc();
  ++lists.live;
  return block;
}

void Free(void* block, std::size_t size) {
  if (block == nullptr) return;
  Lists& lists = State();
  --lists.live;
  const std::size_t index = ClassOf(size);
  if (index == kClassCount) {
    std::free(block);
    return;
  }
  auto* node = static_cast<FreeBlock*>(block);
  node->next = lists.heads[index];
  lists.heads[index] = node;
}

std::size_t LiveBlocks() { return State().live; }

}  // namespace engine::FrameAllocator
