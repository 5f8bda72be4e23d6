#include "engine/store/PreferenceLoader.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/store/FileText.hpp"
#include "engine/store/PreferenceFormat.hpp"

namespace engine {

namespace {

// Enough fresh ".corrupt.N" names for any real history of damaged files.
constexpr int kCorruptNameAttempts = 1000;

struct FileAttempt {
  bool missing = false;
  std::optional<DecodedPreferences> decoded;
  std::string problem;  // why an existing file could not be used
};

FileAttempt TryFile(const std::filesystem::path& path) {
  const FileText file = ReadFileText(path);
  FileAttempt attempt;
  switch (file.status) {
    case ReadStatus::Missing: attempt.missing = true; break;
    case ReadStatus::TooLarge: attempt.problem = "is too large"; break;
    case ReadStatus::Failed:
      attempt.problem = std::string("cannot be read: ") + std::strerror(file.error);
      break;
    case ReadStatus::Ok:
      attempt.decoded = DecodePreferences(file.text);
      if (!attempt.decoded.has_value()) attempt.problem = "does not parse";
      break;
  }
  return attempt;
}

std::string NameOf(const std::filesystem::path& path) { return path.filename().string(); }

// Moves the unusable main file out of the way under a name no older file has.
// link() refuses to replace an existing name, so there is no check-then-act race.
std::optional<std::filesystem::path> MoveAside(const StoreFiles& files) {
  for (int attempt = 0; attempt < kCorruptNameAttempts; ++attempt) {
    const std::filesystem::path candidate = files.CorruptName(attempt);
    if (::link(files.main.c_str(), candidate.c_str()) == 0) {
      ::unlink(files.main.c_str());
      return candidate;
    }
    if (errno == EEXIST) continue;
    // No hard links here (or the main "file" is a folder): a plain rename to a free name.
    std::error_code error;
    if (std::filesystem::exists(candidate, error) || error) continue;
    if (std::rename(files.main.c_str(), candidate.c_str()) != 0) return std::nullopt;
    return candidate;
  }
  return std::nullopt;
}

// Returns how the unusable main file was dealt with, for the warning line.
std::string SetAsideUnusableMain(const StoreFiles& files) {
  if (const auto aside = MoveAside(files)) return "kept it as " + NameOf(*aside);
  // Left in place, the next write would make this damaged file the backup.
  std::error_code error;
  std::filesystem::remove_all(files.main, error);
  return error ? "could not move it aside" : "could not keep it, removed it";
}

std::string SkippedNote(std::size_t skipped) {
  if (skipped == 0) return "";
  const char* what = skipped == 1 ? " entry that was" : " entries that were";
  return "; skipped " + std::to_string(skipped) + what + " neither an int32 nor a text";
}

// `warning` already tells of any recovery; skipped entries are added to the same line.
LoadResult FromDecoded(DecodedPreferences decoded, LoadSource source, std::string warning,
                       const StoreFiles& files) {
  if (decoded.skippedEntries > 0) {
    if (warning.empty()) warning = "Preferences in " + files.folder.string() + ": read " + NameOf(files.main);
    warning += SkippedNote(decoded.skippedEntries);
  }
  LoadResult result;
  result.source = source;
  result.values = std::move(decoded.values);
  result.warning = std::move(warning);
  return result;
}

}  // namespace

const char* LoadSourceName(LoadSource source) {
  switch (source) {
    case LoadSource::Nothing: return "nothing";
    case LoadSource::Main: return "main file";
    case LoadSource::Backup: return "backup";
    case LoadSource::Defaults: return "defaults";
  }
  return "?";
}

LoadResult LoadPreferenceFolder(const StoreFiles& files) {
  FileAttempt main = TryFile(files.main);
  if (main.decoded.has_value()) return FromDecoded(std::move(*main.decoded), LoadSource::Main, "", files);

  std::string what = "Preferences in " + files.folder.string() + ": " + NameOf(files.main);
  if (main.missing) {
    what += " is missing";
  } else {
    what += " " + main.problem + "; " + SetAsideUnusableMain(files);
  }

  FileAttempt backup = TryFile(files.backup);
  if (backup.decoded.has_value()) {
    return FromDecoded(std::move(*backup.decoded), LoadSource::Backup,
                       what + "; loaded " + NameOf(files.backup), files);
  }
  LoadResult result;
  if (main.missing && backup.missing) return result;  // a first run
  result.source = LoadSource::Defaults;
  const std::string backupState = backup.missing ? "is missing" : backup.problem;
  result.warning = what + "; " + NameOf(files.backup) + " " + backupState + "; starting from defaults";
  return result;
}

}  // namespace engine
