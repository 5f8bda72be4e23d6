/*
 * Keeps the shown groups as a stack of handles and moves a focus over the buttons of the topmost
 * active one. Each Step finds that group, drops the focus if the group changed, collects and sorts
 * the buttons when a key or a lost focus calls for it, then moves or confirms and places the ring.
 * The focus is a handle that focused() checks again at each use, so a button that was destroyed,
 * hidden or locked reads as no focus. While keysInUse_ is false, focused() is nullptr even if a
 * handle is kept.
 */
#include "engine/ui/FocusNavigator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiLayout.hpp"

namespace engine {

namespace {

std::vector<FocusNavigator*>& LiveNavigators() {
  static std::vector<FocusNavigator*> navigators;
  return navigators;
}

// Buttons of one row share their height to the pixel; a whole pixel keeps the order
// strict against rounding.
bool BeforeInReadingOrder(const Button* a, const Button* b) {
  // Neither RectTransform is checked for null: CollectFrom admits only buttons that have one.
  const Vec2 pa = a->gameObject().GetComponent<RectTransform>()->screenRect().center();
  const Vec2 pb = b->gameObject().GetComponent<RectTransform>()->screenRect().center();
  // Centres at 100.2 and 99.8 both round to 100, so they count as one row and x decides.
  const float ya = std::round(pa.y), yb = std::round(pb.y);
  if (ya != yb) return ya > yb;  // screen y grows upwards: the top row first
  return pa.x < pb.x;
}

// The remainder of a negative number is negative in C++, hence the added count: -1 of 3 gives 2,
// and 3 of 3 gives 0. The count must not be 0, which Move rules out first.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

FocusNavigator::FocusNavigator(World& world) : world_(world) {
  shown_.reserve(16);
  buttons_.reserve(32);
  LiveNavigators().push_back(this);
  world_.AddFrameSystem(*this);
}

FocusNavigator::~FocusNavigator() {
  world_.RemoveFrameSystem(*this);
  std::vector<FocusNavigator*>& navigators = LiveNavigators();
  navigators.erase(std::remove(navigators.begin(), navigators.end(), this), navigators.end());
}

FocusNavigator* FocusNavigator::current() {
  return LiveNavigators().empty() ? nullptr : LiveNavigators().back();
}

void FocusNavigator::SetRing(GameObject* ring, float margin) {
  ring_ = ring;
  // The handle lets PlaceRing tell whether the ring object still exists before it follows the
  // pointer.
  ringObject_ = ring != nullptr ? ring->handle() : ObjectHandle{};
  ringMargin_ = margin;
  if (ring_ != nullptr) ring_->SetActive(false);
}

void FocusNavigator::Shown(const GameObject& group) {
  // Removing first keeps a group in the list once and lifts it to the top when shown again: A, B
  // becomes B, A after Shown(A).
  Hidden(group);
  shown_.push_back(group.handle());
}

void FocusNavigator::Hidden(const GameObject& group) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), group.handle()), shown_.end());
}

void FocusNavigator::OnScreenUnloading(World&) {
  shown_.clear();
  buttons_.clear();
  topGroup_ = {};
  focusedObject_ = {};
  // The ring belongs to the screen that made it.
  ring_ = nullptr;
  ringObject_ = {};
}

GameObject* FocusNavigator::TopGroup() const {
  // Groups that are gone or inactive are passed over, so the one below them takes the actions.
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
    GameObject* group = world_.Resolve(*it);
    if (group != nullptr && group->activeInHierarchy()) return group;
  }
  return nullptr;
}

Button* FocusNavigator::focused() const {
  if (!keysInUse_) return nullptr;
  GameObject* object = world_.Resolve(focusedObject_);
  if (object == nullptr || !object->activeInHierarchy()) return nullptr;
  Button* button = object->GetComponent<Button>();
  return button != nullptr && button->isActiveAndEnabled() && button->interactableInHierarchy() ? button
                                                                                                : nullptr;
}

void FocusNavigator::CollectFrom(const GameObject& object) {
  Button* button = object.GetComponent<Button>();
  if (button != nullptr && button->isActiveAndEnabled() && button->interactableInHierarchy() &&
      object.GetComponent<RectTransform>() != nullptr) {
    buttons_.push_back(button);
  }
  // Children are visited even when this object's own button was left out; inactive branches are
  // skipped whole.
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = *object.GetChild(i);
    if (child.activeInHierarchy()) CollectFrom(child);
  }
}

void FocusNavigator::CollectButtons(const GameObject& group) {
  buttons_.clear();
  CollectFrom(group);
  std::sort(buttons_.begin(), buttons_.end(), BeforeInReadingOrder);
}

