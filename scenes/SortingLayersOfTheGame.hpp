#pragma once
// The draw order of the world's sprites, back to front.

namespace battle_layers {

// "Preview" holds the next block's slot beside the launcher: over the launcher's
// backdrop, under the bullet that slides across it while the player aims.
inline constexpr const char* kOrder[] = {"Default",       "Background",       "Board",
                                         "BlockBg",       "BlockDigit",       "Preview",
                                         "BulletBlockBg", "BulletBlockDigit", "Effects"};

void Apply();

}  // namespace battle_layers
