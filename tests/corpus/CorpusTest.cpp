// The files kept for the fuzz targets in fuzz/corpus, read by the two readers of files
// from disk: whatever a file holds, the reader does not throw, and what it accepts is
// valid and survives being written and read again. A few named files also pin whether
// they are accepted, so a reader that starts taking garbage or turning away good
// records fails here.

#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "fuzz/ReaderChecks.hpp"

namespace {

namespace fs = std::filesystem;

using Check = reader_checks::Outcome (*)(std::string_view);

// The reader's name is also its subfolder's name, so the test parameters "prefs" and "saved_game"
// have to match the folders in the corpus directory exactly.
fs::path CorpusFolder(const std::string& reader) { return fs::path(TWOFOLD_CORPUS_DIR) / reader; }

std::string ReadBytes(const fs::path& file) {
  // Binary mode hands over the bytes as they lie on disk. Text mode may translate line ends on
  // some platforms, and the checks would then see other input than the file holds.
  std::ifstream in(file, std::ios::binary);
  // Stream buffer iterators skip no whitespace and do not stop at a NUL, which the trailing-NUL
  // files depend on. A file that cannot be opened gives an empty string rather than an error.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Any name other than "prefs" gets the saved game check, so a third reader needs its own branch
// here as well as its own folder and test parameter.
Check CheckFor(const std::string& reader) {
  return reader == "prefs" ? &reader_checks::CheckPreferences : &reader_checks::CheckSavedGame;
}

class CorpusReader : public ::testing::TestWithParam<const char*> {};

// One test covers a whole folder, so a file dropped into the corpus is checked without being
// listed anywhere. Whether it is accepted is left open here; only CorpusNamedFile pins that.
TEST_P(CorpusReader, EveryFileKeepsTheReaderProperties) {
  const std::string reader = GetParam();
  const Check check = CheckFor(reader);
  std::size_t files = 0;
  // The iterator does not descend into subfolders and gives the entries in no fixed order, so
  // nothing in the loop may depend on which file came before.
  for (const fs::directory_entry& entry : fs::directory_iterator(CorpusFolder(reader))) {
    if (!entry.is_regular_file()) continue;
    // Counted before the check, so a file whose check throws still counts towards the minimum
    // below.
    ++files;
    const std::string bytes = ReadBytes(entry.path());
    // Declared outside the try block because the expectation after it reads the result.
    reader_checks::Outcome outcome;
    try {
      outcome = check(bytes);
    } catch (const std::exception& error) {
      // ADD_FAILURE does not end the test, so one run reports every file that throws. The continue
      // skips the fault check, as outcome was never assigned for this file.
      ADD_FAILURE() << entry.path().filename() << " throws: " << error.what();
      continue;
    }
    // An empty fault means the check found nothing wrong, for an accepted file and a refused one
    // alike. The file name is added because the loop would otherwise not tell which file failed.
    EXPECT_EQ(outcome.fault, "") << entry.path().filename();
  }
  // Without a minimum, a folder with no files would pass, since the loop would simply check
  // nothing.
  EXPECT_GE(files, 5u) << "the corpus folder " << CorpusFolder(reader) << " is missing or nearly empty";
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReader, ::testing::Values("prefs", "saved_game"),
                         [](const ::testing::TestParamInfo<const char*>& tested) {
                           // Names the instances after the reader, as in
                           // EveryFileKeepsTheReaderProperties/saved_game, instead of by index.
                           // This works unaltered only while reader names consist of letters,
                           // digits and underscores.
                           return std::string(tested.param);
                         });

// One row of the table below. The reader must be one of the corpus folder names, since it picks
// both the folder and the check.
struct NamedFile {
  const char* reader;
  const char* file;
  bool accepted;
  // GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
  // failure would show the struct as raw bytes.
  friend void PrintTo(const NamedFile& f, std::ostream* out) { *out << f.reader << "/" << f.file; }
};

class CorpusNamedFile : public ::testing::TestWithParam<NamedFile> {};

TEST_P(CorpusNamedFile, IsAcceptedOrRefusedAsItsNameSays) {
  const NamedFile& named = GetParam();
  const fs::path file = CorpusFolder(named.reader) / named.file;
  // Fatal on purpose: ReadBytes turns an absent file into an empty string, and the expectations
  // below would then judge that string instead of the named file.
  ASSERT_TRUE(fs::is_regular_file(file)) << file;
  const reader_checks::Outcome outcome = CheckFor(named.reader)(ReadBytes(file));
  // The expected answer comes from the table, not from the "valid-" or "refused-" prefix, so a
  // renamed file needs its flag checked too.
  EXPECT_EQ(outcome.accepted, named.accepted);
  EXPECT_EQ(outcome.fault, "");
}

// The same file name may stand under both readers, as refused-deep-nesting.json does, and the two
// may answer differently: garbage after a trailing NUL is refused in a saved game but accepted in
// prefs.
INSTANTIATE_TEST_SUITE_P(
    Files, CorpusNamedFile,
    ::testing::Values(NamedFile{"saved_game", "valid-empty-board.json", true},
                      NamedFile{"saved_game", "valid-coin-and-blocks.json", true},
                      NamedFile{"saved_game", "valid-pending-shot.json", true},
                      NamedFile{"saved_game", "valid-float-digits.json", true},
                      NamedFile{"saved_game", "valid-whole-numbers-as-floats.json", true},
                      NamedFile{"saved_game", "valid-missing-members.json", true},
                      NamedFile{"saved_game", "valid-signed-zero.json", true},
                      NamedFile{"saved_game", "valid-denormal-board-pos.json", true},
                      NamedFile{"saved_game", "valid-board-pos-a-row-below-the-end.json", true},
                      NamedFile{"saved_game", "valid-duplicate-and-unknown-members.json", true},
                      NamedFile{"saved_game", "refused-row-20.json", false},
                      NamedFile{"saved_game", "refused-negative-score.json", false},
                      NamedFile{"saved_game", "refused-col-minus-1.json", false},
                      NamedFile{"saved_game", "refused-value-3.json", false},
                      NamedFile{"saved_game", "refused-value-2-pow-31.json", false},
                      NamedFile{"saved_game", "refused-duplicate-cell.json", false},
                      NamedFile{"saved_game", "refused-shot-on-coin.json", false},
                      NamedFile{"saved_game", "refused-shot-on-empty-cell.json", false},
                      NamedFile{"saved_game", "refused-nan-text.json", false},
                      NamedFile{"saved_game", "refused-float-too-large.json", false},
                      NamedFile{"saved_game", "refused-deep-nesting.json", false},
                      NamedFile{"saved_game", "valid-nesting-at-the-limit.json", true},
                      NamedFile{"saved_game", "refused-nesting-one-beyond.json", false},
                      NamedFile{"saved_game", "refused-nesting-3000-mixed.json", false},
                      NamedFile{"saved_game", "refused-trailing-nul-then-garbage.json", false},
                      NamedFile{"saved_game", "refused-board-pos-1e6.json", false},
                      NamedFile{"saved_game", "refused-board-pos-above-the-start.json", false},
                      NamedFile{"saved_game", "refused-board-pos-below-play.json", false},
                      NamedFile{"saved_game", "refused-speed-negative.json", false},
                      NamedFile{"saved_game", "refused-speed-3.4e38.json", false},
                      NamedFile{"saved_game", "refused-speed-zero.json", false},
                      NamedFile{"saved_game", "refused-speed-denormal.json", false},
                      NamedFile{"saved_game", "refused-missing-speed.json", false},
                      NamedFile{"prefs", "valid-coins-and-name.json", true},
                      NamedFile{"prefs", "valid-as-written.json", true},
                      NamedFile{"prefs", "valid-odd-entries-skipped.json", true},
                      NamedFile{"prefs", "valid-members-reordered.json", true},
                      NamedFile{"prefs", "refused-wrong-marker.json", false},
                      NamedFile{"prefs", "refused-version-2.json", false},
                      NamedFile{"prefs", "refused-truncated.json", false},
                      NamedFile{"prefs", "refused-huge-number.json", false},
                      NamedFile{"prefs", "refused-invalid-utf8.json", false},
                      NamedFile{"prefs", "valid-trailing-nul-then-garbage.json", true},
                      NamedFile{"prefs", "refused-deep-nesting.json", false},
                      NamedFile{"prefs", "valid-nesting-at-the-limit.json", true},
                      NamedFile{"prefs", "refused-nesting-one-beyond.json", false},
                      NamedFile{"prefs", "valid-deeply-nested-saved-game-text.json", true}),
    [](const ::testing::TestParamInfo<NamedFile>& tested) {
      // The reader goes in front because file names repeat between the readers, and instance names
      // must be unique within the suite.
      std::string name = std::string(tested.param.reader) + "_" + tested.param.file;
      for (char& c : name) {
        // GoogleTest takes only letters, digits and underscores, so refused-speed-3.4e38.json
        // becomes saved_game_refused_speed_3_4e38_json. Two files of one reader that differ only
        // in punctuation would collide. The cast is needed because isalnum is undefined for
        // negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
