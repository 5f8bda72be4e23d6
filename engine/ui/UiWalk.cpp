#include "engine/ui/UiWalk.hpp"

#include "engine/ui/CanvasGroup.hpp"

namespace engine {

UiNodeState WithGroupOf(const GameObject& object, UiNodeState state) {
  const CanvasGroup* group = object.GetComponent<CanvasGroup>();
  if (group == nullptr || !group->enabled()) return state;
  state.alpha *= group->alpha();
  state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  state.interactable = state.interactable && group->interactable;
  return state;
}

UiNodeState CanvasRootState(const Canvas& canvas) {
  UiNodeState state;
  state.placement = CanvasRootPlacement(canvas);
  return WithGroupOf(canvas.gameObject(), state);
}

}  // namespace engine
