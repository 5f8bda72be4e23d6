#pragma once
// Everything the game remembers between runs (coins, best score, booster flags,
// the saved game as JSON text, ...) lives in one key-value store.
//
// Values: a key holds either a signed 32-bit integer or a text. Keys are
// case-sensitive and never deleted; setting a key of the other kind replaces it.
// Reading a key as the kind it does not hold gives the default (or no text),
// exactly as if the key were absent.
//
// Reads: served from memory, and visible right after any write. HasKey, GetInt
// and overwriting an existing key with SetInt do not allocate, since the game
// reads keys every frame.
//
// Disk: a store built with a folder loads "<folder>/prefs.json" at construction
// (see PreferenceLoader.hpp for how it recovers from damaged files, and
// PreferenceFormat.hpp for the layout) and creates the folder when missing.
// Changes reach the disk
//   - when the host calls Flush() (going to the background, quitting), which
//     returns once the data is on disk;
//   - from Tick(), once the oldest unsaved change is older than the write delay:
//     the contents are turned into text on the calling thread (small and quick)
//     and a writer thread does the disk work, so the frame never waits for it.
//     Without a thread the write happens inside Tick;
//   - from the destructor, which flushes and stops the writer thread.
// Every write replaces the file atomically and keeps the previous file as a backup
// (see AtomicFileWriter.hpp). A failed write (disk full, read-only folder) is
// logged once per kind of failure for the life of the store; the values stay in
// memory and the store tries again after the write delay or on the next Flush().
// When a file the store needed could not be read at all (permissions, an I/O
// error, a FIFO or a folder in its place), saving is held for the life of the
// store: the values change in memory only, Flush() reports them unsaved and
// nothing in the folder is touched.
//
// Threads: call the store from one thread only (the game thread); the writer
// thread only ever sees finished text. Two stores must not share a folder; a
// program makes sure of it with a DataFolderLock taken before the store is built.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/BackgroundWriter.hpp"
#include "engine/store/PreferenceLoader.hpp"
#include "engine/store/PreferenceValue.hpp"
#include "engine/store/StoreFiles.hpp"

namespace engine {

struct PreferenceStoreOptions {
  std::string fileName = "prefs.json";
  // How old the oldest unsaved change must be, in unscaled seconds, before Tick writes.
  double writeDelaySeconds = 1.0;
  // False writes inside Tick on the calling thread. Ignored in builds without threads.
  bool writeInBackground = kStoreThreadsAvailable;
  // How the folder's files are read at construction; empty: from disk (ReadFileText).
  FileReader readFile;
};

class PreferenceStore {
 public:
  using Visitor = std::function<void(std::string_view key, const PreferenceValue& value)>;

  // A store in memory only: nothing is read or written.
  PreferenceStore();
  // A store bound to `folder`, loaded from it right away.
  explicit PreferenceStore(const std::filesystem::path& folder, PreferenceStoreOptions options = {});
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key) const;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  void SetInt(std::string_view key, std::int32_t value);
  // nullopt when the key is absent or holds an integer; an empty text is a value.
  std::optional<std::string> GetString(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  void SetString(std::string_view key, std::string_view value);

  // Every key with its value, in key order (for dumps and scripts).
  void ForEach(const Visitor& visit) const;
  std::size_t Size() const { return values_.size(); }

  // Call every frame with the frame's unscaled duration. Nothing to write costs a
  // couple of comparisons and no allocation.
  void Tick(double unscaledSeconds);
  // Writes any unsaved change and returns once it is on disk (also waits for a
  // background write in flight). False when the write failed; the change is kept.
  bool Flush();
  // Blocks until the writer thread has nothing left to do; returns at once without one.
  void WaitIdle();

  bool IsBoundToFolder() const { return !files_.main.empty(); }
  // True when loading met a file it could not read: nothing is saved this run.
  bool SavingHeld() const { return savingHeld_; }
  // The main file; empty for a store in memory only.
  const std::filesystem::path& FilePath() const { return files_.main; }
  // What construction found on disk.
  LoadSource LoadedFrom() const { return loadedFrom_; }
  bool HasUnsavedChanges() const { return dirty_; }

 private:
  void NoteChange();
  void StartWrite();
  // Logs a failure the writer reported and keeps the values marked unsaved.
  bool CollectWriteFailure();

  PreferenceMap values_;
  StoreFiles files_;
  PreferenceStoreOptions options_;
  LoadSource loadedFrom_ = LoadSource::Nothing;
  bool savingHeld_ = false;
  bool dirty_ = false;
  double unsavedSeconds_ = 0.0;  // age of the oldest unsaved change
  std::bitset<kWriteFailureKinds> reportedFailures_;
  std::unique_ptr<BackgroundWriter> writer_;  // null in memory only, or with saving held
};

}  // namespace engine
