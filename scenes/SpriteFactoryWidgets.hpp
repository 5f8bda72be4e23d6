#pragma once
// The pictures of the small widgets: the tutorial hand, open and pressing, the ring
// its fingertip leaves, and the spinner of a wait. The hands are white inside a dark
// outline, so they read over light dialogs and dark boards alike.

#include "scenes/PixelCanvas.hpp"

namespace widget_pictures {

// A hand seen from the back, the index finger pointing up, the others curled.
void PaintHand(PixelCanvas& canvas);
// The same hand pressing: a little smaller and lower, the finger shortened by the press.
void PaintHandTap(PixelCanvas& canvas);
void PaintTapRing(PixelCanvas& canvas);
// A circle of dots shrinking and fading behind the leading one, so its turn shows.
void PaintSpinner(PixelCanvas& canvas);

}  // namespace widget_pictures
