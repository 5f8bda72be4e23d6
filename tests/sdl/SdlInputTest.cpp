// SDL's input events as the game's pointer and back key, on a high-density window
// (two output pixels per window unit) wider than the game, whose area has bars left
// and right.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sdl/SdlInput.hpp"

namespace {

using engine::Vec2;

// Window 500 x 800 units, output 1000 x 1600 pixels, game area 900 x 1600 from x = 50.
engine::OutputGeometry HighDensityGeometry() {
  engine::OutputGeometry geometry;
  geometry.windowWidth = 500;
  geometry.windowHeight = 800;
  geometry.outputWidth = 1000;
  geometry.outputHeight = 1600;
  geometry.area = engine::GameArea::Fit(1000, 1600);
  return geometry;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.x = x;
  event.button.y = y;
  event.button.button = button;
  event.button.which = which;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.which = which;
  return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

SDL_Event FocusLost() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return event;
}

struct Expected {
  bool down, up, held, back;
  Vec2 position;
};

TEST(SdlInputTest, MouseAndTouchAreOnePointerInGamePixels) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Expected expected;
  };
  const Vec2 none{0, 0};
  const std::vector<Case> cases = {
      {"left press, mapped through density and bars",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 225, 450)},
       {true, false, true, false, {401, 699}}},
      {"press and release in one frame",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40), MouseButton(SDL_MOUSEBUTTONUP, 30, 40)},
       {true, true, false, false, {11, 1519}}},
      {"moves keep the last position",
       {MouseMotion(10, 100), MouseMotion(20, 200), MouseMotion(225, 450)},
       {false, false, false, false, {401, 699}}},
      {"the right button does not press",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 225, 450, SDL_BUTTON_RIGHT)},
       {false, false, false, false, none}},
      {"mouse made up from a touch is skipped",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseMotion(10, 10, SDL_TOUCH_MOUSEID)},
       {false, false, false, false, none}},
      {"a finger, normalised to the window",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)},
       {true, false, true, false, {450, 800}}},
      {"a second finger does not take the pointer",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
        Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Finger(SDL_FINGERUP, 2, 0.2f, 0.2f)},
       {true, false, true, false, {450, 800}}},
      {"the first finger lifting releases",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
       {true, true, false, false, {450, 800}}},
      {"Escape is the back key", {Key(SDLK_ESCAPE)}, {false, false, false, true, none}},
      {"the device back button too", {Key(SDLK_AC_BACK)}, {false, false, false, true, none}},
      {"a held key's repeats are not presses", {Key(SDLK_ESCAPE, 1)}, {false, false, false, false, none}},
      {"other keys mean nothing", {Key(SDLK_SPACE)}, {false, false, false, false, none}},
  };
  for (const Case& c : cases) {
    engine::InputState state;
    engine::SdlInput input(state);
    input.SetGeometry(HighDensityGeometry());
    for (const SDL_Event& event : c.events) EXPECT_TRUE(input.Handle(event)) << c.name;
    input.FlushMoves();
    state.BeginFrame();
    EXPECT_EQ(state.pointerDown(), c.expected.down) << c.name;
    EXPECT_EQ(state.pointerUp(), c.expected.up) << c.name;
    EXPECT_EQ(state.pointerHeld(), c.expected.held) << c.name;
    EXPECT_EQ(state.backKeyDown(), c.expected.back) << c.name;
    EXPECT_NEAR(state.pointerPosition().x, c.expected.position.x, 0.01f) << c.name;
    EXPECT_NEAR(state.pointerPosition().y, c.expected.position.y, 0.01f) << c.name;
  }
}

// A cancel ends the press there: the holder's later lift is no release. The host's
// Cancel() stands for the system's cancel of a touch; a lost focus cancels by itself.
TEST(SdlInputTest, ACancelledPressIsNeverReleased) {
  struct Seen {
    bool down, up, held;
  };
  struct Case {
    const char* name;
    std::vector<SDL_Event> press;  // then the cancel, unless the focus is lost among them
    bool callCancel;
    std::vector<SDL_Event> after;  // the next frame
    Seen next;
  };
  const Case cases[] = {
      {"a finger, then its lift",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
       true,
       {Finger(SDL_FINGERMOTION, 1, 0.6f, 0.6f), Finger(SDL_FINGERUP, 1, 0.6f, 0.6f)},
       {false, false, false}},
      {"a finger, then a new one takes the pointer",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
       true,
       {Finger(SDL_FINGERDOWN, 2, 0.6f, 0.6f)},
       {true, false, true}},
      {"the mouse when the window loses the focus, then its button's release",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 225, 450), FocusLost()},
       false,
       {MouseButton(SDL_MOUSEBUTTONUP, 225, 450)},
       {false, false, false}},
      {"the mouse, then a new press of its button",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 225, 450)},
       true,
       {MouseButton(SDL_MOUSEBUTTONUP, 225, 450), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)},
       {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::InputState state;
    engine::SdlInput input(state);
    input.SetGeometry(HighDensityGeometry());
    for (const SDL_Event& event : c.press) {
      EXPECT_EQ(input.Handle(event), event.type != SDL_WINDOWEVENT) << "window events go on to the window";
    }
    if (c.callCancel) input.Cancel();
    input.FlushMoves();
    state.BeginFrame();
    EXPECT_TRUE(state.pointerDown());
    EXPECT_TRUE(state.pointerCancelled());
    EXPECT_FALSE(state.pointerUp());
    EXPECT_FALSE(state.pointerHeld());
    for (const SDL_Event& event : c.after) input.Handle(event);
    input.FlushMoves();
    state.BeginFrame();
    EXPECT_EQ(state.pointerDown(), c.next.down);
    EXPECT_EQ(state.pointerUp(), c.next.up);
    EXPECT_EQ(state.pointerHeld(), c.next.held);
  }
}

TEST(SdlInputTest, OtherEventsAreLeftToTheWindow) {
  engine::InputState state;
  engine::SdlInput input(state);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(input.Handle(quit));
}

}  // namespace
