#pragma once
// Building blocks of the menu tests: components woken the way a screen builder wakes
// them (fields set while the object is inactive), plain UI parts, the game's sounds,
// and the menus of a battle screen with their theme controller.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"

namespace menus_test {

// Creates the object inactive, lets `setUp` fill the component's fields, then activates
// the object (unless `active` is false) so that Awake and OnEnable see them.
template <class T, class SetUp>
T& Wake(engine::World& world, std::string_view name, SetUp&& setUp, engine::GameObject* parent = nullptr,
        bool active = true) {
  engine::GameObject& object = world.CreateObject(name, parent);
  object.SetActive(false);
  T& component = object.AddComponent<T>();
  std::forward<SetUp>(setUp)(component);
  object.SetActive(active);
  return component;
}

template <class T>
T& Part(engine::World& world, std::string_view name, engine::GameObject* parent) {
  return world.CreateObject(name, parent).AddComponent<T>();
}

// Every source of the audio controller, each with a short silent clip of its name.
struct Sounds {
  std::vector<engine::AudioClip> clips;
  AudioCtrl* audio = nullptr;

  explicit Sounds(engine::World& world);
  // Names of the clips the host has played so far, in order.
  static std::vector<std::string> Played(const engine::HeadlessHost& host);
};

// A theme-shop slot without pictures: the parts the shop and the slot reach.
engine::GameObject& ShopSlotTemplate(engine::World& world);

// What a dialog lists for recolouring in these tests: a background, an image and a text.
struct Listed {
  engine::Image* bg = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
};

struct MenusOptions {
  bool gameOverVisible = false;  // the game-over dialog's authored visibility
  bool withThemeCtrl = true;
  int rewardCoins = 4;  // coins that fly to the game-over dialog's balance on a reward
};

// The seven dialogs, each with its own parts, the menu manager holding them and the
// theme controller with the game's theme table, camera, masks and borders. The first
// activations run in the first Frame(). The continue dialog is authored hidden: showing
// it reads the battle controller, which these tests do not build.
struct MenusScreen {
  engine::HeadlessHost host;
  Sounds sounds{host.world()};
  std::vector<std::pair<MenuBaseCtrl*, Listed>> listed;
  MenuCtrl* menus = nullptr;
  ThemeCtrl* themes = nullptr;
  engine::Camera* camera = nullptr;

  explicit MenusScreen(MenusOptions options = {});
  engine::World& world() { return host.world(); }
  MenuBaseCtrl& dialog(std::size_t index) const { return *listed[index].first; }

 private:
  template <class T, class SetUp>
  T& Dialog(std::string_view name, bool active, SetUp&& setUp);
  void MakeThemeCtrl();
};

}  // namespace menus_test
