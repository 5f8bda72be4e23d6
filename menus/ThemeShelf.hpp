#pragma once
// Which theme stands in which slot of the theme shop, worked out from the store without
// writing to it: the shop applies the result, the state dump only shows it.
//
// An owned theme keeps the slot stored for it. The stored slots are not trusted: an
// owned theme whose slot is missing, outside the shelf or already held by an owned
// theme earlier in the table goes to the first free slot instead, and the shop stores
// that. Every other slot is a mystery slot, so there are always exactly as many mystery
// slots as themes still to buy. Only themes of the table are looked at: store keys of
// ids the table does not have never count.

#include <string_view>
#include <vector>

#include "menus/Theme.hpp"

namespace theme_shelf {

// Greater than 0 once the themes owned before slots existed were given their slots.
inline constexpr std::string_view KeySavedThemeOrderFromOldVer = "SavedThemeOrderFromOldVer";

struct Move {
  int themeId;
  int slot;
};

struct Shelf {
  // One entry per theme of the table: the theme in that slot, or nullptr for a mystery
  // slot. The records are the table's own.
  std::vector<const Theme*> slots;
  // Owned themes that had to be given another slot than the stored one.
  std::vector<Move> moves;
};

bool HasSavedOrderFromOldVer();

// The record a mystery slot carries: id Placeholder and empty colours, shared by all.
const Theme& Mystery();
// The shelf's slots with the mystery record in every slot no owned theme holds.
std::vector<const Theme*> WithMysteries(const Shelf& shelf);

// Before the one-time migration has run, owned themes stand at their table index, where
// the migration will put them.
Shelf Arrange(const std::vector<Theme>& themes);

}  // namespace theme_shelf
