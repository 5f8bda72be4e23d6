#pragma once
// The draw order of the world's sprites, back to front.

namespace battle_layers {

inline constexpr const char* kOrder[] = {"Default",          "Background", "Board",
                                         "BlockBg",          "BlockDigit", "BulletBlockBg",
                                         "BulletBlockDigit", "Effects"};

void Apply();

}  // namespace battle_layers
