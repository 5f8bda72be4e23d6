// The file layout: what is accepted, what is skipped, and that texts survive.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store/PreferenceFormat.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/DeepJson.hpp"

namespace engine {
namespace {

// The values are spliced in unchecked, so a case can pass broken JSON, or close the object early
// and add a second "values" member, as LaterValuesNotAnObject does.
std::string Document(const std::string& values) {
  return R"({"format":"twofold-prefs","version":1,"values":)" + values + "}";
}

struct RejectedCase {
  const char* name;
  std::string text;
  friend void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }
};

class StoreFormatRejects : public ::testing::TestWithParam<RejectedCase> {};

// An empty result refuses the whole file, unlike a bad entry, which is only skipped and counted.
TEST_P(StoreFormatRejects, TextThatIsNotAPreferencesFile) {
  EXPECT_FALSE(DecodePreferences(GetParam().text).has_value());
}

// What a write cut short would leave behind.
std::string WithoutLast(const std::string& text, std::size_t count) {
  // The count must not exceed the text's size, or the unsigned subtraction wraps and the whole
  // text comes back uncut.
  return text.substr(0, text.size() - count);
}

// The three torn cases break at different places: 20 characters off leaves the values at {"coi,
// inside a key; 5 off ends inside the text at "Ada Lovela"; 1 off loses just the outermost brace.
// A version of 1.0 is refused although it equals 1, so the number's written form matters. In
// InvalidUtf8, C3 opens a two-byte sequence that 28 cannot continue.
INSTANTIATE_TEST_SUITE_P(
    BadContents, StoreFormatRejects,
    ::testing::Values(
        RejectedCase{"Empty", ""}, RejectedCase{"Whitespace", " \n\t"}, RejectedCase{"NotJson", "coins=5"},
        RejectedCase{"Null", "null"}, RejectedCase{"Array", "[1,2]"}, RejectedCase{"Number", "42"},
        RejectedCase{"EmptyObject", "{}"},
        RejectedCase{"TornDocument", WithoutLast(Document(R"({"coins":5,"name":"Ada"})"), 20)},
        RejectedCase{"TornInsideText", WithoutLast(Document(R"({"name":"Ada Lovelace"})"), 5)},
        RejectedCase{"TornLastBrace", WithoutLast(Document(R"({"coins":5})"), 1)},
        RejectedCase{"TrailingGarbage", Document("{}") + "}"},
        RejectedCase{"WrongFormatName", R"({"format":"other-game","version":1,"values":{}})"},
        RejectedCase{"MissingFormat", R"({"version":1,"values":{}})"},
        RejectedCase{"FutureVersion", R"({"format":"twofold-prefs","version":2,"values":{}})"},
        RejectedCase{"VersionAsText", R"({"format":"twofold-prefs","version":"1","values":{}})"},
        RejectedCase{"VersionAsFloat", R"({"format":"twofold-prefs","version":1.0,"values":{}})"},
        RejectedCase{"ValuesAsArray", Document("[1]")},
        RejectedCase{"MissingValues", R"({"format":"twofold-prefs","version":1})"},
        RejectedCase{"InvalidUtf8", Document("{\"name\":\"\xC3\x28\"}")},
        RejectedCase{"NulBytes", std::string("{\"format\0\0\0", 12)},
        RejectedCase{"DeepNesting", std::string(100000, '[') + std::string(100000, ']')},
        RejectedCase{"HugeNumber", Document(R"({"coins":1e999999})")},
        RejectedCase{"FormatAsObject", R"({"format":{"name":"twofold-prefs"},"version":1,"values":{}})"},
        RejectedCase{"FormatAsList", R"({"format":["twofold-prefs"],"version":1,"values":{}})"},
        RejectedCase{"VersionAsList", R"({"format":"twofold-prefs","version":[1],"values":{}})"},
        RejectedCase{"LaterValuesNotAnObject", Document(R"({"coins":5},"values":[1])")}),
    store_test::CaseName());

struct EntryCase {
  const char* name;
  std::string json;  // one entry's value as it stands in the file
  bool kept;
  PreferenceValue value;  // what it loads as, when kept
  friend void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }
};

