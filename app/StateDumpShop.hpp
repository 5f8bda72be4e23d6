#pragma once
// The theme and theme-shop part of the state dump (docs/scripting.md). Null where the
// part is not on screen.

#include <nlohmann/json.hpp>

namespace app {

// The id of the theme in use; null without a theme controller.
nlohmann::ordered_json CurrentThemeOf();
// The shop's slots in order: null for a coming-soon slot, otherwise
// {"id", "price", "selected"} with id -1 for a mystery slot and price 0 for an owned
// theme. Before the shop has first opened on this screen, the slots it would build,
// worked out from the store without writing to it. Null without the shop or the themes.
nlohmann::ordered_json ShopOf();
// The shop's coin balance text.
nlohmann::ordered_json ShopCoinTextOf();

}  // namespace app
