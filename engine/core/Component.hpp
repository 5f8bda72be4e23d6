#pragma once
// Components give objects their behaviour. The world calls their lifecycle steps:
//
//   Awake      once, when the object is first active in the hierarchy (for objects
//              built by a screen load: during the load, for all of them before any
//              Start). An object that starts inactive is woken when first activated.
//   OnEnable   every time "object active in hierarchy and component enabled" becomes true.
//   Start      once, before the component's first Update: in the pending-Start phase of
//              the next frame (or of the current frame if enabled before that phase).
//   Update     every frame while started, enabled and active in the hierarchy.
//   OnDisable  every time that condition becomes false (including before OnDestroy).
//   OnDestroy  when the object is destroyed, if the component was ever woken.
//   OnApplicationPause(bool) / OnApplicationQuit  app going to / back from the
//              background and quitting; sent to every component of an active object.
//   OnApplicationFocus(bool)  the app's window lost (false) or regained (true) the
//              keyboard focus while staying in sight (a desktop window behind another);
//              sent like OnApplicationPause.
//
// The base versions do nothing: overrides never need to call them, and an Update must
// not (the base Update marks the component as one whose Update the frame can skip).
// Copies of a component (for Instantiate) are made through Clone(); derive through
// Cloneable<Derived> to get it. References to objects or components of the copied
// subtree are redirected in RemapReferences.

#include <cstdint>
#include <memory>

#include "engine/core/ComponentKind.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class GameObject;
class World;
class CloneMap;

class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_), kinds_(other.kinds_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }
  // The engine kinds this component is (ComponentKind.hpp).
  ComponentKinds kinds() const { return kinds_; }

  // Starts a routine owned by this component. Its first step runs inside this call.
  // Refused (with a warning) when the object is not active in the hierarchy.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void RemapReferences(const CloneMap&) {}

 protected:
  // For the constructors of the engine's kinded types.
  void AddKind(ComponentKinds kind) { kinds_ |= kind; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base version also tells the world that this type has no Update of its own, so
  // the frame stops calling it.
  virtual void Update() { updatesNothing_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;            // the last OnEnable/OnDisable delivered was OnEnable
  bool updatesNothing_ = false;  // its Update is the base one
  ComponentKinds kinds_ = component_kind::kNone;
  std::int32_t updateIndex_ = -1;
  mutable std::int32_t drawnIndex_ = -1;  // its place in the world's drawn list, when listed
};

// Gives a component type its Clone(). Use: class Spin : public Cloneable<Spin> {...};
// or, below an abstract base: class Pause : public Cloneable<Pause, MenuBase> {...};
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
