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
// The level bar: a thin rounded frame for the track, and the solid bar that fills it.
// Painted at the bar's own long shape, so the frame keeps one width all round.
void PaintBarTrack(PixelCanvas& canvas);
void PaintBarFill(PixelCanvas& canvas);
// The light up the aimed column: brightest near the launcher, fading up the board.
void PaintColumnHighlight(PixelCanvas& canvas);
// The ring a merge bursts into.
void PaintGlassBurst(PixelCanvas& canvas);
void PaintSparkle(PixelCanvas& canvas);

}  // namespace icon_pictures
