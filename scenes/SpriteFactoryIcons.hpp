#pragma once
// The interface and effect pictures: dialogs and buttons, the column highlight, the
// crown of the best score, and the particles of merges. White or grey, to be tinted.

#include "scenes/PixelCanvas.hpp"

namespace icon_pictures {

void PaintPixel(PixelCanvas& canvas);
// A soft-edged disc for particles.
void PaintCircle(PixelCanvas& canvas);
void PaintCrown(PixelCanvas& canvas);
void PaintPanel(PixelCanvas& canvas);
// A pill with a darker lip under its face, so it reads as pressable.
void PaintButton(PixelCanvas& canvas);
// The light up the aimed column: brightest near the launcher, fading up the board.
void PaintColumnHighlight(PixelCanvas& canvas);
// The ring a merge bursts into.
void PaintGlassBurst(PixelCanvas& canvas);
void PaintSparkle(PixelCanvas& canvas);

}  // namespace icon_pictures
