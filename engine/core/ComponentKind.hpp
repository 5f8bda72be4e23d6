#pragma once
// The engine's own component types that a frame looks for again and again (the draw
// list, UI layout, hit tests, button tints) carry a kind bit, set by their constructor
// and kept by their copies. Finding them is then a mask test: no dynamic_cast, whose
// cost with this standard library is a string comparison per base class tried.
//
// An object keeps the union of its components' kinds (components are never removed),
// so "has it a Graphic?" is one test on the object. GetComponent<T> uses the bit when T
// has one (a ComponentKindOf specialisation next to the class); other types, the game's
// among them, are found by dynamic_cast as before.

#include <cstdint>

namespace engine {

using ComponentKinds = std::uint32_t;

namespace component_kind {
constexpr ComponentKinds kNone = 0;
constexpr ComponentKinds kSpriteRenderer = 1u << 0;
constexpr ComponentKinds kParticleEffect = 1u << 1;
constexpr ComponentKinds kScreenOverlay = 1u << 2;
constexpr ComponentKinds kCanvas = 1u << 3;
constexpr ComponentKinds kGraphic = 1u << 4;
constexpr ComponentKinds kRectTransform = 1u << 5;
constexpr ComponentKinds kCanvasGroup = 1u << 6;
constexpr ComponentKinds kButton = 1u << 7;

// What the draw list walks every frame: the world keeps these, live, in tree order.
constexpr ComponentKinds kDrawn = kSpriteRenderer | kParticleEffect | kScreenOverlay;
}  // namespace component_kind

// The kind bit of T itself; none for types without one. A type derived from a kinded
// type has no bit of its own unless it declares one: its base's bit would also match
// its siblings.
template <class T>
struct ComponentKindOf {
  static constexpr ComponentKinds value = component_kind::kNone;
};

}  // namespace engine