class StoreFormatEntries : public ::testing::TestWithParam<EntryCase> {};

// The tested entry stands before "other", so finding "other" afterwards shows that reading went on
// past an odd value.
TEST_P(StoreFormatEntries, KeepsIntsAndTextsAndSkipsTheRest) {
  const EntryCase& entry = GetParam();
  const auto decoded = DecodePreferences(Document(R"({"entry":)" + entry.json + R"(,"other":1})"));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->values.at("other"), PreferenceValue(1));  // one odd entry costs nothing else
  EXPECT_EQ(decoded->skippedEntries, entry.kept ? 0u : 1u);
  if (entry.kept) {
    // Asserted first, because at() on a missing key would throw instead of giving a readable
    // failure.
    ASSERT_EQ(decoded->values.count("entry"), 1u);
    EXPECT_EQ(decoded->values.at("entry"), entry.value);
  } else {
    EXPECT_EQ(decoded->values.count("entry"), 0u);
  }
}

// Both ends of the 32-bit range are kept and one step beyond either is skipped, not clamped or
// wrapped: 18446744073709551615 cut to 32 bits would come out as -1. Numbers written with a point
// or an exponent are skipped even when whole, like 5.0 and 1e3. The minimum is spelled -2147483647
// - 1 because 2147483648 does not fit an int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoreFormatEntries,
    ::testing::Values(EntryCase{"Zero", "0", true, PreferenceValue(0)},
                      EntryCase{"Int32Max", "2147483647", true, PreferenceValue(2147483647)},
                      EntryCase{"Int32Min", "-2147483648", true, PreferenceValue(-2147483647 - 1)},
                      EntryCase{"Text", R"("5")", true, PreferenceValue(std::string("5"))},
                      EntryCase{"EmptyText", R"("")", true, PreferenceValue(std::string())},
                      EntryCase{"AboveInt32", "2147483648", false, {}},
                      EntryCase{"BelowInt32", "-2147483649", false, {}},
                      EntryCase{"AboveInt64", "18446744073709551615", false, {}},
                      EntryCase{"WholeFloat", "5.0", false, {}}, EntryCase{"Exponent", "1e3", false, {}},
                      EntryCase{"Fraction", "0.5", false, {}}, EntryCase{"Bool", "true", false, {}},
                      EntryCase{"Null", "null", false, {}}, EntryCase{"Array", "[1]", false, {}},
                      EntryCase{"Object", R"({"a":1})", false, {}}),
    store_test::CaseName());

// Files written by earlier versions of the game must stay byte for byte what this one
// writes for the same values.
TEST(StoreFormat, WritesTheLayoutItHasAlwaysWritten) {
  // "Name" is added last but written first: members come out sorted by name, at the top level too.
  // Tabs, the final newline and the one-line empty object are all part of the expected bytes.
  PreferenceMap values;
  values["Setting_KeyCoin"] = std::int32_t{50};
  values["Name"] = std::string("Ada");
  EXPECT_EQ(EncodePreferences(values),
            "{\n\t\"format\": \"twofold-prefs\",\n\t\"values\": {\n\t\t\"Name\": \"Ada\",\n\t\t"
            "\"Setting_KeyCoin\": 50\n\t},\n\t\"version\": 1\n}\n");
  EXPECT_EQ(EncodePreferences({}),
            "{\n\t\"format\": \"twofold-prefs\",\n\t\"values\": {},\n\t\"version\": 1\n}\n");
}

