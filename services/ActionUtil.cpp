#include "services/ActionUtil.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/PoolCtrl.hpp"
#include "services/PoolEntityCtrl.hpp"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;

// The blink never goes fully opaque, so what lies under the sprite still shows through.
constexpr float kBlinkLow = 0;
constexpr float kBlinkHigh = 0.8f;

// Drag thresholds are tuned for a screen of this density.
constexpr float kReferenceDpi = 160;

// UI fades and slides step while elapsed <= duration, so a zero duration still lands on
// the target (a dialog can be snapped into place with the same call); the other effects
// step while elapsed < duration, so with zero they leave the object as it is.
enum class Rule { kAtMost, kLessThan };

// The animated object, looked up again at every step: the owner of an effect is often a
// long-lived controller while the object is a pooled block or a dialog that may be
// destroyed mid-effect.
class Target {
 public:
  explicit Target(GameObject& object) : world_(&object.world()), handle_(object.handle()) {}
  GameObject* Get() const { return world_->Resolve(handle_); }

 private:
  engine::World* world_;
  engine::ObjectHandle handle_;
};

// What a sweep moves. Components live as long as their object, so these pointers stay
// good for as long as the sweep's Target resolves.
struct LocalScale {
  GameObject* object;
  void Write(Vec3 scale) const { object->SetLocalScale(scale); }
};

struct WorldPosition {
  GameObject* object;
  void Write(Vec3 position) const { object->SetPosition(position); }
};

struct AnchoredPosition {
  engine::RectTransform* rect;
  void Write(Vec2 position) const { rect->SetAnchoredPosition(position); }
};

// Only the alpha: a tint changed by someone else during the fade is kept.
template <class Tinted>
struct Alpha {
  Tinted* tinted;
  void Write(float alpha) const { tinted->SetColor(tinted->color().WithAlpha(alpha)); }
};

template <class Value>
Value Toward(Value from, Value to, float elapsed, float duration) {
  const float k = duration > 0 ? engine::Clamp01(elapsed / duration) : 1.0f;
  // The target itself at the end, not from + (to - from): that sum can miss it by a rounding.
  return k >= 1 ? to : engine::Lerp(from, to, k);
}

// One linear movement. Each step counts the frame it runs in, so the first one, run
// inside the start call, already shows one frame of progress.
template <class Channel, class Value>
Routine Sweep(Target target, Channel channel, Value from, Value to, float duration, Rule rule) {
  float elapsed = 0;
  while (rule == Rule::kAtMost ? elapsed <= duration : elapsed < duration) {
    if (target.Get() == nullptr) co_return;
    elapsed += engine::Time::deltaTime();
    channel.Write(Toward(from, to, elapsed, duration));
    co_await engine::NextFrame();
  }
}

Routine CallLater(float delay, ActionUtil::Action action) {
  co_await engine::WaitForSeconds(delay);
  if (action) action();
}

// The follow-up of an effect is about its object, so it is dropped if the object is gone.
Routine Then(Target target, Routine effect, ActionUtil::Action post) {
  co_await std::move(effect);
  if (post && target.Get() != nullptr) post();
}

Routine MoveAfter(Target target, Vec3 toPos, float duration, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  GameObject* object = target.Get();
  if (object == nullptr) co_return;
  co_await Sweep(target, WorldPosition{object}, object->position(), toPos, duration, Rule::kLessThan);
}

Routine ScaleThrough(Target target, std::vector<Vec3> scales, std::vector<float> durations) {
  const std::size_t stages = std::min(scales.size(), durations.size());
  for (std::size_t i = 0; i < stages; ++i) {
    GameObject* object = target.Get();
    if (object == nullptr) co_return;
    co_await Sweep(target, LocalScale{object}, object->localScale(), scales[i], durations[i],
                   Rule::kLessThan);
  }
}

