/*
 * Checks that ClickAudioPlay turns a click on its button into the controller's button sound.
 * ButtonScreen builds the canvas and button, and AddAudio adds a controller only for the tests
 * that want one. A frame has to run before the first tap, because the helper attaches to the
 * button when it starts, not when it is added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/AudioCtrl.hpp"
#include "services/ClickAudioPlay.hpp"

namespace {

// The middle of the button, which spans 0 to 200 on both axes.
constexpr engine::Vec2 kOnButton{100, 100};

// A canvas with one 200 x 200 button at the bottom-left corner that carries the click sound.
struct ButtonScreen {
  // Declared before the host so that it is destroyed after it, since the audio source points at
  // this clip.
  engine::AudioClip click = engine::AudioClip::FromFloat("click", 22050, 1, std::vector<float>(220, 0.1f));
  engine::HeadlessHost host;
  engine::Button* button = nullptr;

  ButtonScreen() {
    engine::GameObject& canvas = host.world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object = host.world().CreateObject("OnClickPause", &canvas);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 200});
    object.AddComponent<engine::Image>();
    button = &object.AddComponent<engine::Button>();
    object.AddComponent<ClickAudioPlay>();
  }

  // Only the button source is configured, as that is the one a click uses.
  AudioCtrl& AddAudio() {
    engine::GameObject& object = host.world().CreateObject("AudioCtrl");
    auto& audio = object.AddComponent<AudioCtrl>();
    audio.button = &object.AddComponent<engine::AudioSource>();
    audio.button->clip = &click;
    return audio;
  }
};

TEST(ClickAudioPlayTest, ClickingTheButtonPlaysTheButtonSoundWhileEffectsAreOn) {
  ButtonScreen screen;
  AudioCtrl& audio = screen.AddAudio();
  screen.host.Frame();  // the helper finds its button when it starts

  screen.host.Tap(kOnButton);
  ASSERT_EQ(screen.host.sounds().plays().size(), 1u);
  EXPECT_EQ(screen.host.sounds().plays()[0].clipName, "click");

  audio.SetEnableEffect(false);
  screen.host.Tap(kOnButton);
  // The count is a running total, so staying at 1 means the second tap added nothing.
  EXPECT_EQ(screen.host.sounds().plays().size(), 1u);
}

TEST(ClickAudioPlayTest, ListensOnlyToTheButtonOnItsOwnObjectAndOnlyOnce) {
  ButtonScreen screen;
  screen.AddAudio();
  // Taken before any frame, while the helper has not yet subscribed; the three frames that follow
  // show that it does so once rather than on every frame.
  const std::size_t listenersBefore = screen.button->onClick.listenerCount();
  screen.host.Frames(3);
  EXPECT_EQ(screen.button->onClick.listenerCount(), listenersBefore + 1);
}

TEST(ClickAudioPlayTest, WithoutAnAudioControllerAClickIsSilent) {
  ButtonScreen screen;
  // Lets the helper subscribe first, so the tap does reach its handler and the silence comes from
  // the absent controller.
  screen.host.Frame();
  screen.host.Tap(kOnButton);
  EXPECT_TRUE(screen.host.sounds().plays().empty());
  EXPECT_EQ(screen.host.audio().startCount(), 0u);
}

}  // namespace
