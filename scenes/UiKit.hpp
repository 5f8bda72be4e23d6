#pragma once
// Small builders for the screens' user interface: rectangles in canvas units
// (1080 x 1920 portrait, origin bottom-left), images, labels and buttons.
//
// The screens are laid out on stages of that size. The canvas is at least 1080 x 1920
// on every portrait screen, and taller on a phone taller than 9:16, where the world
// camera shows the extra height above and below the board, shared evenly. A stage in
// the middle of the screen stays with the world's picture (the board, the launcher and
// the banner band under it) and keeps a dialog's box in the middle; one pinned to the
// top takes the top edge, so the bar across it sits there on any phone.

#include <string_view>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/ClickAudioPlay.hpp"
#include "services/ZoomButtonCtrl.hpp"

namespace ui_kit {

struct Area {
  float x, y, width, height;  // bottom-left corner and size in the parent
};

inline constexpr float kStageWidth = 1080;
inline constexpr float kStageHeight = 1920;

enum class Pin { Middle, Top };

// A 1080 x 1920 element with no picture of its own, centred across its screen-sized
// parent and pinned to its middle or its top edge, for children placed by Area.
engine::GameObject& Stage(engine::World& world, std::string_view name, engine::GameObject& parent,
                          Pin pin = Pin::Middle);

// An element placed by its rectangle inside the parent, with its pivot at its centre: it
// scales and turns in place.
engine::GameObject& Element(engine::World& world, std::string_view name, engine::GameObject& parent,
                            Area area);
// The same inside a stage, for code that moves it by offsets from where it was laid out:
// its anchored position is (0, 0) there.
engine::GameObject& MovableElement(engine::World& world, std::string_view name, engine::GameObject& stage,
                                   Area area);
// An element stretched over the whole parent.
engine::GameObject& Fill(engine::World& world, std::string_view name, engine::GameObject& parent);

engine::Image& AddImage(engine::GameObject& object, const engine::Sprite* sprite, engine::Color color,
                        bool hitTarget = false);
engine::Text& AddText(engine::GameObject& object, std::string_view text, float size, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Text& Label(engine::World& world, std::string_view name, engine::GameObject& parent, Area area,
                    std::string_view text, float size, engine::Color color = engine::Color::White());

// A pressable face named after its handler, with a caption (none when empty), whose
// button has no listener yet.
engine::GameObject& ButtonFace(engine::World& world, std::string_view name, engine::GameObject& parent,
                               Area area, const engine::Sprite* face, engine::Color color,
                               std::string_view caption);

// A button that makes no sound of its own: for buttons whose handlers ask for the
// click themselves.
template <class Handler>
engine::GameObject& QuietButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                                Area area, const engine::Sprite* face, engine::Color color,
                                std::string_view caption, Handler handler) {
  engine::GameObject& object = ButtonFace(world, name, parent, area, face, color, caption);
  object.GetComponent<engine::Button>()->onClick.AddListener(std::move(handler));
  return object;
}

// The same button with the click sound, played after the handler: a press that switches
// the sound effects off is already silent.
template <class Handler>
engine::GameObject& Button(engine::World& world, std::string_view name, engine::GameObject& parent, Area area,
                           const engine::Sprite* face, engine::Color color, std::string_view caption,
                           Handler handler) {
  engine::GameObject& object =
      QuietButton(world, name, parent, area, face, color, caption, std::move(handler));
  object.AddComponent<ClickAudioPlay>();
  return object;
}

// A button that swells and settles when pressed and acts only then, about 0.3 s after
// the touch; the zoom plays the click sound itself. For buttons whose action may wait.
template <class Handler>
engine::GameObject& ZoomButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                               Area area, const engine::Sprite* face, engine::Color color,
                               std::string_view caption, Handler handler) {
  engine::GameObject& object = ButtonFace(world, name, parent, area, face, color, caption);
  object.AddComponent<ZoomButtonCtrl>().onClick.AddListener(std::move(handler));
  return object;
}

}  // namespace ui_kit
