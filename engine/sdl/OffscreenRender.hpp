#pragma once
// Draws a draw list with the window's renderer code into a software renderer on a
// memory surface: for screenshots from scripts and for tests. Needs no display, no
// video driver and no window; texts need the game's font (see FontLookup.hpp).
// The list's screen is taken to be the whole picture, width × height pixels.

#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/sdl/SdlRenderer.hpp"

namespace engine {

struct OffscreenImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;  // top row first, as in a picture file

  // Pixel (x, y) counted like the draw list's screen: origin bottom-left, y up.
  Rgba8 AtScreen(int x, int y) const;
};

// False (logged) when SDL cannot make the surface or the renderer.
bool RenderDrawListToImage(const DrawList& list, int width, int height, OffscreenImage& out,
                           SolidShapes solids = SolidShapes::Filled);
// False (logged) when drawing or writing the PNG file fails.
bool RenderDrawListToPng(const DrawList& list, int width, int height, const std::string& path);

}  // namespace engine
