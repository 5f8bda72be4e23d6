/*
 * Turns SDL's controller events into queued input actions. Handle sorts the events: device events
 * keep the list of open controllers, while D-pad and left stick events end in SetHeld, which
 * queues a step when a direction goes from free to held. Advance adds the repeated steps, so it
 * has to run with the frame's time even when no event came.
 */
#include "engine/sdl/SdlControllers.hpp"

#include <algorithm>

namespace engine {

namespace {

// Indexed by Direction, so the order must stay left, right, up, down.
constexpr std::array<InputAction, 4> kDirectionActions{InputAction::Left, InputAction::Right,
                                                       InputAction::FocusPrevious, InputAction::FocusNext};

}  // namespace

// Each entry stands for one reference kept by Added, so one close apiece balances them.
SdlControllers::~SdlControllers() {
  for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
}

bool SdlControllers::StartSubsystem() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

bool SdlControllers::Handle(const SDL_Event& event) {
  switch (event.type) {
    // The same field means two things: a device index when added, an instance id when removed.
    case SDL_CONTROLLERDEVICEADDED: Added(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Removed(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: Axis(event.caxis.axis, event.caxis.value); return true;
    default: return false;
  }
}

void SdlControllers::Button(Uint8 button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: SetHeld(kLeft, &DirectionState::pad, down); return;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: SetHeld(kRight, &DirectionState::pad, down); return;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: SetHeld(kUp, &DirectionState::pad, down); return;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: SetHeld(kDown, &DirectionState::pad, down); return;
    default: break;
  }
  // Releases matter to the D-pad alone; the buttons below act once, on the press.
  if (!down) return;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: input_.QueueAction(InputAction::Confirm); break;
    case SDL_CONTROLLER_BUTTON_B: input_.QueueBackKey(); break;
    case SDL_CONTROLLER_BUTTON_START: input_.QueueAction(InputAction::Pause); break;
    default: break;
  }
}

// Each axis holds one of its two directions at most; the other is let go first.
void SdlControllers::Axis(Uint8 axis, Sint16 value) {
  Direction negative = kLeft, positive = kRight;
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    negative = kUp;  // SDL's y grows downwards
    positive = kDown;
  } else if (axis != SDL_CONTROLLER_AXIS_LEFTX) {
    return;
  }
  const int v = value;
  // The limit depends on whether the stick already holds this direction. From rest, 12000 is no
  // push; after 17000 has pushed it, 12000 still holds, and 10000 or less lets go.
  const auto stickHeld = [&](Direction direction, bool pastZone) {
    const bool wasHeld = directions_[direction].stick;
    const int limit = wasHeld ? kStickReleased : kStickPushed;
    return pastZone && (direction == negative ? -v : v) > limit;
  };
  SetHeld(negative, &DirectionState::stick, stickHeld(negative, v < 0));
  SetHeld(positive, &DirectionState::stick, stickHeld(positive, v > 0));
}

// Sets one source, then compares the two sources together before and after. With the D-pad held,
// pushing the stick the same way changes nothing, and letting the D-pad go then keeps the repeat
// running on the stick.
void SdlControllers::SetHeld(Direction direction, bool DirectionState::*source, bool held) {
  DirectionState& state = directions_[direction];
  const bool before = state.pad || state.stick;
  state.*source = held;
  const bool after = state.pad || state.stick;
  if (after && !before) {
    state.repeat.Push();
    Step(direction);
  } else if (!after && before) {
    state.repeat.Release();
  }
}

void SdlControllers::Step(Direction direction) { input_.QueueAction(kDirectionActions[direction]); }

void SdlControllers::Advance(double seconds) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    // A direction that is not held answers false. One held from time 0 steps again at about 0.4,
    // 0.55 and 0.7 seconds.
    if (directions_[direction].repeat.Advance(seconds)) Step(static_cast<Direction>(direction));
  }
}

void SdlControllers::Added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  // SDL reports the ones present at start again when the subsystem starts.
  if (std::find(open_.begin(), open_.end(), controller) != open_.end()) {
    SDL_GameControllerClose(controller);  // the open above took one more reference
    return;
  }
  open_.push_back(controller);
}

void SdlControllers::Removed(SDL_JoystickID instance) {
  SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance);
  const auto found = std::find(open_.begin(), open_.end(), controller);
  // A device that was never opened here ends at this check and leaves the held directions alone.
  if (controller == nullptr || found == open_.end()) return;
  SDL_GameControllerClose(controller);
  open_.erase(found);
  // A stick or D-pad held on the controller that went away is let go.
  for (DirectionState& state : directions_) {
    // The flags do not record which controller set them, so every direction is cleared. The fresh
    // repeat is not held, so Advance queues nothing until the next push.
    state = DirectionState{};
  }
}

}  // namespace engine
