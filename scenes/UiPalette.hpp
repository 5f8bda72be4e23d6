#pragma once
// The interface's fixed colours, shared by every screen builder. Button faces are dark
// enough for their white captions (3:1 at least).

#include "engine/core/Math.hpp"

namespace ui_palette {

inline constexpr engine::Color kDim{0, 0, 0, 0.62f};  // behind a modal dialog
// A dialog box before the theme paints it: opaque, as it stays.
inline constexpr engine::Color kPanel{0.13f, 0.14f, 0.2f, 1};
inline constexpr engine::Color kGreen{0.16f, 0.62f, 0.36f, 1};
inline constexpr engine::Color kBlue{0.24f, 0.5f, 0.92f, 1};
inline constexpr engine::Color kOrange{0.9f, 0.42f, 0.1f, 1};
inline constexpr engine::Color kGrey{0.4f, 0.42f, 0.5f, 1};
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.25f, 1};

}  // namespace ui_palette
