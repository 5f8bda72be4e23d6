// A script is at most 16 MB, whether it comes from a file or from standard input, and
// one larger than that is refused before it is read to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/ScriptDriver.hpp"
#include "tests/app/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCap = 16u * 1024u * 1024u;

// A script of exactly `size` bytes whose first line is an unknown command: a script that
// is read fails there, before the game boots; one that is refused says so instead.
std::string ScriptOfSize(std::size_t size) {
  std::string script = "jump\n#";
  script.resize(size, '#');
  return script;
}

struct Outcome {
  int code = -1;
  std::string err;
};

Outcome RunFrom(const std::string& path, std::istream& input) {
  std::ostringstream out, err;
  Outcome outcome;
  outcome.code = app::RunScriptFile(path, {}, input, out, err);
  outcome.err = err.str();
  EXPECT_EQ(out.str(), "") << "nothing ran";
  return outcome;
}

Outcome RunFile(const fs::path& file) {
  std::istringstream unused;
  return RunFrom(file.string(), unused);
}

Outcome RunStandardInput(const std::string& text) {
  std::istringstream input(text);
  return RunFrom("-", input);
}

TEST(ScriptInputSize, StandardInputTakesTheFilesCapAndMessage) {
  const test_support::TempFolder folder("twofold-script-size");
  for (const std::size_t size : {kCap, kCap + 1, kCap + 100000}) {
    SCOPED_TRACE(size);
    const std::string script = ScriptOfSize(size);
    const fs::path file = folder.Path() / "script.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << script;

    const Outcome fromFile = RunFile(file);
    const Outcome fromInput = RunStandardInput(script);
    EXPECT_EQ(fromFile.code, app::kScriptInvalid);
    EXPECT_EQ(fromInput.code, app::kScriptInvalid);
    if (size <= kCap) {
      EXPECT_EQ(fromFile.err, "line 1: unknown command 'jump'\n");
      EXPECT_EQ(fromInput.err, "line 1: unknown command 'jump'\n");
    } else {
      EXPECT_EQ(fromFile.err,
                "twofold: cannot read the script " + file.string() + ": it is larger than 16 MB\n");
      EXPECT_EQ(fromInput.err, "twofold: cannot read the script -: it is larger than 16 MB\n");
    }
  }
}

// A comment as long as `yes '#' | twofold --script -` would make it, and counts what it
// hands out. It ends after four times the cap, so that a driver that reads it whole
// still ends (and runs the long comment).
class LongInput : public std::streambuf {
 public:
  std::size_t given() const { return given_; }

 protected:
  int_type underflow() override { return given_ < kEnd ? traits_type::to_int_type('#') : traits_type::eof(); }
  int_type uflow() override {
    const int_type next = underflow();
    if (next != traits_type::eof()) ++given_;
    return next;
  }
  std::streamsize xsgetn(char* into, std::streamsize count) override {
    const std::size_t handed = std::min(static_cast<std::size_t>(count), kEnd - given_);
    std::fill_n(into, handed, '#');
    given_ += handed;
    return static_cast<std::streamsize>(handed);
  }

 private:
  static constexpr std::size_t kEnd = 4 * kCap;
  std::size_t given_ = 0;
};

TEST(ScriptInputSize, InputFarOverTheCapIsRefusedOneBytePastIt) {
  LongInput longInput;
  std::istream input(&longInput);
  const Outcome outcome = RunFrom("-", input);
  EXPECT_EQ(outcome.code, app::kScriptInvalid);
  EXPECT_EQ(outcome.err, "twofold: cannot read the script -: it is larger than 16 MB\n");
  EXPECT_EQ(longInput.given(), kCap + 1) << "read past the cap";
}

using ScriptInputSizeProgram = program_test::ProgramTest;

TEST_F(ScriptInputSizeProgram, TheProgramRefusesStandardInputOverTheCap) {
  const program_test::ProgramRun run =
      program_test::RunProgram({{"--headless", "--script", "-"}, ScriptOfSize(kCap + 1)});
  EXPECT_TRUE(run.exited && run.code == app::kScriptInvalid) << run.code << "\n" << run.err;
  EXPECT_EQ(run.err, "twofold: cannot read the script -: it is larger than 16 MB\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
