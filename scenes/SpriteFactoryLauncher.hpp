#pragma once
// The pictures around the launcher: the caption of the next-block slot, the question
// mark that fills the slot while the next block is not shown, and the pause sign. All
// are white, tinted where they are used.

#include "scenes/PixelCanvas.hpp"

namespace launcher_pictures {

// "NEXT" in round-pen capitals, filling the canvas's width.
void PaintNextCaption(PixelCanvas& canvas);
void PaintQuestionMark(PixelCanvas& canvas);
// Two rounded bars, centred.
void PaintPauseSign(PixelCanvas& canvas);

}  // namespace launcher_pictures