// As in a JSON tree, the last of several entries (or "values") of one name counts.
TEST(StoreFormat, ALaterEntryOfTheSameNameReplacesAnEarlierOne) {
  // The skipped count follows the final state of each name, not each value met. With "a":1.5 then
  // "a":2 the count returns to 0; with "a":2 then "a":[2] the good value is dropped and the count
  // is 1. A second "values" discards the first entirely, including the skip that "b":true had
  // earned.
  const struct {
    const char* name;
    std::string text;
    PreferenceMap values;
    std::size_t skipped;
  } cases[] = {
      {"kept after kept", Document(R"({"a":1,"a":"two"})"), {{"a", std::string("two")}}, 0},
      {"kept after skipped", Document(R"({"a":1.5,"b":1,"a":2})"), {{"a", 2}, {"b", 1}}, 0},
      {"skipped after kept", Document(R"({"a":2,"b":1,"a":[2]})"), {{"b", 1}}, 1},
      {"a later values",
       R"({"format":"twofold-prefs","values":{"a":1,"b":true},"version":1,"values":{"c":3}})",
       {{"c", 3}},
       0},
      {"members of no interest",
       R"({"x":{"a":1},"format":"twofold-prefs","y":[{"b":2}],"version":1,)"
       R"("values":{"c":3},"z":"w"})",
       {{"c", 3}},
       0},
  };
  for (const auto& c : cases) {
    const auto decoded = DecodePreferences(c.text);
    ASSERT_TRUE(decoded.has_value()) << c.name;
    EXPECT_EQ(decoded->values, c.values) << c.name;
    EXPECT_EQ(decoded->skippedEntries, c.skipped) << c.name;
  }
}

// Every entry read in one pass: a store of any size loads as quickly as its text is
// read, however many members the file holds (values, or anything else at its top).
TEST(StoreFormat, AHundredThousandEntriesReadBackWhole) {
  PreferenceMap values;
  std::string junk;
  for (int i = 0; i < 100000; ++i) {
    // Even numbers are stored as ints and odd ones as texts, so both kinds are read back in bulk.
    values["key" + std::to_string(i)] = i % 2 == 0 ? PreferenceValue(i) : PreferenceValue(std::to_string(i));
    // Each piece starts with a comma, so the junk can follow the closed values object directly, as
    // extra top-level members.
    junk += ",\"junk" + std::to_string(i) + "\":" + std::to_string(i);
  }
  const std::string text = EncodePreferences(values);
  const auto decoded = DecodePreferences(text);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->values, values);
  const auto withJunk =
      DecodePreferences(R"({"format":"twofold-prefs","version":1,"values":{"a":1})" + junk + "}");
  ASSERT_TRUE(withJunk.has_value());
  // The junk members are integers that would be valid entries inside "values"; at the top level
  // they must neither load nor count.
  EXPECT_EQ(withJunk->values, (PreferenceMap{{"a", 1}}));
}

// The true, the 1.5 and the null are skipped, which leaves "c" alone.
TEST(StoreFormat, SkippedEntriesAreCountedTogether) {
  const auto decoded = DecodePreferences(Document(R"({"a":true,"b":1.5,"c":"ok","d":null})"));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->skippedEntries, 3u);
  EXPECT_EQ(decoded->values.size(), 1u);
}

// A file nested deeper than the limit anywhere is refused as a whole, before a tree
// that deep is ever built; up to the limit an odd entry is skipped as any other.
TEST(StoreFormat, NestingBeyondTheLimitMakesTheFileUnreadable) {
  // The 2 matches the levels already open around the deep part: the root object and the values
  // object.
  for (const deep_json::Case& c : deep_json::CasesInside(2)) {
    const auto decoded =
        DecodePreferences(Document(R"({"coins":5,"deep":)" + deep_json::Nested(c.shape, c.levels) + "}"));
    ASSERT_EQ(decoded.has_value(), c.withinLimit) << c.name;
    // A refused file has no values to look at, and the assertion above has already confirmed that
    // refusal was expected.
    if (!decoded.has_value()) continue;
    EXPECT_EQ(decoded->values.at("coins"), PreferenceValue(5)) << c.name;
    // However many levels it has, the deep value is one entry and counts once.
    EXPECT_EQ(decoded->skippedEntries, 1u) << c.name;
  }
}

