#pragma once
// The interface's fixed colours, shared by every screen builder. Button faces are dark
// enough for their white captions (4.5:1 at least), and light enough to stand out from
// a dark theme's dialog box as they do from a light one's (3:1 at least).

#include "engine/core/Math.hpp"

namespace ui_palette {

inline constexpr engine::Color kDim{0, 0, 0, 0.62f};  // behind a modal dialog
// A dialog box before the theme paints it: opaque, as it stays.
inline constexpr engine::Color kPanel{0.13f, 0.14f, 0.2f, 1};
inline constexpr engine::Color kGreen{0.135f, 0.524f, 0.304f, 1};
inline constexpr engine::Color kBlue{0.148f, 0.439f, 0.91f, 1};
inline constexpr engine::Color kOrange{0.74f, 0.345f, 0.082f, 1};
inline constexpr engine::Color kGrey{0.43f, 0.45f, 0.53f, 1};
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.25f, 1};

}  // namespace ui_palette
