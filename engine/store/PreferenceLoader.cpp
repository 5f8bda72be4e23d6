#include "engine/store/PreferenceLoader.hpp"

#include <sys/stat.h>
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

// What a file in the folder turned out to be.
enum class Verdict {
  Missing,
  Usable,      // parsed
  Damaged,     // a file that was read but is not a preferences file: set aside
  Unreadable,  // the system refused to read it, or it is no file at all: leave it be
};

struct FileAttempt {
  Verdict verdict = Verdict::Missing;
  std::optional<DecodedPreferences> decoded;
  std::string problem;  // why an existing file could not be used
};

std::string NotAFile(unsigned fileType) {
  return std::string("is not a regular file (") + DescribeFileType(fileType) + "), left as it is";
}

FileAttempt TryFile(const std::filesystem::path& path, const FileReader& read) {
  const FileText file = read ? read(path) : ReadFileText(path);
  FileAttempt attempt;
  switch (file.status) {
    case ReadStatus::Missing: attempt.verdict = Verdict::Missing; break;
    case ReadStatus::TooLarge:
      attempt.verdict = Verdict::Damaged;
      attempt.problem = "is too large";
      break;
    case ReadStatus::NotRegular:
      // A folder, a FIFO or a device in the file's place is someone's, not a damaged copy
      // of ours: it is neither moved nor replaced.
      attempt.verdict = Verdict::Unreadable;
      attempt.problem = NotAFile(file.fileType);
      break;
    case ReadStatus::Failed:
      attempt.verdict = Verdict::Unreadable;
      attempt.problem = std::string("cannot be read (") + std::strerror(file.error) + "), left as it is";
      break;
    case ReadStatus::Ok:
      attempt.decoded = DecodePreferences(file.text);
      attempt.verdict = attempt.decoded.has_value() ? Verdict::Usable : Verdict::Damaged;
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
    // No hard links here: a plain rename to a free name.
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
  // Left in place, the next write would make this damaged file the backup. Only a file
  // is removed: should something else have taken its place since, it stays.
  std::error_code error;
  std::filesystem::remove(files.main, error);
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

constexpr const char* kSavingHeldNote = "; nothing will be saved during this run";

std::string DescribeMain(const StoreFiles& files, const FileAttempt& main) {
  std::string what = "Preferences in " + files.folder.string() + ": " + NameOf(files.main);
  switch (main.verdict) {
    case Verdict::Missing: return what + " is missing";
    case Verdict::Damaged: return what + " " + main.problem + "; " + SetAsideUnusableMain(files);
    case Verdict::Unreadable:
    case Verdict::Usable: break;
  }
  return what + " " + main.problem;
}

// The backup is not read while the main file serves, but the next save replaces it, so
// something that is not a file there must hold saving as an unreadable file does.
std::optional<std::string> NotAFileAt(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  return NotAFile(static_cast<unsigned>(info.st_mode & S_IFMT));
}

LoadResult FromMain(DecodedPreferences decoded, const StoreFiles& files) {
  const std::optional<std::string> backupProblem = NotAFileAt(files.backup);
  std::string warning;
  if (backupProblem)
    warning = "Preferences in " + files.folder.string() + ": " + NameOf(files.backup) + " " + *backupProblem;
  LoadResult result = FromDecoded(std::move(decoded), LoadSource::Main, std::move(warning), files);
  result.savingHeld = backupProblem.has_value();
  return result;
}

LoadResult Load(const StoreFiles& files, const FileReader& read) {
  FileAttempt main = TryFile(files.main, read);
  if (main.verdict == Verdict::Usable) return FromMain(std::move(*main.decoded), files);

  const std::string what = DescribeMain(files, main);
  FileAttempt backup = TryFile(files.backup, read);
  if (backup.verdict == Verdict::Usable) {
    LoadResult result = FromDecoded(std::move(*backup.decoded), LoadSource::Backup,
                                    what + "; loaded " + NameOf(files.backup), files);
    result.savingHeld = main.verdict == Verdict::Unreadable;
    return result;
  }
  LoadResult result;
  if (main.verdict == Verdict::Missing && backup.verdict == Verdict::Missing) return result;  // a first run
  result.source = LoadSource::Defaults;
  result.savingHeld = main.verdict == Verdict::Unreadable || backup.verdict == Verdict::Unreadable;
  const std::string backupState = backup.verdict == Verdict::Missing ? "is missing" : backup.problem;
  result.warning = what + "; " + NameOf(files.backup) + " " + backupState + "; starting from defaults";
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

LoadResult LoadPreferenceFolder(const StoreFiles& files, const FileReader& read) {
  LoadResult result = Load(files, read);
  if (result.savingHeld) result.warning += kSavingHeldNote;
  return result;
}

}  // namespace engine
