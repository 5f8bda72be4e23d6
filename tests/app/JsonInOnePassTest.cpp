// The dump's reader of stored text builds the tree nlohmann's own parser builds, member
// order and names found twice included, without its search through earlier members.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/JsonInOnePass.hpp"

namespace {

using Json = nlohmann::ordered_json;

// Members m0 to m(count-1), every `again`-th name written a second time further on.
std::string WideObject(int count, int again) {
  std::string text = "{";
  // The longest piece for 5000 members is ,"m4995":[-4998] with 16 characters, well within the
  // buffer; snprintf would cut a longer one short and spoil the JSON.
  char member[40];
  for (int i = 0; i < count; ++i) {
    std::snprintf(member, sizeof member, "%s\"m%d\":%d", i == 0 ? "" : ",", i, i);
    text += member;
    // With again = 7, i = 7 writes m4 a second time, as [-7], since 7 - 7 / 2 is 4. The first
    // condition keeps out i = 0, which would name m-3. The repeated name is always an earlier one,
    // and its value changes from a number to a list.
    if (i >= again && i % again == 0) {
      std::snprintf(member, sizeof member, ",\"m%d\":[%d]", i - again / 2, -i);
      text += member;
    }
  }
  return text + "}";
}

TEST(JsonInOnePass, BuildsTheTreeOfNlohmannsParser) {
  // The NUL case gives its length, 7 + 1 + 5 = 13, because a string built from the bare literal
  // would end before the NUL.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"an empty object", "{}"},
      {"an empty list", "[]"},
      {"a number alone", "-12"},
      {"the largest unsigned", "18446744073709551615"},
      {"a float", "2.5e-3"},
      {"a text with escapes", R"("a\"b\\c\u00e9\ud83d\ude00")"},
      {"null, true and false", "[null,true,false]"},
      {"nested kinds", R"({"a":[1,{"b":{"c":[[],{}]}},"x"],"d":{"e":null},"f":-0.0})"},
      {"a name found twice keeps its place and its last value", R"({"a":1,"b":2,"a":3,"c":4,"a":{"z":5}})"},
      {"names found twice inside lists of objects", R"([{"k":1,"k":2},{"k":[3],"j":0,"k":4}])"},
      {"names that differ only in length", R"({"ab":1,"a":2,"abc":3,"a":4,"ab":5})"},
      {"five thousand members, some twice", WideObject(5000, 7)},
      {"the text ends at a NUL byte", std::string("{\"a\":1}\0{oops", 13)},
      {"not JSON: truncated", R"({"a":[1,2)"},
      {"not JSON: a trailing comma", "[1,]"},
      {"not JSON: a name without a value", R"({"a"})"},
      {"not JSON: nothing", ""},
      {"not JSON: two values", "1 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With exceptions turned off, nlohmann returns a discarded value for bad text. That result
    // decides what is expected; the "not JSON" names are only labels.
    const Json expected = Json::parse(c.text, nullptr, false);
    const std::optional<Json> tree = app::ParseJsonInOnePass(c.text);
    if (expected.is_discarded()) {
      EXPECT_FALSE(tree.has_value());
    } else {
      ASSERT_TRUE(tree.has_value());
      // An ordered_json object compares its members in sequence, so a right value in the wrong
      // place fails as well.
      EXPECT_EQ(*tree, expected) << tree->dump();
    }
  }
}

}  // namespace
