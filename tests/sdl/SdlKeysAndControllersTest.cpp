// SDL's keys and controller events as the engine's actions and back key: every key and
// button the game reads, the ones it must leave alone (Alt+Enter and F11 are the
// window's), the held repeats, and the stick's dead zone. Then the same events played
// into a real battle.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/sdl/SdlInput.hpp"
#include "tests/sdl/BattleScreen.hpp"

namespace {

using engine::InputAction;

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  return event;
}

SDL_Event PadButton(Uint8 button, bool down = true) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = button;
  return event;
}

SDL_Event Stick(Uint8 axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = axis;
  event.caxis.value = value;
  return event;
}

// How many of each action, and whether the back key came: what one frame sees.
struct Seen {
  int left = 0, right = 0, up = 0, confirm = 0, pause = 0, next = 0, previous = 0;
  bool back = false;
  bool operator==(const Seen&) const = default;
};

std::string Describe(const Seen& s) {
  return "left " + std::to_string(s.left) + " right " + std::to_string(s.right) + " up " +
         std::to_string(s.up) + " confirm " + std::to_string(s.confirm) + " pause " +
         std::to_string(s.pause) + " next " + std::to_string(s.next) + " previous " +
         std::to_string(s.previous) + (s.back ? " back" : "");
}

Seen SeenIn(const engine::InputState& state) {
  Seen s;
  s.left = state.actionCount(InputAction::Left);
  s.right = state.actionCount(InputAction::Right);
  s.up = state.actionCount(InputAction::Up);
  s.confirm = state.actionCount(InputAction::Confirm);
  s.pause = state.actionCount(InputAction::Pause);
  s.next = state.actionCount(InputAction::FocusNext);
  s.previous = state.actionCount(InputAction::FocusPrevious);
  s.back = state.backKeyDown();
  return s;
}

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  Seen seen;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    engine::InputState state;
    engine::SdlInput input(state);
    for (const SDL_Event& event : c.events) EXPECT_TRUE(input.Handle(event)) << c.name;
    state.BeginFrame();
    const Seen seen = SeenIn(state);
    EXPECT_TRUE(seen == c.seen) << c.name << ": " << Describe(seen) << ", not " << Describe(c.seen);
    state.BeginFrame();
    EXPECT_TRUE(SeenIn(state) == Seen{}) << c.name << ": a frame sees an action once";
  }
}

TEST(SdlKeysAndControllersTest, EveryKeyOfTheGameAndTheOnesItLeavesAlone) {
  ExpectCases({
      {"Left", {Key(SDLK_LEFT)}, {.left = 1}},
      {"A", {Key(SDLK_a)}, {.left = 1}},
      {"Right", {Key(SDLK_RIGHT)}, {.right = 1}},
      {"D", {Key(SDLK_d)}, {.right = 1}},
      {"Up", {Key(SDLK_UP)}, {.up = 1}},
      {"Space", {Key(SDLK_SPACE)}, {.confirm = 1}},
      {"Enter", {Key(SDLK_RETURN)}, {.confirm = 1}},
      {"the keypad's Enter", {Key(SDLK_KP_ENTER)}, {.confirm = 1}},
      {"Down", {Key(SDLK_DOWN)}, {.next = 1}},
      {"Tab", {Key(SDLK_TAB)}, {.next = 1}},
      {"Shift+Tab", {Key(SDLK_TAB, KMOD_LSHIFT)}, {.previous = 1}},
      {"P", {Key(SDLK_p)}, {.pause = 1}},
      {"Escape is the back key still", {Key(SDLK_ESCAPE)}, {.back = true}},
      {"Shift+Space still shoots", {Key(SDLK_SPACE, KMOD_RSHIFT)}, {.confirm = 1}},
      {"Alt+Enter is the window's full screen", {Key(SDLK_RETURN, KMOD_LALT)}, {}},
      {"with the right Alt too", {Key(SDLK_RETURN, KMOD_RALT)}, {}},
      {"Ctrl+Tab", {Key(SDLK_TAB, KMOD_LCTRL)}, {}},
      {"the system key with Left", {Key(SDLK_LEFT, KMOD_LGUI)}, {}},
      {"F11 is the window's", {Key(SDLK_F11)}, {}},
      {"other letters", {Key(SDLK_q), Key(SDLK_w)}, {}},
      {"held Right repeats its step",
       {Key(SDLK_RIGHT), Key(SDLK_RIGHT, 0, 1), Key(SDLK_RIGHT, 0, 1)},
       {.right = 3}},
      {"held Tab too", {Key(SDLK_TAB), Key(SDLK_TAB, 0, 1)}, {.next = 2}},
      {"held Space shoots once", {Key(SDLK_SPACE), Key(SDLK_SPACE, 0, 1)}, {.confirm = 1}},
      {"held P pauses once", {Key(SDLK_p), Key(SDLK_p, 0, 1)}, {.pause = 1}},
      {"held Escape is one back", {Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 0, 1)}, {.back = true}},
  });
}

