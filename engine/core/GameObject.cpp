/*
 * Stores the object tree and converts between local and world transforms. Only local values are
 * kept, so a world getter works its way up through the parents and a world setter converts its
 * argument into the parent's space. A top-level object has a null parent_ and is listed in the
 * world's roots_ instead of a children_ vector. Changes to the active flag, the parent or the
 * components end with a call to the World, which does the follow-up work.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {

// A zero scale has no inverse, so the result is 0 rather than an infinity or NaN that would end up
// in a stored local value.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

// A point of the space of an object whose world pose is `pose`, in world space.
Vec3 PlaceInWorld(const GameObject::WorldPose& pose, Vec3 local) {
  // Scale comes before rotation, and z is never turned. With position (10, 0), rotation 90 and
  // scale 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  const Vec3 scaled = Scale(pose.scale, local);
  const Vec2 turned = pose.rotationZ == 0 ? scaled.xy() : Rotate(scaled.xy(), pose.rotationZ);
  return {pose.position.x + turned.x, pose.position.y + turned.y, pose.position.z + scaled.z};
}

}  // namespace

GameObject::GameObject(World& world, std::string_view name) : world_(world), name_(name) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.RefreshHierarchy(*this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

bool GameObject::SurvivesLoad() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  // Only the root's flag counts, so survivesLoad_ set on a child has no effect while it has a
  // parent.
  return root->survivesLoad_ && !root->isTemplate_;
}

// Leaves the object in neither list, so the caller must add it to one right after.
void GameObject::DetachFromParent() {
  std::vector<GameObject*>& siblings = parent_ != nullptr ? parent_->children_ : world_.roots_;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it != siblings.end()) siblings.erase(it);
  parent_ = nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf is false for the object itself, hence the separate test. A cycle would make every
  // walk up the parents endless.
  if (newParent == this || (newParent != nullptr && newParent->IsChildOf(*this))) {
    Log::Error("Cannot parent '" + name_ + "' under itself or one of its descendants");
    return;
  }
  // Read before detaching, because these values are computed through the old parent_.
  const Vec3 worldPosition = position();
  const float worldRotation = rotationZ();
  const Vec3 worldScale = lossyScale();
  // Its drawn components move in tree order; those it starts or stops drawing tell the
  // world themselves.
  world_.ForgetDrawnOrderIfMoving(*this);
  DetachFromParent();
  parent_ = newParent;
  (newParent != nullptr ? newParent->children_ : world_.roots_).push_back(this);
  if (worldPositionStays) {
    if (newParent == nullptr) {
      localPosition_ = worldPosition;
      localRotationZ_ = worldRotation;
      localScale_ = worldScale;
    } else {
      // Stores whatever reproduces the saved world values under the new parent: world rotation 90
      // below a parent at 30 gives 60, and world scale 3 below scale 2 gives 1.5.
      localPosition_ = newParent->InverseTransformPoint(worldPosition);
      localRotationZ_ = worldRotation - newParent->rotationZ();
      const Vec3 parentScale = newParent->lossyScale();
      localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                     SafeDivide(worldScale.z, parentScale.z)};
    }
  }
  // Comes last because the lifecycle steps it may run can read the transform or change the tree
  // again.
  world_.RefreshHierarchy(*this);
}

void GameObject::SetAsLastSibling() {
  std::vector<GameObject*>& siblings = parent_ != nullptr ? parent_->children_ : world_.roots_;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end() || it + 1 == siblings.end()) return;
  // Moves this object to the end and keeps the order of the others: B in A B C D gives A C D B.
  std::rotate(it, it + 1, siblings.end());
  world_.ForgetDrawnOrderIfMoving(*this);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_) {
    if (child->name_ == childName) return child;
  }
  return nullptr;
}

GameObject* GameObject::FindInSubtree(std::string_view objectName) {
  if (name_ == objectName) return this;
  for (GameObject* child : children_) {
    if (GameObject* found = child->FindInSubtree(objectName)) return found;
  }
  return nullptr;
}

Vec3 GameObject::position() const {
  return parent_ != nullptr ? PlaceInWorld(parent_->worldPose(), localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec3 worldPosition) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

float GameObject::rotationZ() const {
  return parent_ != nullptr ? parent_->rotationZ() + localRotationZ_ : localRotationZ_;
}

void GameObject::SetRotationZ(float worldDegrees) {
  localRotationZ_ = parent_ != nullptr ? worldDegrees - parent_->rotationZ() : worldDegrees;
}

Vec3 GameObject::lossyScale() const {
  return parent_ != nullptr ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

GameObject::WorldPose GameObject::worldPose() const {
  if (parent_ == nullptr) return {localPosition_, localRotationZ_, localScale_};
  const WorldPose above = parent_->worldPose();
  return {PlaceInWorld(above, localPosition_), above.rotationZ + localRotationZ_,
          Scale(above.scale, localScale_)};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const WorldPose pose = worldPose();
  // Undoes PlaceInWorld in reverse order: position, rotation, then scale. An axis with zero scale
  // yields 0.
  const Vec3 offset = world - pose.position;
  const Vec2 unturned = pose.rotationZ == 0 ? offset.xy() : Rotate(offset.xy(), -pose.rotationZ);
  const Vec3 scale = pose.scale;
  return {SafeDivide(unturned.x, scale.x), SafeDivide(unturned.y, scale.y), SafeDivide(offset.z, scale.z)};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Taken before the move, which leaves the pointer empty.
  Component& ref = *component;
  ref.owner_ = this;
  components_.push_back(std::move(component));
  world_.OnComponentAttached(*this, ref);
}

}  // namespace engine
