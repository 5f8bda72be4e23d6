/*
 * Builds each transform tween from a getter, a setter and an end value, and hands them to the
 * current manager. The lambdas hold the object by reference, which is good only while the object
 * lives, so each tween is also linked to it.
 */
#include "engine/tween/Shortcuts.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {

// Asked again for each shortcut, so a tween belongs to the manager that is current when it is
// made.
TweenManager& Manager() { return TweenManager::Current(); }

}  // namespace

TweenHandle DOMove(GameObject& object, Vec3 worldPosition, float duration) {
  return Manager()
      .To<Vec3>([&object] { return object.position(); }, [&object](Vec3 p) { object.SetPosition(p); },
                worldPosition, duration)
      .SetLink(object);
}

TweenHandle DOLocalMove(GameObject& object, Vec3 localPosition, float duration) {
  return Manager()
      .To<Vec3>([&object] { return object.localPosition(); },
                [&object](Vec3 p) { object.SetLocalPosition(p); }, localPosition, duration)
      .SetLink(object);
}

// Only y moves: x and z stay free for other tweens or game code.
TweenHandle DOLocalMoveY(GameObject& object, float localY, float duration) {
  // Reads the position again at each write, so an x changed by other code since the last update is
  // kept.
  const auto setY = [&object](float y) {
    Vec3 p = object.localPosition();
    p.y = y;
    object.SetLocalPosition(p);
  };
  return Manager()
      .To<float>([&object] { return object.localPosition().y; }, setY, localY, duration)
      .SetLink(object);
}

TweenHandle DOScale(GameObject& object, Vec3 localScale, float duration) {
  return Manager()
      .To<Vec3>([&object] { return object.localScale(); }, [&object](Vec3 s) { object.SetLocalScale(s); },
                localScale, duration)
      .SetLink(object);
}

TweenHandle DOScale(GameObject& object, float uniformScale, float duration) {
  // The Vec3 overload does the linking. All three axes are driven: 2 ends at (2, 2, 2) whatever
  // the proportions were at the start.
  return DOScale(object, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

// The angle is tweened as a plain number, with no shortest way round: from a reading of 350 to 10
// it turns back through 180.
TweenHandle DOLocalRotateZ(GameObject& object, float degrees, float duration) {
  return Manager()
      .To<float>([&object] { return object.localRotationZ(); },
                 [&object](float d) { object.SetLocalRotationZ(d); }, degrees, duration)
      .SetLink(object);
}

TweenHandle DOShakePosition(GameObject& object, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  // The rate needs the duration to become a count: vibrato 10 over 0.5 s gives 5 points.
  const ShakeShape shape = MakeShakeShape(duration, strength, vibrato, randomness, fadeOut, 0);
  return Manager()
      .Shake([&object] { return object.localPosition(); }, [&object](Vec3 p) { object.SetLocalPosition(p); },
             duration, shape)
      .SetLink(object);
}

}  // namespace engine
