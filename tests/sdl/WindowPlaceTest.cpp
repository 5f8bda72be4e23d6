// The window's remembered size and place are a file anyone can edit: what each kind of
// file gives on the displays connected now, and the default a new window opens at.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/WindowPlace.hpp"

namespace {

using engine::DisplaySpace;
using engine::ScreenRect;
using engine::WindowPlace;

// A 1080p display with a panel along the bottom, and a smaller one to its right.
const std::vector<DisplaySpace> kDisplays = {{{0, 0, 1920, 1040}, 96}, {{1920, 0, 1280, 1000}, 0}};
// 85% of 1040 at 9:16, centred.
const ScreenRect kDefault{711, 78, 497, 884};

// The values come in as text and go into the JSON as they stand, so a case can store what no int
// could carry: 400.5, a quoted number or 99999999999.
std::string Stored(const std::string& x, const std::string& y, const std::string& w, const std::string& h,
                   const std::string& fullscreen = "false") {
  return R"({"x": )" + x + R"(, "y": )" + y + R"(, "width": )" + w + R"(, "height": )" + h +
         R"(, "fullscreen": )" + fullscreen + "}";
}

// Size and place are judged apart. A usable size with an unreachable place keeps the size and is
// centred on the first display: 400 by 700 goes to x (1920 - 400) / 2 = 760 and y (1040 - 700) / 2
// = 170. An unusable size, or a file that cannot be read as four whole numbers, gives the default
// rectangle. At x -336, 64 units of the 400 are still on the display, which is just enough.
TEST(WindowPlaceTest, AStoredPlaceIsUsedOnlyWhereItStillFits) {
  struct Case {
    const char* what;
    // No value stands for no file at all, which is a different input from a file with empty text.
    std::optional<std::string> stored;
    WindowPlace expected;
  };
  const Case cases[] = {
      {"valid", Stored("100", "50", "400", "700"), {{100, 50, 400, 700}, false}},
      {"valid, fullscreen", Stored("100", "50", "400", "700", "true"), {{100, 50, 400, 700}, true}},
      {"on the second display", Stored("2000", "100", "600", "900"), {{2000, 100, 600, 900}, false}},
      {"mostly off the left edge, a corner left to take hold of",
       Stored("-336", "50", "400", "700"),
       {{-336, 50, 400, 700}, false}},
      {"off the left edge but for 63 units: centred",
       Stored("-337", "50", "400", "700"),
       {{760, 170, 400, 700}, false}},
      {"on a display no longer there: centred, size kept",
       Stored("5000", "5000", "400", "700", "true"),
       {{760, 170, 400, 700}, true}},
      {"huge", Stored("0", "0", "100000", "100000"), {kDefault, false}},
      {"larger than the display it is on", Stored("2000", "0", "1300", "900"), {kDefault, false}},
      {"negative size", Stored("100", "50", "-400", "700"), {kDefault, false}},
      {"below the smallest", Stored("100", "50", "100", "100"), {kDefault, false}},
      {"fractions", Stored("100", "50", "400.5", "700"), {kDefault, false}},
      {"numbers as text", Stored("100", "50", "\"400\"", "700"), {kDefault, false}},
      {"beyond an int", Stored("99999999999", "50", "400", "700"), {kDefault, false}},
      {"a far-off place at the ends of the int range",
       Stored("2147483647", "-2147483648", "400", "700"),
       {{760, 170, 400, 700}, false}},
      {"fullscreen not a yes or no",
       Stored("100", "50", "400", "700", "\"yes\""),
       {{100, 50, 400, 700}, false}},
      {"a member missing", R"({"x": 100, "y": 50, "width": 400})", {kDefault, false}},
      {"damaged", R"({"x": 100, "y": 5)", {kDefault, false}},
      {"not an object", "[100, 50, 400, 700]", {kDefault, false}},
      {"empty", "", {kDefault, false}},
      {"missing", std::nullopt, {kDefault, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowPlace chosen = engine::ChooseWindowPlace(c.stored, kDisplays);
    EXPECT_EQ(chosen.rect, c.expected.rect)
        << chosen.rect.x << "," << chosen.rect.y << " " << chosen.rect.w << "x" << chosen.rect.h;
    EXPECT_EQ(chosen.fullscreen, c.expected.fullscreen);
  }
}

TEST(WindowPlaceTest, WhatIsWrittenIsReadBack) {
  // The place has to fit kDisplays, or reading it back would move it: x runs from 2010 to 2530 on
  // the second display, which spans 1920 to 3200.
  const WindowPlace place{{2010, 40, 520, 930}, true};
  EXPECT_EQ(engine::ChooseWindowPlace(engine::WindowPlaceText(place), kDisplays), place);
}

// The height is 85% of the usable height, but no more than 11 inches where the density is known,
// and the width follows at 9:16. On the 3840 by 2100 display 85% would be 1785, so 11 * 96 = 1056
// rules and the width is 594. On the 300 wide display the width rules instead: 85% of it is 255,
// which gives a height of 453. Centring adds the display's own origin.
TEST(WindowPlaceTest, TheDefaultFitsTheDisplaysHeightAndDensity) {
  struct Case {
    const char* what;
    DisplaySpace display;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"a 1080p display", {{0, 0, 1920, 1040}, 96}, kDefault},
      {"density unknown: the height alone", {{0, 0, 1920, 1040}, 0}, kDefault},
      {"a large low-density display: no taller than 11 inches",
       {{0, 0, 3840, 2100}, 96},
       {1623, 522, 594, 1056}},
      {"a dense laptop display: the height rules", {{0, 0, 2880, 1800}, 220}, {1010, 135, 860, 1530}},
      {"a display narrower than the game's shape", {{0, 0, 300, 1000}, 0}, {22, 273, 255, 453}},
      {"a display beside the first, under a top panel", {{1920, 32, 1280, 992}, 0}, {2323, 106, 474, 843}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRect rect = engine::DefaultWindowRect(c.display);
    EXPECT_EQ(rect, c.expected) << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h;
    EXPECT_LE(rect.w, c.display.usable.w);
    EXPECT_LE(rect.h, c.display.usable.h);
  }
  // With no display to measure, a fixed 540 by 960 at the origin is used.
  EXPECT_EQ(engine::ChooseWindowPlace(std::nullopt, {}).rect, (ScreenRect{0, 0, 540, 960}));
}

}  // namespace
