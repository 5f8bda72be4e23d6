#pragma once
// Objects of a screen. Each has a name, an active flag, a parent and ordered children,
// a transform and the components it owns. Objects are made and owned by the World
// (CreateObject, Instantiate) and freed by World::Destroy at the end of the frame.
//
// Transform: local position, rotation about z (degrees, counter-clockwise) and local
// scale. World values compose through the parent chain:
//   world position = parent position + Rotate(parent rotation, parent lossy scale * local)
//   world rotation = parent rotation + local rotation
//   lossy scale    = parent lossy scale * local scale (component-wise)
//
// Active in hierarchy = active itself, every ancestor active, and not part of a template.
// Changing the active flag or the parent runs the lifecycle steps of Component.hpp for
// every object whose active-in-hierarchy changes: activation parent first (pre-order),
// deactivation children first. Such changes may be made from inside lifecycle steps;
// each object's state is re-checked when the walk reaches it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/ObjectHandle.hpp"

namespace engine {

class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  World& world() const { return world_; }
  ObjectHandle handle() const { return handle_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return inHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return isTemplate_; }
  // Destroy() was called and the object goes at the end of the frame.
  bool isBeingDestroyed() const { return pendingDestroy_; }
  // Whether the next screen load keeps this object: its top-level ancestor (or itself)
  // was passed to World::DontDestroyOnLoad.
  bool SurvivesLoad() const;

  // --- hierarchy
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const { return children_[index]; }
  // worldPositionStays: keep the world position, rotation and scale (local values are
  // recomputed); otherwise keep the local values. nullptr moves the object to the top level.
  // Parenting under itself or a descendant is refused with a log line.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;
  // Direct child with this name, or nullptr.
  GameObject* FindChild(std::string_view childName) const;
  // First object of the subtree (itself included, pre-order) with this name, or nullptr.
  GameObject* FindInSubtree(std::string_view objectName);

  // --- transform
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotationZ() const { return localRotationZ_; }
  void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;
  void SetPosition(Vec3 worldPosition);
  float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;
  // The three world values at once, for code that wants more than one: one walk up the
  // parents instead of one per value (and per level, for the position).
  struct WorldPose {
    Vec3 position;
    float rotationZ = 0;
    Vec3 scale = Vec3::One();
  };
  WorldPose worldPose() const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- components
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    constexpr ComponentKinds kind = ComponentKindOf<std::remove_cv_t<T>>::value;
    if constexpr (kind != component_kind::kNone) {
      if ((kinds_ & kind) == 0) return nullptr;
      for (const auto& c : components_) {
        if ((c->kinds() & kind) != 0) return static_cast<T*>(c.get());
      }
    } else {
      for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
      }
    }
    return nullptr;
  }
  // Every component of type T in the subtree, pre-order, this object first.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeSelf_) return;
    constexpr ComponentKinds kind = ComponentKindOf<std::remove_cv_t<T>>::value;
    for (const auto& c : components_) {
      if constexpr (kind != component_kind::kNone) {
        if ((c->kinds() & kind) != 0) out.push_back(static_cast<T*>(c.get()));
      } else if (auto* typed = dynamic_cast<T*>(c.get())) {
        out.push_back(typed);
      }
    }
    for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  std::size_t componentCount() const { return components_.size(); }
  // The union of the kinds of its components (ComponentKind.hpp).
  ComponentKinds componentKinds() const { return kinds_; }
  Component& GetComponentAt(std::size_t index) const { return *components_[index]; }

 private:
  friend class World;
  GameObject(World& world, std::string_view name);
  void Attach(std::unique_ptr<Component> component);
  void DetachFromParent();

  World& world_;
  std::string name_;
  ObjectHandle handle_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  ComponentKinds kinds_ = component_kind::kNone;
  Vec3 localPosition_;
  float localRotationZ_ = 0;
  Vec3 localScale_ = Vec3::One();
  bool activeSelf_ = true;
  bool inHierarchy_ = false;
  bool isTemplate_ = false;
  bool pendingDestroy_ = false;
  bool survivesLoad_ = false;
};

}  // namespace engine
