#pragma once
// A browser page's files live in memory and are gone with the page; its localStorage
// lasts. The store's files are copied there after every write (synchronously, so a
// page hidden or closed right after a write has already kept it) and put back in the
// store's folder before the store reads it at the next start.
//
// Only the store's main and backup files are kept, each under "twofold:" and its name.
// What comes back is whatever the browser held: the store checks it like any file it reads.

#include <filesystem>
#include <string_view>

#include "engine/store/StoreFiles.hpp"

namespace engine::web {

// Writes the kept copies of `mainFileName` and its backup into `folder`.
void RestoreStoreFiles(const std::filesystem::path& folder, std::string_view mainFileName);

// A StoreCopyKeeper: false when the browser refused (no storage, or it is full).
bool KeepStoreFiles(const StoreFiles& files);

}  // namespace engine::web