// Every pass goes between the same two scales, so another effect touching the scale
// meanwhile cannot make the pulse wander off its resting size.
Routine Pulse(Target target, Vec3 rest, Vec3 toScale, float duration, int count) {
  for (int pass = 0; pass < count; ++pass) {
    GameObject* object = target.Get();
    if (object == nullptr) co_return;
    const bool outward = pass % 2 == 0;
    co_await Sweep(target, LocalScale{object}, outward ? rest : toScale, outward ? toScale : rest, duration,
                   Rule::kLessThan);
  }
}

Routine Blink(Target target, engine::SpriteRenderer* sprite, float duration, float delayIn, float delayOut,
              bool forever) {
  float fromAlpha = kBlinkLow;
  float toAlpha = kBlinkHigh;
  float hold = delayIn;
  float nextHold = delayOut;
  do {
    co_await Sweep(target, Alpha<engine::SpriteRenderer>{sprite}, fromAlpha, toAlpha, duration,
                   Rule::kLessThan);
    if (target.Get() == nullptr) co_return;
    co_await engine::WaitForSeconds(hold);
    std::swap(fromAlpha, toAlpha);
    std::swap(hold, nextHold);
  } while (forever);
}

// Pre-order over the whole tree, inactive objects included: a panel faded while hidden
// must look right when it is shown.
template <class Fn>
void ForEachGraphic(GameObject& object, const Fn& fn) {
  if (engine::Graphic* graphic = object.GetComponent<engine::Graphic>()) fn(*graphic);
  for (std::size_t i = 0; i < object.childCount(); ++i) ForEachGraphic(*object.GetChild(i), fn);
}

// Each graphic fades from its own alpha, so a half-transparent label stays fainter than
// its panel all the way.
void FadeTree(engine::Component& ctrl, GameObject& object, float duration, float toAlpha) {
  ForEachGraphic(object, [&](engine::Graphic& graphic) {
    ctrl.StartCoroutine(Sweep(Target(graphic.gameObject()), Alpha<engine::Graphic>{&graphic},
                              graphic.color().a, toAlpha, duration, Rule::kAtMost));
  });
}

void WarnMissing(const char* helper, const GameObject& object, const char* component) {
  engine::Log::Warning(std::string(helper) + ": '" + object.name() + "' has no " + component);
}

}  // namespace

void ActionUtil::RunAction(engine::Component& ctrl, float delayTime, Action action) {
  ctrl.StartCoroutine(CallLater(delayTime, std::move(action)));
}

void ActionUtil::FadeUI(engine::Component& ctrl, engine::GameObject& obj, float duration, float toAlpha,
                        float delay) {
  if (delay <= 0) {
    FadeTree(ctrl, obj, duration, toAlpha);
    return;
  }
  engine::Component* owner = &ctrl;
  const Target target(obj);
  RunAction(ctrl, delay, [owner, target, duration, toAlpha] {
    if (GameObject* object = target.Get()) FadeTree(*owner, *object, duration, toAlpha);
  });
}

void ActionUtil::FadeOutUI(engine::Component& ctrl, engine::GameObject& obj, float duration, float delay,
                           bool activeAfterFade) {
  // The fade starts now; the delay only holds the object on screen, transparent, a while longer.
  FadeUI(ctrl, obj, duration, 0, 0);
  if (activeAfterFade) return;
  const Target target(obj);
  RunAction(ctrl, duration + delay, [target] {
    if (GameObject* object = target.Get()) object->SetActive(false);
  });
}

void ActionUtil::SetUIOpacity(engine::GameObject& obj, float opacity) {
  ForEachGraphic(
      obj, [opacity](engine::Graphic& graphic) { graphic.SetColor(graphic.color().WithAlpha(opacity)); });
}

void ActionUtil::SetUIColor(engine::GameObject& obj, engine::Color color) {
  ForEachGraphic(obj, [color](engine::Graphic& graphic) { graphic.SetColor(color); });
}

