#pragma once
// The coin: a disc with a rim, an engraved inner ring and an embossed star. Painted once
// in grey, to be tinted gold where it sits on the board, and once already in gold for
// the coin counter and the reward pile.

#include "scenes/PixelCanvas.hpp"

namespace coin_pictures {

void PaintGrey(PixelCanvas& canvas);
void PaintGold(PixelCanvas& canvas);

}  // namespace coin_pictures
