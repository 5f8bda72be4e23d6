// The nesting of text from disk is measured in one pass that strings cannot fool.

#include <gtest/gtest.h>

#include <string>

#include "engine/store/JsonNesting.hpp"
#include "tests/support/DeepJson.hpp"

namespace engine {
namespace {

// The limit is inclusive and counts open brackets at the deepest point: "[]" reaches 1, so it fits
// a limit of 1 but not 0. Closing brackets never push the depth below zero: in "]]][[" the two
// openings still reach 2 and break a limit of 1, where a running sum would end at -1.
TEST(JsonNesting, CountsArraysAndObjectsButNothingInsideStrings) {
  const struct {
    const char* name;
    // A std::string, not a C string, so the NUL case keeps all 8 bytes and the brackets after the
    // NUL are really there to be ignored.
    std::string text;
    int maxDepth;
    bool within;
  } cases[] = {
      {"empty text", "", 0, true},
      {"a bare number", "1", 0, true},
      {"one array", "[]", 0, false},
      {"one array within one", "[]", 1, true},
      {"an array in an object", R"({"a":[1]})", 2, true},
      {"an array in an object, limit one", R"({"a":[1]})", 1, false},
      {"siblings do not add up", R"([[1],[2],{"a":[3]}])", 3, true},
      {"brackets in a string", R"(["[[[{{{"])", 1, true},
      {"brackets in a key", R"({"[[[":1})", 1, true},
      {"an escaped quote does not end the string", R"(["\"[[[["])", 1, true},
      {"an escaped backslash does end it", R"(["\\",[[1]]])", 3, true},
      {"an escaped backslash does end it, limit two", R"(["\\",[[1]]])", 2, false},
      {"stops at a NUL byte, as the parser does", std::string("[1]\0[[[[", 8), 1, true},
      {"closing first earns no credit", "]]][[", 1, false},
      {"100,000 deep", deep_json::Nested(deep_json::Shape::Mixed, 100000), kMaxJsonNesting, false},
      {"100,000 deep within as many", deep_json::Nested(deep_json::Shape::Arrays, 100000), 100000, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonNestsWithin(c.text, c.maxDepth), c.within) << c.name;
  }
}

}  // namespace
}  // namespace engine