void ActionUtil::MoveUI(engine::Component& ctrl, engine::GameObject& obj, engine::Vec2 toPos,
                        float duration) {
  engine::RectTransform* rect = obj.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    WarnMissing("MoveUI", obj, "RectTransform");
    return;
  }
  ctrl.StartCoroutine(
      Sweep(Target(obj), AnchoredPosition{rect}, rect->anchoredPosition(), toPos, duration, Rule::kAtMost));
}

void ActionUtil::MoveXUI(engine::Component& ctrl, engine::GameObject& obj, float toX, float duration) {
  const engine::RectTransform* rect = obj.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    WarnMissing("MoveXUI", obj, "RectTransform");
    return;
  }
  MoveUI(ctrl, obj, {toX, rect->anchoredPosition().y}, duration);
}

void ActionUtil::MoveGameObject(engine::Component& ctrl, engine::GameObject& obj, engine::Vec3 toPos,
                                float duration, float delay) {
  ctrl.StartCoroutine(MoveAfter(Target(obj), toPos, duration, delay));
}

void ActionUtil::Scale(engine::Component& ctrl, engine::GameObject& obj, engine::Vec3 toScale, float duration,
                       Action postAction) {
  const Target target(obj);
  ctrl.StartCoroutine(
      Then(target, Sweep(target, LocalScale{&obj}, obj.localScale(), toScale, duration, Rule::kLessThan),
           std::move(postAction)));
}

void ActionUtil::FadeSpriteRender(engine::Component& ctrl, engine::SpriteRenderer& sprite, float toAlpha,
                                  float duration, Action postAction) {
  const Target target(sprite.gameObject());
  ctrl.StartCoroutine(Then(target,
                           Sweep(target, Alpha<engine::SpriteRenderer>{&sprite}, sprite.color().a, toAlpha,
                                 duration, Rule::kLessThan),
                           std::move(postAction)));
}

void ActionUtil::ScaleGameObject(engine::Component& ctrl, engine::GameObject& obj,
                                 const std::vector<engine::Vec3>& scales,
                                 const std::vector<float>& durations) {
  ctrl.StartCoroutine(ScaleThrough(Target(obj), scales, durations));
}

void ActionUtil::ScaleUI(engine::Component& ctrl, engine::GameObject& obj, engine::Vec3 toScale,
                         float duration, int count) {
  ctrl.StartCoroutine(Pulse(Target(obj), obj.localScale(), toScale, duration, count));
}

void ActionUtil::FadeInOutSprite(engine::Component& ctrl, engine::GameObject& obj, float duration,
                                 float delayIn, float delayOut, bool forever) {
  engine::SpriteRenderer* sprite = obj.GetComponent<engine::SpriteRenderer>();
  if (sprite == nullptr) {
    WarnMissing("FadeInOutSprite", obj, "SpriteRenderer");
    return;
  }
  ctrl.StartCoroutine(Blink(Target(obj), sprite, duration, delayIn, delayOut, forever));
}

bool ActionUtil::IsPointerOverUIObject() {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events != nullptr && events->IsPointerOverUI();
}

void ActionUtil::FixDragThreshold() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (events == nullptr) return;
  const int threshold = events->pixelDragThreshold;
  const int scaled = static_cast<int>(engine::Screen::dpi() * static_cast<float>(threshold) / kReferenceDpi);
  events->pixelDragThreshold = std::max(threshold, scaled);
}

void ActionUtil::SafeReleaseChildInPool(engine::GameObject& parent) {
  PoolCtrl* pools = PoolCtrl::Instance();
  if (pools == nullptr) return;
  // Collected first: a give-back may run code that changes the children while we walk.
  std::vector<engine::GameObject*> pooled;
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    if (child->GetComponent<PoolEntityCtrl>() != nullptr) pooled.push_back(child);
  }
  for (engine::GameObject* child : pooled) pools->ReleaseObject(child);
}
