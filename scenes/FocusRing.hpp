#pragma once
// The ring around the button the keys or a controller have focused: its own canvas
// over every dialog, handed to the host's FocusNavigator, which lays it over the button.

namespace engine {
class World;
}

void BuildFocusRing(engine::World& world);