TEST(SdlKeysAndControllersTest, EveryControllerButtonAndTheStick) {
  using B = SDL_GameControllerButton;
  const auto pad = [](B button) { return PadButton(static_cast<Uint8>(button)); };
  constexpr Uint8 kX = SDL_CONTROLLER_AXIS_LEFTX, kY = SDL_CONTROLLER_AXIS_LEFTY;
  ExpectCases({
      {"D-pad left", {pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}, {.left = 1}},
      {"D-pad right", {pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}, {.right = 1}},
      // Up and down only move a dialog's focus: a slip of the thumb never shoots.
      {"D-pad up", {pad(SDL_CONTROLLER_BUTTON_DPAD_UP)}, {.previous = 1}},
      {"D-pad down", {pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}, {.next = 1}},
      {"A", {pad(SDL_CONTROLLER_BUTTON_A)}, {.confirm = 1}},
      {"B is the back key", {pad(SDL_CONTROLLER_BUTTON_B)}, {.back = true}},
      {"Start", {pad(SDL_CONTROLLER_BUTTON_START)}, {.pause = 1}},
      {"other buttons", {pad(SDL_CONTROLLER_BUTTON_X), pad(SDL_CONTROLLER_BUTTON_Y)}, {}},
      {"a release is no press", {PadButton(SDL_CONTROLLER_BUTTON_A, false)}, {}},
      {"the D-pad pushed, let go and pushed again",
       {pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false),
        pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
       {.right = 2}},
      {"the stick inside the dead zone", {Stick(kX, -12000), Stick(kX, 15000), Stick(kY, 9000)}, {}},
      {"the stick pushed left", {Stick(kX, -20000)}, {.left = 1}},
      {"the stick pushed right, one step however far",
       {Stick(kX, 17000), Stick(kX, 25000), Stick(kX, 32767)},
       {.right = 1}},
      {"the stick resting near the edge does not chatter",
       {Stick(kX, 17000), Stick(kX, 15000), Stick(kX, 17000), Stick(kX, 12000)},
       {.right = 1}},
      {"the stick back to the middle and out again",
       {Stick(kX, 20000), Stick(kX, 0), Stick(kX, 20000)},
       {.right = 2}},
      {"the stick from one side straight to the other",
       {Stick(kX, 20000), Stick(kX, -20000)},
       {.left = 1, .right = 1}},
      {"the stick up and down move the focus",
       {Stick(kY, -20000), Stick(kY, 0), Stick(kY, 20000)},
       {.next = 1, .previous = 1}},
      {"the stick and the D-pad the same way are one push",
       {pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Stick(kX, -20000)},
       {.left = 1}},
      {"the right stick means nothing", {Stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000)}, {}},
  });
}

// Held, a direction steps again after the first delay and then at each interval, and
// stops as it is let go. The time comes from the host's frames.
TEST(SdlKeysAndControllersTest, AHeldDirectionRepeatsAfterADelay) {
  struct RepeatCase {
    const char* name;
    SDL_Event push, release;
  };
  const RepeatCase cases[] = {
      {"the D-pad", PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
       PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)},
      {"the stick", Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0)},
  };
  constexpr double kFrame = 1.0 / 16;  // exact in binary: the sums land where they should
  for (const RepeatCase& c : cases) {
    engine::InputState state;
    engine::SdlInput input(state);
    input.Handle(c.push);
    std::vector<int> steps;  // frames in which a step came, counting from 0
    for (int frame = 0; frame < 20; ++frame) {
      if (frame > 0) input.Advance(kFrame);
      if (frame == 13) input.Handle(c.release);
      state.BeginFrame();
      for (int i = 0; i < state.actionCount(InputAction::Right); ++i) steps.push_back(frame);
    }
    // The push at once; 0.4 s on (frame 7, at 0.4375 s), then every 0.15 s (0.55 s in
    // frame 9, 0.7 s in frame 12); let go in frame 13, before 0.85 s: no more.
    EXPECT_EQ(steps, (std::vector<int>{0, 7, 9, 12})) << c.name;
  }
}

// A stalled frame is one step, and the pace starts again from it.
TEST(SdlKeysAndControllersTest, ALongFrameBringsOneRepeatedStep) {
  engine::InputState state;
  engine::SdlInput input(state);
  input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
  state.BeginFrame();
  ASSERT_EQ(state.actionCount(InputAction::Left), 1);
  input.Advance(3.0);
  state.BeginFrame();
  EXPECT_EQ(state.actionCount(InputAction::Left), 1);
  input.Advance(0.125);  // within the interval after the stall
  state.BeginFrame();
  EXPECT_EQ(state.actionCount(InputAction::Left), 0);
  input.Advance(0.0625);
  state.BeginFrame();
  EXPECT_EQ(state.actionCount(InputAction::Left), 1);
}

// No controller is really there: SDL reports none, and an event about a device that
// does not exist opens nothing and upsets nothing.
TEST(SdlKeysAndControllersTest, AReportedDeviceThatIsNotThereOpensNothing) {
  engine::InputState state;
  engine::SdlInput input(state);
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = 7;
  EXPECT_TRUE(input.Handle(added));
  EXPECT_EQ(input.controllers().openCount(), 0u);
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 7;
  EXPECT_TRUE(input.Handle(removed));
  EXPECT_EQ(input.controllers().openCount(), 0u);
}

// Keys from SDL, through the host's input, into the battle: Alt+Enter (the full
// screen) must not shoot where Enter does.
TEST(SdlKeysAndControllersTest, AltEnterDoesNotShootWhereEnterDoes) {
  BattleScreen screen;
  screen.HideBoostersPanel();
  engine::SdlInput input(screen.host().world().input());
  const auto press = [&](const SDL_Event& event) {
    input.Handle(event);
    screen.host().Frame();
  };
  screen.battle().GenBullet();
  press(Key(SDLK_SPACE));  // the start prompt: the game starts
  ASSERT_EQ(screen.battle().curGameState, GameSate::WaittingInput);
  press(Key(SDLK_RIGHT));
  ASSERT_EQ(screen.battle().BulletColumn(), 3);
  press(Key(SDLK_RETURN, KMOD_LALT));
  EXPECT_EQ(screen.battle().curGameState, GameSate::WaittingInput);
  press(Key(SDLK_RETURN));
  EXPECT_EQ(screen.battle().curGameState, GameSate::ProcessingInput);
}

}  // namespace
