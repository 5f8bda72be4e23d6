#pragma once
// The kinds of pooled screen objects. The values are part of the game's data: the
// saved game and the screen configuration refer to kinds by these numbers.

#include <cstdint>

enum class EntityType : std::int32_t {
  Invalid = 0,           // a marker that no pool has claimed yet
  BlockPlaceholder = 1,  // empty-cell tile of the board
  Block = 2,             // a numbered block, on the board or as the bullet
  Digit = 3,             // one digit sprite of a block's number
  Point = 4,             // floating score text after a merge
  TutorialHand = 5,      // tutorial hand; only pooled when configured
  Coin = 6,              // a coin on the board
};

// The kind's name as written in the pool's log lines ("Block", "Coin", ...).
const char* EntityTypeName(EntityType type);
