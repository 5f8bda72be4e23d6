#pragma once
// Where the game keeps what it remembers for the current user. The app lets the
// player override it (--data-dir DIR) by handing its own folder to the store.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/twofold when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/twofold. Empty when neither is usable: the caller then keeps
// preferences in memory only.
std::filesystem::path DefaultDataFolder();

// The same choice from given values (nullptr for unset), so it can be checked
// without touching the environment.
std::filesystem::path DataFolderFor(const char* xdgDataHome, const char* home);

}  // namespace engine
