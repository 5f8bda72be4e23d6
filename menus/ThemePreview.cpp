/*
 * Colours a shop slot's four sample blocks from a theme record, finding each value's tint through
 * BlockCtrl's own index function.
 */
#include "menus/ThemePreview.hpp"

#include "board/BlockCtrl.hpp"
#include "engine/core/World.hpp"

void ThemePreview::Paint(const Theme& theme) {
  const int entryCount = static_cast<int>(theme.blockColors.size());
  const bool outline = theme.blockStyle == BlockStyle::Outline;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const MiniBlock& block = blocks[i];
    // The lookup takes this record's own entry count, because a record can hold 11 entries or the
    // full 30.
    const BlockColor& colors =
        theme.blockColors[static_cast<std::size_t>(BlockCtrl::ColorIndexOf(Values[i], entryCount))];
    block.bottom->SetColor(colors.blockColorBelow);
    block.outlineFace->SetEnabled(outline);
    block.shadowFace->SetEnabled(!outline);
    // Both faces are tinted, the disabled one too, so neither keeps a colour from the theme
    // painted before.
    block.outlineFace->SetColor(colors.blockColorAbove);
    block.shadowFace->SetColor(colors.blockColorAbove);
    for (engine::Image* digit : block.digits) digit->SetColor(theme.numberColor);
  }
}

void ThemePreview::RemapReferences(const engine::CloneMap& map) {
  for (MiniBlock& block : blocks) {
    map.Remap(block.bottom);
    map.Remap(block.outlineFace);
    map.Remap(block.shadowFace);
    // Taken by reference, so the remapped pointer lands in the vector and not in a loop copy.
    for (engine::Image*& digit : block.digits) map.Remap(digit);
  }
}
