#pragma once
// Reads the store's folder at start-up and recovers from what a crash, a full disk
// or a meddling player may have left there:
//   - main file parses                 -> use it;
//   - main file missing, backup there  -> use the backup (a write was cut short
//                                         between moving the main file aside and
//                                         putting the new one in place);
//   - main file there but damaged      -> move it aside under a fresh ".corrupt"
//     (does not parse, too large)         name (never over an older one), then use
//                                         the backup if it parses, else start empty;
//   - main file there but the system   -> leave it exactly where it is and use the
//     refuses to read it (permissions,    backup if it parses, else start empty;
//     an I/O error), or something that    nothing may be saved for the whole run,
//     is not a regular file stands in     since a save would replace that file (and
//     its place (a folder, a FIFO, a      then the backup) with values that never
//     device: opened without waiting      saw what it holds. The same holds for a
//     and never read)                     backup that cannot be read when it is needed,
//                                         and for a backup that is not a regular file
//                                         even when the main file serves;
//   - nothing there                    -> start empty, silently.
// Whatever happened is told in at most one warning line, including how many
// entries of the file were skipped for having a type the store does not hold.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/FileText.hpp"
#include "engine/store/PreferenceValue.hpp"
#include "engine/store/StoreFiles.hpp"

namespace engine {

enum class LoadSource {
  Nothing,   // no file at all: a first run
  Main,      // the main file
  Backup,    // the backup, because the main file was missing or unusable
  Defaults,  // files were there but none could be used
};

const char* LoadSourceName(LoadSource source);

struct LoadResult {
  PreferenceMap values;
  LoadSource source = LoadSource::Nothing;
  std::string warning;      // empty when all went well; otherwise logged once by the caller
  bool savingHeld = false;  // a file that could not be read must stay as it is this run
};

// How the loader reads a file; ReadFileText unless a test needs the system to refuse.
using FileReader = std::function<FileText(const std::filesystem::path& path)>;

LoadResult LoadPreferenceFolder(const StoreFiles& files, const FileReader& read = {});

}  // namespace engine
