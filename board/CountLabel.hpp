#pragma once
// The score and the record stand in the bar across the top, between the NEXT slot and
// the coin counter, each in a box laid out for the numbers of a usual game. A longer
// number shrinks to its box's width instead of running into its neighbours. The game's
// font draws every digit at one width, so a number's width follows from its length.

#include <cstdint>

namespace engine {
class Text;
}

namespace count_label {

// The advance of one digit of the game's font (DejaVu Sans Bold), as a share of its size.
inline constexpr float kDigitAdvance = 0.7f;

// The label shows the value, at fullSize or smaller as its box's width asks.
void Show(engine::Text& label, std::int64_t value, float fullSize);

// The size at which `digits` digits fill `width`, never above fullSize.
float FittedSize(int digits, float width, float fullSize);

}  // namespace count_label
