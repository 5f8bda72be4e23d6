#pragma once
// A part of the engine that the world steps once per frame, after the routines (tweens,
// UI events, audio, the ad network). Its own header so that a system's header need not
// see the whole world.

namespace engine {

class World;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(World& world) = 0;
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A screen load is about to destroy every object that does not survive it; the objects
  // are all still alive. Whatever the system holds for them must let go now.
  virtual void OnScreenUnloading(World& /*world*/) {}
};

}  // namespace engine
