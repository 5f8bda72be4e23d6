#pragma once
// Moves a focus over the buttons of the dialog shown on top (FocusGroup) and presses
// the focused one, from the engine's actions (InputAction.hpp): Right, FocusNext (Tab,
// Down) forward, Left, Up, FocusPrevious (Shift+Tab) back, in reading order (top row
// first, left to right within a row), wrapping at the ends; Confirm presses it as a
// click does (its onClick listeners, so the same sounds and delays). Only buttons
// active and interactable in the hierarchy are reached.
//
// The focus shows only to a player who uses the keys: the first move focuses the first
// button (a step back, the last one), Confirm with nothing focused focuses the first
// button too, and a pointer press hides it again. A dialog shown opens with nothing
// focused, whatever was used before. The ring is one object the screen makes (SetRing),
// kept directly under a canvas that draws over the dialogs: each frame it is laid over
// the focused button's rectangle, grown by a margin, or hidden when nothing is focused.
//
// One per game, like the EventSystem: make it after the world and destroy it before;
// current() is the most recently made one that still exists. It steps after the frame's
// Updates, so a game Update that asks takesActions() sees the dialogs as they stand.

#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/ObjectHandle.hpp"

namespace engine {

class Button;
class GameObject;

class FocusNavigator : public FrameSystem {
 public:
  explicit FocusNavigator(World& world);
  ~FocusNavigator() override;
  FocusNavigator(const FocusNavigator&) = delete;
  FocusNavigator& operator=(const FocusNavigator&) = delete;

  static FocusNavigator* current();

  // `ring` has a RectTransform and sits directly under its canvas.
  void SetRing(GameObject* ring, float margin);
  // A dialog with focusable buttons shows: the actions are its, not the game's.
  bool takesActions() const { return TopGroup() != nullptr; }
  // The focused button, or nullptr (nothing focused, or the focus is not shown).
  Button* focused() const;

  void Step(World& world) override;
  void OnScreenUnloading(World& world) override;

  // --- FocusGroup's side
  void Shown(const GameObject& group);
  void Hidden(const GameObject& group);

 private:
  GameObject* TopGroup() const;
  void CollectButtons(const GameObject& group);
  void CollectFrom(const GameObject& object);
  int FocusedIndex() const;
  void Move(int steps);
  void Focus(Button* button);
  void PlaceRing();

  World& world_;
  std::vector<ObjectHandle> shown_;  // the groups shown, the last on top
  ObjectHandle topGroup_;            // the one the focus was in last frame
  std::vector<Button*> buttons_;     // the top group's, in reading order, while stepping
  ObjectHandle focusedObject_;
  bool keysInUse_ = false;
  GameObject* ring_ = nullptr;
  ObjectHandle ringObject_;
  float ringMargin_ = 0;
};

}  // namespace engine
