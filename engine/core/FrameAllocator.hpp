#pragma once
// Recycling allocator for coroutine frames: blocks are kept in per-size free lists
// and handed out again, so routines started during play do not reach the heap once
// each size has been seen. Main thread only.

#include <cstddef>

namespace engine::FrameAllocator {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size);
// Blocks currently handed out (for tests and leak checks).
std::size_t LiveBlocks();

}  // namespace engine::FrameAllocator
