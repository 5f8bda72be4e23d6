/*
 * Checks app::ManPageFromUsage, which turns the program's help text into roff source for a manual
 * page. One test feeds it the real help and compares counts and the order of sections, one
 * compares a small made-up help with the complete page, and one looks at the escaping of single
 * prose lines. Changing the layout of the help can therefore break these tests although no option
 * changed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/ManPage.hpp"

namespace {

// The capital A is deliberate input: the page has to lower it, as in "twofold \- a game of tests".
const app::ManPageFacts kFacts{"9.8.7", "A game of tests"};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A missing line is recorded as a failure and answered with lines.size(), one past the end, so the
// result may be compared but not used as an index.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& wanted) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == wanted) return i;
  }
  ADD_FAILURE() << "no line " << wanted;
  return lines.size();
}

TEST(ManPage, EveryEntryOfTheRealHelpBecomesOneTaggedParagraph) {
  const std::string usage = app::UsageText();
  std::size_t entries = 0;
  for (const std::string& line : LinesOf(usage)) {
    // An entry's line: two spaces, a term, two spaces or more, its text.
    if (line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ' &&
        line.find("  ", 2) != std::string::npos)
      ++entries;
  }
  const std::vector<std::string> page = LinesOf(app::ManPageFromUsage(usage, kFacts));
  std::size_t tagged = 0;
  for (const std::string& line : page) tagged += line == ".TP" ? 1 : 0;
  // Without this lower bound, a help text in another layout could give zero entries and zero tags,
  // and the equality below would still hold.
  EXPECT_GT(entries, 10u);  // the counting above found the options and exit statuses
  EXPECT_EQ(tagged, entries);
  // Order is checked by position: an option must come before the EXIT STATUS heading and a status
  // after it.
  EXPECT_LT(IndexOf(page, "\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR"), IndexOf(page, ".SH EXIT STATUS"));
  EXPECT_GT(IndexOf(page, "\\fB4\\fR"), IndexOf(page, ".SH EXIT STATUS"));
}

TEST(ManPage, SectionsFollowTheHelpTextsShape) {
  const std::string usage =
      "usage: game [options]\n"
      "\n"
      "Some prose about values.\n"
      "\n"
      "  --alpha N          first line of alpha\n"
      "                     second line of alpha\n"
      "  --beta             beta\n"
      "\n"
      "exit status:\n"
      "  0  fine\n"
      "     still fine\n";
  // The whole page is compared, so line breaks count. Continuation lines lose their indent and
  // stay in the paragraph of their entry, and "--alpha N" is split into a bold name and an italic
  // value.
  EXPECT_EQ(app::ManPageFromUsage(usage, kFacts),
            ".TH TWOFOLD 6 \"\" \"twofold 9.8.7\" \"Games\"\n"
            ".SH NAME\n"
            "twofold \\- a game of tests\n"
            ".SH SYNOPSIS\n"
            ".B game\n"
            "[options]\n"
            ".SH DESCRIPTION\n"
            ".B twofold\n"
            "is a game of tests.\n"
            ".PP\n"
            "Some prose about values.\n"
            ".SH OPTIONS\n"
            ".TP\n"
            "\\fB\\-\\-alpha\\fR \\fIN\\fR\n"
            "first line of alpha\n"
            "second line of alpha\n"
            ".TP\n"
            "\\fB\\-\\-beta\\fR\n"
            "beta\n"
            ".SH EXIT STATUS\n"
            ".TP\n"
            "\\fB0\\fR\n"
            "fine\n"
            "still fine\n");
}

// roff reads a backslash as an escape and a line's leading dot as a request; an option's
// dashes are minus signs and a word's hyphens stay hyphens.
TEST(ManPage, TextIsEscapedForRoff) {
  struct Case {
    const char* prose;
    const char* roff;
  };
  const Case cases[] = {
      {"keep --data-dir and --seed=7", "keep \\-\\-data\\-dir and \\-\\-seed=7"},
      {"the per-user folder, Ctrl-C", "the per-user folder, Ctrl-C"},
      {"a script (- reads standard input)", "a script (\\- reads standard input)"},
      {"a path C:\\games", "a path C:\\egames"},
      {".hidden starts with a dot", "\\&.hidden starts with a dot"},
      {"'quoted' too", "\\&'quoted' too"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> page =
        LinesOf(app::ManPageFromUsage(std::string("usage: game\n\n") + c.prose + "\n", kFacts));
    // This help has no options or exit statuses, so the prose is the last thing written and the
    // page's last line is its escaped form.
    EXPECT_EQ(page.back(), c.roff) << c.prose;
  }
}

}  // namespace
