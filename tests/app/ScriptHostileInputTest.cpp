// A script may hold anything, and the driver's messages quote the bad word back. However
// large or strange the word, the message stays a short line a terminal shows as it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/ScriptDriver.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;

// At most this many bytes of standard error for one bad line.
constexpr std::size_t kShortMessage = 512;

// Whether every byte is printable or a line end, and the whole is UTF-8 (shortest
// forms, no surrogates), so that what a terminal shows is what is there.
bool IsCleanText(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead == '\n' || (lead >= 0x20 && lead < 0x7F)) {
      ++at;
      continue;
    }
    std::size_t length = 0;
    unsigned code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (at + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code < 0xA0)
      return false;
    at += length;
  }
  return true;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct HostileWord {
  const char* name;
  std::string word;    // never a blank, never '#'
  std::string quoted;  // how the messages quote it
};

std::vector<HostileWord> HostileWords() {
  const std::string huge(16u * 1024u * 1024u, 'A');
  return {
      {"huge", huge, "'" + std::string(64, 'A') + "…' (16777216 bytes)"},
      {"NUL bytes", std::string("a\0b\0", 4), "'a\\x00b\\x00'"},
      {"control bytes", "\x01\x1b[2J\x7f\b", "'\\x01\\x1b[2J\\x7f\\x08'"},
      {"not UTF-8", "\xff\xfe\xc3(\xed\xa0\x80", "'\\xff\\xfe\\xc3(\\xed\\xa0\\x80'"},
      {"overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
      {"C1 control",
       "\xc2\x9b"
       "31m",
       "'\\xc2\\x9b31m'"},
      {"direction override",
       "\xe2\x80\xae"
       "evil",
       "'\\xe2\\x80\\xaeevil'"},
      {"huge with a NUL at its end", huge + std::string(1, '\0'), "…' (16777217 bytes)"},
      {"long UTF-8", Repeated("é", 100000), "'" + Repeated("é", 64) + "…' (200000 bytes)"},
  };
}

// Every place a line's word is quoted back; W stands for the word.
const char* const kQuotingLines[] = {
    "W",
    "ads W",
    "seed W",
    "step W",
    "frames W",
    "wait W",
    "tap W 0",
    "down 0 W",
    "place W 0 2",
    "coin 0 W",
    "place 0 0 W",
    "bullet W",
    "key W",
    "theme W",
    "pref KEY W",
    "expect score W 1",
    "expect score < W",
    "until score == 1 W",
    "ads fill W 1",
    "ads fill Banner W",
    "ads latency W",
    "ads fail-show W",
    "ads reward W",
    "ads reward after-close W",
};

// The pattern with every W replaced by `word`.
std::string WithWord(const std::string& pattern, const std::string& word) {
  std::string line = pattern;
  for (std::size_t at = line.find('W'); at != std::string::npos; at = line.find('W', at + word.size())) {
    line.replace(at, 1, word);
  }
  return line;
}

TEST(ScriptHostileInput, ABadWordIsQuotedAsAShortEscapedExcerpt) {
  for (const HostileWord& hostile : HostileWords()) {
    for (const char* pattern : kQuotingLines) {
      SCOPED_TRACE(std::string(hostile.name) + " in '" + pattern + "'");
      const script_test::ScriptRun run = RunText(WithWord(pattern, hostile.word) + "\n");
      EXPECT_EQ(run.code, app::kScriptInvalid);
      EXPECT_EQ(run.err.rfind("line 1: ", 0), 0u) << run.err.substr(0, kShortMessage);
      EXPECT_LE(run.err.size(), kShortMessage) << run.err.substr(0, kShortMessage);
      EXPECT_TRUE(IsCleanText(run.err)) << run.err.substr(0, kShortMessage);
      EXPECT_NE(run.err.find(hostile.quoted), std::string::npos) << run.err.substr(0, kShortMessage);
    }
  }
}

// Lines that parse, whose word comes back when they run: a button, a file, a path of
// the dump, and a stored text shown by the check that reads it.
TEST(ScriptHostileInput, WordsQuotedWhileTheScriptRunsStayShortToo) {
  const struct {
    const char* script;
    int code;
    const char* said;  // with the word in place of W
  } cases[] = {
      {"click W\n", app::kScriptInvalid, "no active button on an object named W"},
      {"screenshot W\n", app::kScriptInvalid, "could not write the screenshot "},
      {"expect W == 1\n", app::kScriptCheckFailed, " does not exist"},
      {"until prefs.W == 1 0.1\n", app::kScriptCheckFailed, " does not exist"},
      {"pref-text KEY W\nexpect prefs.KEY == other\n", app::kScriptCheckFailed, "failed: prefs.KEY is \""},
  };
  app::ScriptOptions options;
  options.screenshot = [](const engine::DrawList&, int, int, const std::string&) { return false; };
  const std::vector<HostileWord> words = HostileWords();
  for (const std::size_t pick : {0u, 1u, 2u, 3u}) {  // huge, NUL, control bytes, not UTF-8
    const HostileWord& hostile = words[pick];
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(hostile.name) + " in '" + c.script + "'");
      const script_test::ScriptRun run = RunText(WithWord(c.script, hostile.word), options);
      EXPECT_EQ(run.code, c.code) << run.err.substr(0, kShortMessage);
      EXPECT_LE(run.err.size(), kShortMessage) << run.err.substr(0, kShortMessage);
      EXPECT_TRUE(IsCleanText(run.err)) << run.err.substr(0, kShortMessage);
      EXPECT_NE(run.err.find(WithWord(c.said, hostile.quoted)), std::string::npos)
          << run.err.substr(0, kShortMessage);
    }
  }
}

// Words of up to 64 characters (longer than any name or dump path of the game) and
// lines are quoted exactly as they are, whatever they hold that prints, tabs and all;
// the last case is the first one cut.
TEST(ScriptHostileInput, WordsOfUpTo64CharactersComeBackExactly) {
  const struct {
    const char* line;
    const char* said;
  } cases[] = {
      {"jump", "line 1: unknown command 'jump'\n"},
      {"click Это_кнопка", "line 1: no active button on an object named 'Это_кнопка'\n"},
      {"expect prefs.AdCtrl_KeyLastShowInterstitialTimeTicks == 5",
       "line 1: expect prefs.AdCtrl_KeyLastShowInterstitialTimeTicks == 5 failed: "
       "prefs.AdCtrl_KeyLastShowInterstitialTimeTicks does not exist\n"},
      {"key o'clock\\n",
       "line 1: the key is back, left, right, up, down, shoot, enter, pause, tab or shift-tab, not "
       "'o'clock\\n'\n"},
      {"expect\tscore  ==\t16", "line 1: expect\tscore  ==\t16 failed: score is 0\n"},
      {"ads fill 0123456789012345678901234567890123456789012345678901234567890123 1",
       "line 1: the ad type must be AppOpen, Banner, Interstitial, Rewarded or MRec, not "
       "'0123456789012345678901234567890123456789012345678901234567890123'\n"},
      {"ads fill 01234567890123456789012345678901234567890123456789012345678901234 1",
       "line 1: the ad type must be AppOpen, Banner, Interstitial, Rewarded or MRec, not "
       "'0123456789012345678901234567890123456789012345678901234567890123…' (65 bytes)\n"},
  };
  for (const auto& c : cases) {
    const script_test::ScriptRun run = RunText(std::string(c.line) + "\n");
    EXPECT_EQ(run.err, c.said) << c.line;
  }
}

}  // namespace
