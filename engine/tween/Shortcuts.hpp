#pragma once
// Shortcuts: tweens of common properties, made through the current TweenManager and
// linked to the object they animate (see SetLink), so they die with it.
//
// Component shortcuts are templates, so this library needs no render or UI headers:
// - DOColor / DOFade: any graphic with `Color color() const; void SetColor(Color);
//   GameObject& gameObject() const;` (sprites, images, texts). DOFade tweens alpha only.
// - DOGroupFade: any group with `float alpha() const; void SetAlpha(float);`
// - DOAnchorPos / DOAnchorPosY: any rect with `Vec2 anchoredPosition() const;
//   void SetAnchoredPosition(Vec2);`
// Groups and rects are linked to their object when they have gameObject().

#include <concepts>

#include "engine/core/Math.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

class GameObject;

template <class T>
concept ColoredGraphic = requires(T& graphic, Color color) {
  { graphic.color() } -> std::convertible_to<Color>;
  graphic.SetColor(color);
  { graphic.gameObject() } -> std::convertible_to<GameObject&>;
};

template <class T>
concept FadingGroup = requires(T& group, float alpha) {
  { group.alpha() } -> std::convertible_to<float>;
  group.SetAlpha(alpha);
};

template <class T>
concept AnchoredRect = requires(T& rect, Vec2 position) {
  { rect.anchoredPosition() } -> std::convertible_to<Vec2>;
  rect.SetAnchoredPosition(position);
};

template <class T>
concept OnGameObject = requires(T& component) {
  { component.gameObject() } -> std::convertible_to<GameObject&>;
};

// --- transform of an object (Shortcuts.cpp)
TweenHandle DOMove(GameObject& object, Vec3 worldPosition, float duration);
TweenHandle DOLocalMove(GameObject& object, Vec3 localPosition, float duration);
TweenHandle DOLocalMoveY(GameObject& object, float localY, float duration);
TweenHandle DOScale(GameObject& object, Vec3 localScale, float duration);
TweenHandle DOScale(GameObject& object, float uniformScale, float duration);
TweenHandle DOLocalRotateZ(GameObject& object, float degrees, float duration);
// Shakes the local position in the xy plane (Shake.hpp): `vibrato` shakes per second,
// each up to `strength` from the start, turning by up to `randomness` degrees between
// shakes, shrinking to nothing when `fadeOut`. Ends exactly at the start position.
// Random numbers come from the manager's own source, never from the game's.
TweenHandle DOShakePosition(GameObject& object, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

// --- components
namespace shortcut_internal {
template <class T>
TweenHandle LinkedTo(T& component, TweenHandle tween) {
  if constexpr (OnGameObject<T>) {
    return tween.SetLink(component.gameObject());
  } else {
    return tween;
  }
}
}  // namespace shortcut_internal

template <ColoredGraphic T>
TweenHandle DOColor(T& graphic, Color color, float duration) {
  return shortcut_internal::LinkedTo(
      graphic,
      TweenManager::Current().To<Color>([&graphic] { return graphic.color(); },
                                        [&graphic](Color c) { graphic.SetColor(c); }, color, duration));
}

template <ColoredGraphic T>
TweenHandle DOFade(T& graphic, float alpha, float duration) {
  return shortcut_internal::LinkedTo(
      graphic, TweenManager::Current().To<float>(
                   [&graphic] { return graphic.color().a; },
                   [&graphic](float a) { graphic.SetColor(graphic.color().WithAlpha(a)); }, alpha, duration));
}

template <FadingGroup T>
TweenHandle DOGroupFade(T& group, float alpha, float duration) {
  return shortcut_internal::LinkedTo(
      group, TweenManager::Current().To<float>([&group] { return group.alpha(); },
                                               [&group](float a) { group.SetAlpha(a); }, alpha, duration));
}

template <AnchoredRect T>
TweenHandle DOAnchorPos(T& rect, Vec2 position, float duration) {
  return shortcut_internal::LinkedTo(
      rect,
      TweenManager::Current().To<Vec2>([&rect] { return rect.anchoredPosition(); },
                                       [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, position, duration));
}

template <AnchoredRect T>
TweenHandle DOAnchorPosY(T& rect, float y, float duration) {
  return shortcut_internal::LinkedTo(
      rect, TweenManager::Current().To<float>([&rect] { return rect.anchoredPosition().y; },
                                              [&rect](float v) {
                                                rect.SetAnchoredPosition({rect.anchoredPosition().x, v});
                                              },
                                              y, duration));
}

}  // namespace engine
