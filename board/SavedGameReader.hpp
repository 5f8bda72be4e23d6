#pragma once
// The one pass over a saved game's text: the parser hands over values, keys and
// brackets as it meets them, and each goes straight into the record or is checked and
// dropped. No tree is built, so neither a wide object nor a long list costs more than
// its own bytes, and reading stops at the first fault it finds.

#include <string_view>

#include "board/SavedGameRecord.hpp"

// For text that ReadSavedGame has measured already: no NUL byte, nesting within
// engine::kMaxJsonNesting, no longer than SavedGame::MaxTextBytes. Never throws.
SavedGameReading ReadSavedGameInOnePass(std::string_view text);