// Brackets and an escaped quote after the deep part, all inside the text.
constexpr const char* kDeepTextTail = R"(,"y":""}[\"})";

// The saved game is a text in this file: however deep it nests, its brackets and
// escaped quotes are part of a string and the file reads back whole.

TEST(StoreFormat, ATextHoldingDeeplyNestedJsonIsJustAText) {
  // Encoding escapes the quotes inside the text, so the reader meets one long string and the file
  // itself nests just two objects deep.
  PreferenceMap values;
  values["Setting_KeySavedGameData"] =
      R"({"x":)" + deep_json::Nested(deep_json::Shape::Mixed, 100000) + kDeepTextTail;
  values["Setting_KeyCoin"] = std::int32_t{50};
  const auto decoded = DecodePreferences(EncodePreferences(values));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->values, values);
}

// The unicode text holds characters of two, three and four UTF-8 bytes. The "nul" text is built
// with its length, 3, since a plain literal would end at the NUL and lose the "b". JSON allows
// control characters below 0x20 only in escaped form, so those bytes must be escaped and restored.
// An empty key is as valid as any other.
TEST(StoreFormat, TrickyTextsAndKeysSurviveARoundTrip) {
  PreferenceMap values;
  values["quotes"] = std::string(R"(say "hi" \ back\slash)");
  values["lines"] = std::string("one\ntwo\r\nthree\t");
  values["unicode"] = std::string("\xC3\xA9t\xC3\xA9 \xE6\x95\xB0\xE5\xAD\x97 \xF0\x9F\x8E\xB2");
  values["nul"] = std::string("a\0b", 3);
  values["controls"] = std::string("\x01\x1F\x7F");
  values["json"] = std::string(R"({"board":[[2,4],[8,16]],"score":128})");
  values[""] = std::int32_t{7};
  values["key \"with\" quotes\n"] = std::int32_t{-7};
  values["big"] = std::string(200000, 'z');

  const auto decoded = DecodePreferences(EncodePreferences(values));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->values, values);
  EXPECT_EQ(decoded->skippedEntries, 0u);
}

// Read back with the JSON library rather than DecodePreferences, so a mistake shared by the
// encoder and decoder would still show. The number 50 and the text "50" must stay different types
// in the file.
TEST(StoreFormat, WritesIntsAsJsonIntegersAndTextsAsJsonStrings) {
  PreferenceMap values;
  values["Setting_KeyCoin"] = std::int32_t{50};
  values["Setting_KeyName"] = std::string("50");
  const nlohmann::ordered_json root = nlohmann::ordered_json::parse(EncodePreferences(values));

  EXPECT_EQ(root.at("format"), "twofold-prefs");
  EXPECT_EQ(root.at("version"), 1);
  EXPECT_TRUE(root.at("values").at("Setting_KeyCoin").is_number_integer());
  EXPECT_EQ(root.at("values").at("Setting_KeyCoin"), 50);
  EXPECT_TRUE(root.at("values").at("Setting_KeyName").is_string());
  EXPECT_EQ(root.at("values").size(), 2u);
}

// The byte FF never occurs in UTF-8, so it becomes the replacement character U+FFFD, bytes EF BF
// BD. This is the one round trip here that changes a value; the entry beside it is unaffected.
TEST(StoreFormat, TextThatIsNotUtf8IsWrittenWithReplacementsInsteadOfFailing) {
  PreferenceMap values;
  values["broken"] = std::string("ok\xFF");
  values["fine"] = std::int32_t{1};

  const auto decoded = DecodePreferences(EncodePreferences(values));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->values.at("broken"), PreferenceValue(std::string("ok\xEF\xBF\xBD")));
  EXPECT_EQ(decoded->values.at("fine"), PreferenceValue(1));
}

}  // namespace
}  // namespace engine
