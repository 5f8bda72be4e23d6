#pragma once
// Small helpers for effects and touches that the board and dialogs share.
//
// The animated helpers start one fire-and-forget routine on `ctrl`, the component that
// owns the effect: it advances once per frame on scaled game time (so it stands still
// while the game is paused with a time scale of 0) and ends silently with the owner's
// object. Its first step runs inside the call and already counts the current frame's
// deltaTime, so a dialog never shows one frame of its old look. Values move linearly
// from what the object holds when the movement begins and land exactly on the target.
// If the animated object is destroyed while the owner lives on, its routine ends too.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/InplaceFunction.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {
class GameObject;
}

class ActionUtil {
 public:
  ActionUtil() = delete;

  using Action = engine::InplaceFunction<void()>;

  // Calls action once, delayTime seconds of game time from now; never inside this call.
  static void RunAction(engine::Component& ctrl, float delayTime, Action action);

  // Fades the alpha of every graphic in obj's tree (obj and all descendants), each from
  // its own alpha to toAlpha in duration seconds. With a positive delay nothing changes
  // until the delay is over. A duration of 0 still jumps to toAlpha on the first step.
  static void FadeUI(engine::Component& ctrl, engine::GameObject& obj, float duration, float toAlpha,
                     float delay);
  // Fades obj's tree to transparent starting now, and unless activeAfterFade is set
  // deactivates obj duration + delay seconds from now.
  static void FadeOutUI(engine::Component& ctrl, engine::GameObject& obj, float duration, float delay,
                        bool activeAfterFade);
  // Set at once on every graphic of obj's tree; objects without one are passed through.
  static void SetUIOpacity(engine::GameObject& obj, float opacity);
  static void SetUIColor(engine::GameObject& obj, engine::Color color);

  // Slides the anchored position of obj's RectTransform to toPos; nothing without one.
  // A duration of 0 jumps on the first step.
  static void MoveUI(engine::Component& ctrl, engine::GameObject& obj, engine::Vec2 toPos, float duration);
  // MoveUI along x only, keeping the anchored y obj has now.
  static void MoveXUI(engine::Component& ctrl, engine::GameObject& obj, float toX, float duration);

  // In the helpers below a duration of 0 (or less) makes no step and leaves the value alone.

  // Moves obj's world position to toPos, after waiting delay seconds if delay > 0.
  static void MoveGameObject(engine::Component& ctrl, engine::GameObject& obj, engine::Vec3 toPos,
                             float duration, float delay);
  // Scales obj's local scale to toScale, then calls postAction on the next frame (at once
  // when there was nothing to animate).
  static void Scale(engine::Component& ctrl, engine::GameObject& obj, engine::Vec3 toScale, float duration,
                    Action postAction = nullptr);
  // Fades the sprite's alpha to toAlpha, then calls postAction like Scale does.
  static void FadeSpriteRender(engine::Component& ctrl, engine::SpriteRenderer& sprite, float toAlpha,
                               float duration, Action postAction = nullptr);
  // Scales obj through scales[i] in durations[i] seconds each, one after the other; each
  // stage starts from where the previous one left the scale. Only as many stages run as
  // both lists have entries.
  static void ScaleGameObject(engine::Component& ctrl, engine::GameObject& obj,
                              const std::vector<engine::Vec3>& scales, const std::vector<float>& durations);
  // count pulses of duration seconds each, alternating between obj's scale now and toScale:
  // an even count comes back to where it started.
  static void ScaleUI(engine::Component& ctrl, engine::GameObject& obj, engine::Vec3 toScale, float duration,
                      int count);
  // Blinks the alpha of obj's SpriteRenderer: up from 0 to 0.8 in duration seconds, holds
  // delayIn seconds, then (when forever) down to 0, holds delayOut, and so on until the
  // owner goes away. Without forever it stops after the first hold, at 0.8.
  static void FadeInOutSprite(engine::Component& ctrl, engine::GameObject& obj, float duration, float delayIn,
                              float delayOut, bool forever);

  // Whether a user-interface element lies under the pointer, so the board can ignore
  // touches meant for buttons. False when there is no event system.
  static bool IsPointerOverUIObject();
  // Scales the drag threshold with the screen density, so that on dense phone screens a
  // shaky tap is not taken for a drag. Never lowers it; unknown density keeps it.
  static void FixDragThreshold();
  // Gives every direct child of parent that carries a pool marker back to its pool;
  // unmarked children and grandchildren are left alone.
  static void SafeReleaseChildInPool(engine::GameObject& parent);
};