int FocusNavigator::FocusedIndex() const {
  const Button* current = focused();
  const auto found = std::find(buttons_.begin(), buttons_.end(), current);
  // -1 stands for no focus and also for a focused button outside the collected list.
  return current == nullptr || found == buttons_.end() ? -1 : static_cast<int>(found - buttons_.begin());
}

void FocusNavigator::Focus(Button* button) {
  focusedObject_ = button != nullptr ? button->gameObject().handle() : ObjectHandle{};
}

void FocusNavigator::Move(int steps) {
  if (buttons_.empty()) return;
  const int count = static_cast<int>(buttons_.size());
  const int at = FocusedIndex();
  // From nothing focused, one step forward lands on the first button, one back on the last.
  const int from = at >= 0 ? at : (steps > 0 ? -1 : 0);
  Focus(buttons_[static_cast<std::size_t>(Wrapped(from + steps, count))]);
}

void FocusNavigator::Step(World& world) {
  const InputState& input = world.input();
  // Only the flag is cleared: the handle stays, so within the same group the next key carries on
  // from that button if it is still usable.
  if (input.pointerDown()) keysInUse_ = false;
  GameObject* group = TopGroup();
  const ObjectHandle groupHandle = group != nullptr ? group->handle() : ObjectHandle{};
  // A frame without a group stores an empty handle, so the same dialog shown again after it counts
  // as changed.
  const bool groupChanged = !(groupHandle == topGroup_);
  topGroup_ = groupHandle;
  if (group == nullptr) {
    Focus(nullptr);
    PlaceRing();
    return;
  }
  // Counts are summed, so several presses in one frame move several steps: two Right and one Left
  // make one step forward.
  const int forward = input.actionCount(InputAction::Right) + input.actionCount(InputAction::FocusNext);
  const int back = input.actionCount(InputAction::Left) + input.actionCount(InputAction::Up) +
                   input.actionCount(InputAction::FocusPrevious);
  const bool confirm = input.actionDown(InputAction::Confirm);
  const bool anyKey = forward > 0 || back > 0 || confirm;
  // A dialog opens with nothing focused: a key still pressed from play (Space, shooting)
  // never presses one of its buttons by chance; the continue offer's first one spends coins.
  if (groupChanged) {
    keysInUse_ = false;
    Focus(nullptr);
  }
  // The second case needs no key: when the focused button goes away or is locked, the focus passes
  // to the first one left.
  if (anyKey || (keysInUse_ && focused() == nullptr)) {
    CollectButtons(*group);
    // Read before the flag is raised below, so a Confirm that only brings the focus into view does
    // not also press the button.
    const bool wasInUse = keysInUse_ && focused() != nullptr;
    keysInUse_ = keysInUse_ || anyKey;
    Button* pressed = nullptr;
    // A net move wins over a Confirm in the same frame, which then presses nothing.
    if (forward != back) {
      Move(forward - back);
    } else if (confirm && wasInUse) {
      pressed = focused();
    }
    if (keysInUse_ && focused() == nullptr && !buttons_.empty()) Focus(buttons_.front());
    buttons_.clear();  // they may go before the next frame; nothing keeps them
    // Listeners may hide or destroy the dialog, so this comes after the last use of group and
    // buttons_; PlaceRing then looks the focus up afresh.
    if (pressed != nullptr) pressed->onClick.Invoke();
  }
  PlaceRing();
}

void FocusNavigator::PlaceRing() {
  // A destroyed ring no longer resolves to the stored pointer, which is compared here and not
  // followed.
  if (ring_ == nullptr || world_.Resolve(ringObject_) != ring_) return;
  const Button* button = focused();
  ring_->SetActive(button != nullptr);
  if (button == nullptr) return;
  auto* ringRect = ring_->GetComponent<RectTransform>();
  const GameObject* canvasObject = ring_->parent();
  const Canvas* canvas = canvasObject != nullptr ? CanvasOn(*canvasObject) : nullptr;
  if (ringRect == nullptr || canvas == nullptr) return;
  const float scale = canvas->scaleFactor();
  const Rect screen = button->gameObject().GetComponent<RectTransform>()->screenRect();
  // With anchors and pivot at zero, the anchored position is the ring's bottom-left corner
  // measured from that of the canvas.
  ringRect->SetAnchors({0, 0}, {0, 0});
  ringRect->SetPivot({0, 0});
  // Dividing by the scale turns pixels into canvas units: at scale 0.5 and margin 8, a button at x
  // 100 and 200 wide gives x 192 and width 416.
  ringRect->SetAnchoredPosition({screen.x / scale - ringMargin_, screen.y / scale - ringMargin_});
  ringRect->SetSizeDelta({screen.width / scale + 2 * ringMargin_, screen.height / scale + 2 * ringMargin_});
}

}  // namespace engine
