#pragma once
// A fingerprint of everything a frame's draw list makes the renderer put on the
// screen: the clear colour, each sprite's and image's picture (which sprite, its
// texture's version, its uv), corners, colour and fill, each text's characters, size
// and alignment, and the game area they are drawn in. Two frames with the same digest
// draw the same pixels, so the window may keep the picture it has instead of drawing
// it again. Fields the renderer does not read (world corners, sorting keys) are left
// out. Costs one pass over the list and allocates nothing.

#include <cstdint>

#include "engine/render/DrawList.hpp"
#include "engine/sdl/GameArea.hpp"

namespace engine {

std::uint64_t DigestOf(const DrawList& list, const GameArea& area);

}  // namespace engine
