/*
 * Builds interface objects by creating a child under a given parent, adding a RectTransform and
 * then, where wanted, a picture, text or button. Element does the placing for labels, button faces
 * and movable elements, while Stage and Fill set their own anchors. Nothing is kept between calls:
 * the world creates each object, and callers get references to go on configuring.
 */
#include "scenes/UiKit.hpp"

#include "engine/core/GameObject.hpp"

namespace ui_kit {

engine::GameObject& Stage(engine::World& world, std::string_view name, engine::GameObject& parent, Pin pin) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // Anchor and pivot share one point, so with Top the two top edges meet and a taller parent's
  // extra height all falls below the stage.
  const engine::Vec2 point = pin == Pin::Top ? engine::Vec2{0.5f, 1} : engine::Vec2{0.5f, 0.5f};
  rect.SetAnchors(point, point);
  rect.SetPivot(point);
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({kStageWidth, kStageHeight});
  return object;
}

engine::GameObject& Element(engine::World& world, std::string_view name, engine::GameObject& parent,
                            Area area) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  // Scaled (a press, a pulse, a pop) and turned (a wobble) about its middle, so it grows
  // in place; the anchored position is the area's centre.
  rect.SetPivot({0.5f, 0.5f});
  // Offsets count from the parent's bottom-left corner, where both anchors sit: an area of {100,
  // 200, 300, 80} gives position (250, 240).
  rect.SetAnchoredPosition({area.x + area.width / 2, area.y + area.height / 2});
  rect.SetSizeDelta({area.width, area.height});
  return object;
}

engine::GameObject& MovableElement(engine::World& world, std::string_view name, engine::GameObject& stage,
                                   Area area) {
  engine::GameObject& object = Element(world, name, stage, area);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  // Anchors are fractions of the parent, so this holds only for a parent of stage size: {440, 860,
  // 200, 200} has its centre at (540, 960), which becomes (0.5, 0.5).
  const engine::Vec2 centre{(area.x + area.width / 2) / kStageWidth,
                            (area.y + area.height / 2) / kStageHeight};
  rect.SetAnchors(centre, centre);
  rect.SetAnchoredPosition({0, 0});
  return object;
}

engine::GameObject& Fill(engine::World& world, std::string_view name, engine::GameObject& parent) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 0});
  // With the anchors on opposite corners the size is relative to the parent's, so zero means
  // exactly as large, even after the parent is resized.
  rect.SetSizeDelta({0, 0});
  return object;
}

engine::Image& AddImage(engine::GameObject& object, const engine::Sprite* sprite, engine::Color color,
                        bool hitTarget) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.SetColor(color);
  image.raycastTarget = hitTarget;
  return image;
}

engine::Text& AddText(engine::GameObject& object, std::string_view text, float size, engine::Color color,
                      engine::TextAnchor alignment) {
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.SetColor(color);
  label.alignment = alignment;
  return label;
}

engine::Text& Label(engine::World& world, std::string_view name, engine::GameObject& parent, Area area,
                    std::string_view text, float size, engine::Color color) {
  return AddText(Element(world, name, parent, area), text, size, color);
}

engine::GameObject& ButtonFace(engine::World& world, std::string_view name, engine::GameObject& parent,
                               Area area, const engine::Sprite* face, engine::Color color,
                               std::string_view caption) {
  engine::GameObject& object = Element(world, name, parent, area);
  // The face must be a hit target, which AddImage leaves off by default, for presses to reach the
  // button.
  AddImage(object, face, color, true);
  object.AddComponent<engine::Button>();
  // The caption is sized from the face: a height of 100 gives 38.
  if (!caption.empty())
    AddText(Fill(world, "caption", object), caption, area.height * 0.38f, engine::Color::White());
  return object;
}

}  // namespace ui_kit
