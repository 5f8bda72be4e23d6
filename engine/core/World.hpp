#pragma once
// The world runs one game: its objects, time, input, routines, screens and random
// sources (the game's, and the one particle effects draw their own seeds from, so that
// effects never change the game's sequence). One world is "current" at a time (the last one made, or
// MakeCurrent()); the static facades (Time, Input, Random, Screen) and the game's singletons read it.
//
// One frame (RunFrame), in this order:
//   1. time advances by the host's step (Time.hpp); input is sampled (Input.hpp)
//   2. pending Starts run (also those of components enabled by another Start)
//   3. Update of every started, enabled, active component, in order of creation;
//      components added during this walk are not updated before their Start
//   4. routines resume (Routine.hpp)
//   5. frame systems step, in registration order (the tween library is one)
//   6. end of frame: delayed destructions that are due, then every object passed to
//      Destroy (OnDisable, OnDestroy, children first), then a requested screen change
//      (frame systems hear OnScreenUnloading first, while the leaving objects live)
// The host draws after RunFrame returns.
//
// Destroy never frees during a frame: the object stays usable (isBeingDestroyed())
// until the end of the frame. Handles (ObjectHandle) resolve to nullptr once freed.
//
// Tree order: top-level objects in order, each object before its children, an object's
// components in the order they were added; inactive subtrees, templates and disabled
// components are left out. The world keeps its live components of the drawn kinds
// (ComponentKind.hpp) in that order for the draw list, so a frame finds its sprites and
// canvases without walking the tree. One that stops being live (disabled, deactivated,
// destroyed) leaves the kept list where it stands, which keeps the order. One that
// starts being live, or an active object with drawn components that moves or is
// reordered, changes the order: the list is then walked for again at its next read.
// It never holds a component that has stopped being live.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// The world holds its objects through pointers only, so it names them without their
// header: a change to GameObject.hpp rebuilds what uses objects, not all that sees a world.
class Component;
class GameObject;

// Screen size in pixels and density, as the host reports it.
struct ScreenInfo {
  int width = 1080;
  int height = 1920;
  float dpi = 0;  // 0: unknown
};

struct Screen {
  static float dpi();
};

// Maps the objects and components of a template subtree to their copies.
class CloneMap {
 public:
  void Add(const GameObject& from, GameObject& to) { objects_[&from] = &to; }
  void Add(const Component& from, Component& to) { components_[&from] = &to; }
  void Remap(GameObject*& object) const;
  template <class T>
  void Remap(T*& component) const {
    if (component == nullptr) return;
    const auto it = components_.find(static_cast<const Component*>(component));
    if (it != components_.end()) component = static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();
  void MakeCurrent();

  // --- objects
  // A new object, active, at the top level or under `parent` (local values zero).
  GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
  // A template: an object (and subtree) that never becomes active in the world itself,
  // only through its copies. Lives and dies with the screen that made it.
  GameObject& CreateTemplate(std::string_view name);
  // Copies the subtree with its components. With a parent the copy keeps the original's
  // local values under it; without one the copy is at the top level with the original's
  // world position. The copy runs Awake/OnEnable at once when it ends up active.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  void Destroy(GameObject& object);
  // Destroys after `seconds` of scaled game time.
  void Destroy(GameObject& object, float seconds);
  // Keeps a top-level object (and its subtree) through screen loads.
  void DontDestroyOnLoad(GameObject& object);
  GameObject* Resolve(ObjectHandle handle) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  // First object with this name, pre-order over the top-level objects (inactive included).
  GameObject* FindObject(std::string_view name) const;
  std::size_t objectCount() const { return liveObjects_; }

  // --- what is drawn (see "Tree order" above)
  // The live sprites, particle effects and screen overlays, in tree order. Valid until
  // the next change of the hierarchy.
  const std::vector<Component*>& DrawnInTreeOrder() const;
  // Counts the walks of the tree for it.
  std::uint64_t drawnWalks() const { return drawnWalks_; }

  // --- frame
  void RunFrame(float unscaledStep);
  void AddFrameSystem(FrameSystem& system);
  void RemoveFrameSystem(FrameSystem& system);

  // --- app lifecycle, sent by the host; components first, then frame systems (the
  // focus to components only: no engine system cares)
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  InputState& input() { return input_; }
  RandomSource& random() { return random_; }
  RandomSource& effectSeeds() { return effectSeeds_; }
  ScreenInfo& screen() { return screen_; }
  const ScreenInfo& screen() const { return screen_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  struct DelayedDestroy {
    ObjectHandle object;
    double dueTime;
  };

  GameObject& NewObject(std::string_view name, GameObject* parent);
  GameObject& CloneSubtree(const GameObject& original, GameObject* parent, CloneMap& map,
                           std::vector<Component*>& clones);
  void OnComponentAttached(GameObject& object, Component& component);
  void RefreshHierarchy(GameObject& object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void SyncComponent(Component& component);
  void RefreshUpdateRun(const Component& component);
  void RunPendingStarts();
  void RunUpdates();
  void EndOfFrame();
  void ProcessDestroyQueue();
  void DestroyNow(GameObject& object);
  void SendOnDestroy(GameObject& object);
  void FreeSubtree(GameObject& object);
  void ForgetComponent(Component& component);
  void CompactUpdateList();
  void UnloadScreenObjects();
  void SyncAll();
  void SyncSubtree(GameObject& object);
  template <class Fn>
  void ForEachLiveComponent(GameObject& object, Fn& fn);
  void ForgetDrawnOrder() {
    drawnValid_ = false;
    drawn_.clear();
  }
  // The component stops being live: its place in the kept list is emptied.
  void DropDrawn(const Component& component);
  void ForgetDrawnOrderIfMoving(const GameObject& object);
  void CollectDrawn(const GameObject& object) const;

  TimeState time_;
  InputState input_;
  RandomSource random_;
  RandomSource effectSeeds_;
  ScreenInfo screen_;
  RoutineScheduler routines_;
  SceneManager scenes_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t liveObjects_ = 0;
  std::vector<GameObject*> roots_;
  std::vector<Component*> updateList_;  // every component, in the order they were attached
  // Beside each entry: 1 while it is to be updated (started, live, an Update of its own).
  std::vector<std::uint8_t> updateRuns_;
  std::size_t updateListHoles_ = 0;
  std::vector<Component*> startQueue_;
  std::vector<Component*> startBatch_;
  std::vector<ObjectHandle> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<FrameSystem*> systems_;
  int lifecycleSuspended_ = 0;  // > 0 while a screen is being built
  mutable std::vector<Component*> drawn_;
  mutable bool drawnValid_ = false;
  mutable bool drawnHasHoles_ = false;
  mutable std::uint64_t drawnWalks_ = 0;
};

}  // namespace engine
