#pragma once
// The icons of the dialogs' round buttons: effect sounds on and off, rating, themes,
// and the round face they sit on. White or grey, to be tinted.

#include "scenes/PixelCanvas.hpp"

namespace dialog_icons {

// A round face with a darker lip under it, like the pill buttons.
void PaintRoundButton(PixelCanvas& canvas);
// A speaker sending out two waves.
void PaintSoundOn(PixelCanvas& canvas);
// The speaker, crossed out.
void PaintSoundOff(PixelCanvas& canvas);
// A five-pointed star: rate the game.
void PaintStar(PixelCanvas& canvas);
// A painter's palette with its thumb hole and paint spots: the theme shop.
void PaintPalette(PixelCanvas& canvas);
// A heart: the life a continue gives back.
void PaintHeart(PixelCanvas& canvas);

}  // namespace dialog_icons
