#pragma once
// A line or block of text in its rect. The backend lays it out and rasterises it from
// what the draw list gives: the string, the font size in screen pixels (fontSize in
// canvas units × the canvas scale × the element's vertical scale), colour, rect and
// alignment. Texts do not catch the pointer unless raycastTarget is turned on.

#include <string>
#include <string_view>

#include "engine/render/TextAnchor.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  float fontSize = 40;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  void AppendDrawItem(const UiNodeState& state, const Affine2& canvasToScreen, DrawList& list) const override;

 private:
  std::string text_;
};

}  // namespace engine
