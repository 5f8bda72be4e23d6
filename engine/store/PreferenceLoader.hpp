#pragma once
// Reads the store's folder at start-up and recovers from what a crash, a full disk
// or a meddling player may have left there:
//   - main file parses                -> use it;
//   - main file missing, backup there -> use the backup (a write was cut short
//                                        between moving the main file aside and
//                                        putting the new one in place);
//   - main file there but unreadable  -> move it aside under a fresh
//                                        ".corrupt" name (never over an older one),
//                                        then use the backup if it parses, else
//                                        start empty;
//   - nothing there                   -> start empty, silently.
// Whatever happened is told in at most one warning line, including how many
// entries of the file were skipped for having a type the store does not hold.

#include <string>

#include "engine/store/PreferenceValue.hpp"
#include "engine/store/StoreFiles.hpp"

namespace engine {

enum class LoadSource {
  Nothing,   // no file at all: a first run
  Main,      // the main file
  Backup,    // the backup, because the main file was missing or unreadable
  Defaults,  // files were there but none could be read
};

const char* LoadSourceName(LoadSource source);

struct LoadResult {
  PreferenceMap values;
  LoadSource source = LoadSource::Nothing;
  std::string warning;  // empty when all went well; otherwise logged once by the caller
};

LoadResult LoadPreferenceFolder(const StoreFiles& files);

}  // namespace engine
