#pragma once
// Game controllers through SDL's controller API, as the engine's actions and back key:
// the D-pad or the left stick moves (left, right; up and down move a dialog's focus),
// A shoots or presses (Confirm), Start pauses, B is the back key.
//
// A push is one step; held, it repeats after a delay (HeldRepeat), paced by Advance
// from the host's frame time. The stick is pushed past a dead zone and counts as let go
// only well inside it again, so a stick resting near the edge does not chatter. The
// D-pad and the stick of every controller feed one direction: it is held while any of
// them holds it, and a second source pushing the same way adds no step.
//
// Devices are opened as SDL reports them (also those present when the subsystem
// starts) and closed when they go away or with this object.

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/core/Input.hpp"
#include "engine/sdl/HeldRepeat.hpp"

namespace engine {

class SdlControllers {
 public:
  static constexpr Sint16 kStickPushed = 16000;  // of 32767
  static constexpr Sint16 kStickReleased = 10000;

  explicit SdlControllers(InputState& input) : input_(input) {}
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // Starts SDL's controller subsystem; false (and no controllers) when it cannot.
  static bool StartSubsystem();
  // True when the event was a controller's.
  bool Handle(const SDL_Event& event);
  void Advance(double seconds);
  std::size_t openCount() const { return open_.size(); }

 private:
  enum Direction { kLeft, kRight, kUp, kDown, kDirectionCount };
  struct DirectionState {
    bool pad = false, stick = false;
    HeldRepeat repeat;
  };

  void Button(Uint8 button, bool down);
  void Axis(Uint8 axis, Sint16 value);
  void SetHeld(Direction direction, bool DirectionState::*source, bool held);
  void Step(Direction direction);
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID instance);

  InputState& input_;
  std::array<DirectionState, kDirectionCount> directions_{};
  std::vector<SDL_GameController*> open_;
};

}  // namespace engine
