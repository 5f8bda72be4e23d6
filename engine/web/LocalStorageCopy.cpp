#include "engine/web/LocalStorageCopy.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/FileText.hpp"

namespace engine::web {

namespace {

// clang-format off
EM_JS(int, StorageSet, (const char* key, const char* value, int length), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value, length));
    return 1;
  } catch (e) {
    return 0;
  }
});

// A malloc'ed copy of the kept text (the caller frees it), or 0 when there is none.
EM_JS(char*, StorageGet, (const char* key), {
  var value = null;
  try {
    value = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
  }
  if (value === null) return 0;
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});
// clang-format on

std::string KeyOf(const std::filesystem::path& file) { return "twofold:" + file.filename().string(); }

bool Keep(const std::filesystem::path& file) {
  const FileText read = ReadFileText(file);
  if (read.status == ReadStatus::Missing) return true;  // no backup before the second write
  if (read.status != ReadStatus::Ok) return false;
  return StorageSet(KeyOf(file).c_str(), read.text.data(), static_cast<int>(read.text.size())) != 0;
}

void Restore(const std::filesystem::path& file) {
  char* kept = StorageGet(KeyOf(file).c_str());
  if (kept == nullptr) return;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << kept;
  std::free(kept);
  if (!out.flush()) Log::Warning("Could not put back the kept copy of " + file.string());
}

}  // namespace

void RestoreStoreFiles(const std::filesystem::path& folder, std::string_view mainFileName) {
  const StoreFiles files = StoreFiles::In(folder, mainFileName);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  Restore(files.main);
  Restore(files.backup);
}

bool KeepStoreFiles(const StoreFiles& files) { return Keep(files.main) && Keep(files.backup); }

}  // namespace engine::web
