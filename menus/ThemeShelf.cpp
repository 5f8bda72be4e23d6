/*
 * Lays out the owned themes for the shop: Arrange fills slots from stored positions and lists
 * relocations in moves, and WithMysteries turns the gaps into mystery records. Nothing is written
 * to the store here; the caller saves the moves. Slots point into the caller's theme vector, which
 * must outlive the shelf.
 */
#include "menus/ThemeShelf.hpp"

#include <algorithm>

#include "engine/store/Prefs.hpp"
#include "menus/MenuItemThemeCtrl.hpp"
#include "services/Setting.hpp"

namespace theme_shelf {

namespace {

int StoredSlotOf(const Theme& theme, int tableIndex, bool migrated) {
  return migrated ? Setting::GetThemePos(static_cast<int>(theme.id)) : tableIndex;
}

// The range test comes first, so a negative or oversized stored slot is never used as an index.
bool IsFreeSlot(const Shelf& shelf, int slot) {
  return slot >= 0 && slot < static_cast<int>(shelf.slots.size()) &&
         shelf.slots[static_cast<std::size_t>(slot)] == nullptr;
}

}  // namespace

const Theme& Mystery() {
  static const Theme mystery = [] {
    Theme record;
    record.id = ThemeId::Placeholder;
    return record;
  }();
  return mystery;
}

std::vector<const Theme*> WithMysteries(const Shelf& shelf) {
  std::vector<const Theme*> themes;
  for (const Theme* theme : shelf.slots) themes.push_back(theme != nullptr ? theme : &Mystery());
  return themes;
}

bool HasSavedOrderFromOldVer() { return engine::Prefs::GetInt(KeySavedThemeOrderFromOldVer, 0) > 0; }

Shelf Arrange(const std::vector<Theme>& themes) {
  const bool migrated = HasSavedOrderFromOldVer();
  Shelf shelf;
  shelf.slots.assign(themes.size(), nullptr);
  // Themes whose stored slot is usable go first, so a bad slot never pushes a good one out.
  std::vector<const Theme*> homeless;
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const Theme& theme = themes[i];
    if (!IsOwnedTheme(theme)) continue;
    const int slot = StoredSlotOf(theme, static_cast<int>(i), migrated);
    if (IsFreeSlot(shelf, slot)) {
      shelf.slots[static_cast<std::size_t>(slot)] = &theme;
    } else {
      // The slot is out of range or already taken. With three themes, 0 and 2 owned and stored at
      // 0 and 5, theme 2 waits here, then takes slot 1 and yields the move {2, 1}.
      homeless.push_back(&theme);
    }
  }
  for (const Theme* theme : homeless) {
    const auto free = std::find(shelf.slots.begin(), shelf.slots.end(), nullptr);
    const int slot = static_cast<int>(free - shelf.slots.begin());
    *free = theme;  // as many slots as themes: an owned theme always finds one
    shelf.moves.push_back({static_cast<int>(theme->id), slot});
  }
  return shelf;
}

}  // namespace theme_shelf
