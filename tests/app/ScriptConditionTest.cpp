// The checks of expect and until, against a small dump.

#include <gtest/gtest.h>

#include <string>

#include "app/ScriptCondition.hpp"

namespace {

// Checks how a condition reads one value out of a dump and compares it, without running a game.
// ReadCondition turns the three words of a condition into a ScriptCondition, and CheckCondition
// follows its path through this fixed dump and reports whether it holds, whether the path exists
// and what was found. The dump has a value of each kind the rules tell apart: whole and fractional
// numbers, text, a truth value, null, nested arrays, an object, and lists that are all text, empty
// or mixed. It is shared by both tests and never changed.
const nlohmann::ordered_json kDump = nlohmann::ordered_json::parse(R"({
  "score": 8, "speed": 0.3, "label": "16", "open": true, "gone": null,
  "board": [[0, 2]], "texts": {"name": "WaittingInput"},
  "showing": ["Banner", "Rewarded"], "none": [], "mixed": ["2", 2]})");

// Numbers that differ by less than the tolerance count as equal for every operator: 8 against
// 8.00005 passes == and >= but fails <, while 8.001 is already a different number. Note that != is
// not simply the opposite of ==: a null, a mixed list or a list of numbers fails both, so a script
// cannot pass a check on a value that has nothing to compare.
TEST(ScriptCondition, ComparesByTheKindOfTheDumpedValue) {
  const struct {
    const char* path;
    const char* op;
    const char* value;
    // `holds` and `exists` are separate answers: a false comparison on a real value keeps `exists`
    // true. A path that runs into a null, as gone.deeper.still does, counts as existing and null,
    // whereas an index past the end, as board.0.2 in a row of two, leads nowhere.
    bool holds;
    bool exists;
  } cases[] = {
      {"score", "==", "8", true, true},
      {"score", "==", "8.00005", true, true},  // within the tolerance
      {"score", "==", "8.001", false, true},
      {"score", "!=", "8", false, true},
      {"score", "<", "8", false, true},
      {"score", "<", "8.00005", false, true},  // equal, so not less
      {"score", "<=", "8", true, true},
      {"score", ">", "7.99", true, true},
      {"score", ">=", "8.00005", true, true},
      {"score", "==", "eight", false, true},
      {"speed", "==", "0.3", true, true},
      {"speed", ">", "0.29", true, true},
      {"label", "==", "16", true, true},  // a text compares with the spelling
      {"label", "==", "16.0", false, true},
      {"label", "!=", "17", true, true},
      {"label", "<", "20", false, true},  // a text has no order
      {"open", "==", "true", true, true},
      {"open", "!=", "false", true, true},
      {"open", "==", "1", false, true},
      {"gone", "==", "0", false, true},  // a null fails every comparison
      {"gone", "!=", "0", false, true},
      {"gone.deeper.still", "==", "0", false, true},
      {"board.0.1", "==", "2", true, true},
      {"board.0", "==", "0", false, true},  // an array is no single value
      {"texts.name", "==", "WaittingInput", true, true},
      {"showing", "==", "Banner,Rewarded", true, true},  // a list of texts reads as one
      {"showing", "==", "Banner", false, true},
      {"showing", "==", "Banner, Rewarded", false, true},
      {"showing", "!=", "Rewarded", true, true},
      {"showing", "<", "1", false, true},
      {"showing.1", "==", "Rewarded", true, true},
      {"none", "!=", "Rewarded", true, true},  // an empty list equals no word
      {"none", "==", "Rewarded", false, true},
      {"mixed", "==", "2,2", false, true},  // only a list of texts reads as text
      {"mixed", "!=", "2,2", false, true},
      {"board.0", "!=", "0,2", false, true},
      {"board.0.2", "==", "0", false, false},
      {"board.x", "==", "0", false, false},
      {"board.-1", "==", "0", false, false},
      {"score.x", "==", "0", false, false},
      {"texts.other", "==", "0", false, false},
      {"score.", "==", "8", false, false},
      {"", "==", "8", false, false},
  };
  for (const auto& c : cases) {
    app::ScriptCondition condition;
    // An empty answer means the condition was accepted. Even an empty path or one ending in a dot
    // is accepted here; it is the check against the dump that finds no such value.
    ASSERT_EQ(app::ReadCondition(c.path, c.op, c.value, condition), "") << c.path << c.op << c.value;
    const app::ConditionCheck check = app::CheckCondition(kDump, condition);
    EXPECT_EQ(check.holds, c.holds) << c.path << " " << c.op << " " << c.value << ": " << check.actual;
    EXPECT_EQ(check.pathExists, c.exists) << c.path;
  }
}

// The value 1 is only a filler: the description of what was found is compared, whatever the
// outcome. Text is shown in quotes and numbers are not, so a reader can tell "16" from 16.
TEST(ScriptCondition, MessagesShowTheValueFound) {
  const struct {
    const char* path;
    const char* actual;
  } cases[] = {
      {"score", "score is 8"},
      {"texts.name", "texts.name is \"WaittingInput\""},
      {"gone", "gone is null (nothing to read there on this screen)"},
      {"board.3", "board.3 does not exist"},
  };
  for (const auto& c : cases) {
    app::ScriptCondition condition;
    ASSERT_EQ(app::ReadCondition(c.path, "==", "1", condition), "");
    EXPECT_EQ(app::CheckCondition(kDump, condition).actual, c.actual);
  }
}

}  // namespace
