#pragma once
// The pictures of the board: block faces and bottoms, the empty-cell tile and the
// launcher's backdrop. All are white or grey so the game's tint gives them their colour.

#include "scenes/PixelCanvas.hpp"

namespace block_pictures {

// The upper face, a shade darker than white so the inner outline ring reads lighter.
void PaintTopOutline(PixelCanvas& canvas);
// The upper face of the "shadow" style, shorter than the bottom it sits on.
void PaintTopShadow(PixelCanvas& canvas);
// The part under the face; the game tints it darker.
void PaintBottom(PixelCanvas& canvas);
void PaintTile(PixelCanvas& canvas);
void PaintLauncherBackdrop(PixelCanvas& canvas);
// The ring round the cell a shot would stop in: on the cell's edge, with the middle
// left open so the tile (or the coin a shot would collect) shows through.
void PaintLandingOutline(PixelCanvas& canvas);

}  // namespace block_pictures
