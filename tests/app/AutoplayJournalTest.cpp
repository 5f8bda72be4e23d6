/*
 * Writes notes into an app::AutoplayJournal and compares what Print gives back. Note takes a frame
 * number and a printf-style format; the journal keeps the latest kLines lines and drops the oldest
 * to make room. A long text is cut to kLineLength - 1 characters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/AutoplayJournal.hpp"

namespace {

std::string Printed(const app::AutoplayJournal& journal) {
  std::ostringstream out;
  journal.Print(out);
  return out.str();
}

TEST(AutoplayJournalTest, KeepsTheLatestLinesOldestFirst) {
  app::AutoplayJournal journal;
  EXPECT_EQ(Printed(journal), "");
  journal.Note(7, "shoots column %d (bullet %d)", 2, 16);
  journal.Note(9, "sees %s", "pause");
  EXPECT_EQ(Printed(journal), "    frame 7: shoots column 2 (bullet 16)\n    frame 9: sees pause\n");

  // Cast to int because the loop index is passed on to a %d.
  constexpr int kMore = static_cast<int>(app::AutoplayJournal::kLines) + 5;
  for (int i = 0; i < kMore; ++i) journal.Note(100 + static_cast<std::uint64_t>(i), "line %d", i);
  EXPECT_EQ(journal.size(), app::AutoplayJournal::kLines);
  const std::string text = Printed(journal);
  // Two lines before and kLines + 5 after: the two and the first five of these are gone.
  EXPECT_EQ(text.rfind("    frame 105: line 5\n", 0), 0u) << text;
  const std::string last =
      "    frame " + std::to_string(100 + kMore - 1) + ": line " + std::to_string(kMore - 1) + "\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(AutoplayJournalTest, CutsALongLine) {
  app::AutoplayJournal journal;
  journal.Note(1, "%s", std::string(500, 'x').c_str());
  const std::string text = Printed(journal);
  // The limit applies to the text of the note; the frame prefix comes on top of it.
  EXPECT_EQ(text, "    frame 1: " + std::string(app::AutoplayJournal::kLineLength - 1, 'x') + "\n");
}

}  // namespace
