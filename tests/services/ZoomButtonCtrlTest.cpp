// The zoom button: a press swells and settles the button on unscaled time and only then
// runs its action, once; presses it cannot take are lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/AudioCtrl.hpp"
#include "services/PulseSwitch.hpp"
#include "services/ZoomButtonCtrl.hpp"

namespace {

using engine::Vec3;

constexpr engine::Vec2 kOnButton{540, 960};
// Not a unit scale, so a peak made by multiplying instead of adding shows.
constexpr Vec3 kStartScale{0.5f, 0.8f, 1.0f};

// Stands in for a pulse on the button's object.
class FakePulse : public engine::Cloneable<FakePulse>, public PulseSwitch {
 public:
  bool animating = true;
  void SetEnableAnimate(bool isEnable) override { animating = isEnable; }
};

// A 200 x 200 button in the middle of a canvas, with a zoom button and a pulse on it.
struct ZoomScreen {
  engine::AudioClip click = engine::AudioClip::FromFloat("button", 22050, 1, std::vector<float>(220, 0.1f));
  engine::HeadlessHost host;
  engine::GameObject* object = nullptr;
  ZoomButtonCtrl* zoom = nullptr;
  FakePulse* pulse = nullptr;
  std::vector<double> firedAt;  // unscaled clock at each action
  std::vector<Vec3> scaleWhenFired;

  ZoomScreen() {
    engine::World& world = host.world();
    engine::GameObject& audioObject = world.CreateObject("AudioCtrl");
    auto& audio = audioObject.AddComponent<AudioCtrl>();
    audio.button = &audioObject.AddComponent<engine::AudioSource>();
    audio.button->clip = &click;
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    object = &world.CreateObject("OnClickZoom", &canvas);
    object->SetLocalScale(kStartScale);
    object->AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    pulse = &object->AddComponent<FakePulse>();
    zoom = &object->AddComponent<ZoomButtonCtrl>();
    zoom->onClick.AddListener([this] {
      firedAt.push_back(host.world().time().unscaledTime);
      scaleWhenFired.push_back(object->localScale());
    });
    host.Frame();
  }

  std::size_t Sounds() const { return host.sounds().plays().size(); }

  // Taps, then runs `frames` frames; the largest scale seen (by x).
  Vec3 TapAndWatch(int frames) {
    host.Tap(kOnButton);
    Vec3 largest = object->localScale();
    for (int i = 0; i < frames; ++i) {
      if (object->localScale().x > largest.x) largest = object->localScale();
      host.Frame();
    }
    return largest;
  }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Paused or not, the press reaches the start scale plus DeltaScale, settles back and
// then acts once, about 0.3 s after the release; the sound comes at once and the pulse
// on the object stops.
TEST(ZoomButtonCtrlTest, APressSwellsSettlesAndThenActsOnceWhetherPausedOrNot) {
  for (const float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    ZoomScreen screen;
    engine::Time::SetTimeScale(timeScale);
    screen.host.Frame();

    screen.host.Tap(kOnButton);
    const double releasedAt = screen.host.world().time().unscaledTime;
    EXPECT_TRUE(screen.zoom->isAnimating);
    EXPECT_EQ(screen.Sounds(), 1u) << "the click is heard when the finger lifts";
    EXPECT_FALSE(screen.pulse->animating);
    float largestX = 0;
    Vec3 largest;
    for (int i = 0; i < 40; ++i) {
      if (i == 5) screen.host.Tap(kOnButton);  // a second press during the animation
      if (screen.object->localScale().x > largestX) {
        largest = screen.object->localScale();
        largestX = largest.x;
      }
      screen.host.Frame();
    }

    ExpectNear(largest, kStartScale + screen.zoom->DeltaScale);
    ASSERT_EQ(screen.firedAt.size(), 1u) << "the second press is lost";
    EXPECT_GE(screen.firedAt[0] - releasedAt, 0.3 - 1e-4);
    EXPECT_LE(screen.firedAt[0] - releasedAt, 0.3 + 3.5 / 60);
    ExpectNear(screen.scaleWhenFired[0], kStartScale);
    EXPECT_FALSE(screen.zoom->isAnimating);
    EXPECT_EQ(screen.Sounds(), 1u);
    engine::Time::SetTimeScale(1);
  }
}

TEST(ZoomButtonCtrlTest, WithClicksSwitchedOffAPressNeitherAnimatesNorActs) {
  ZoomScreen screen;
  screen.zoom->SetEnableClick(false);

  const Vec3 largest = screen.TapAndWatch(40);

  ExpectNear(largest, kStartScale);
  EXPECT_TRUE(screen.firedAt.empty());
  EXPECT_EQ(screen.Sounds(), 0u);
  EXPECT_TRUE(screen.pulse->animating);

  screen.zoom->SetEnableClick(true);
  screen.TapAndWatch(40);
  EXPECT_EQ(screen.firedAt.size(), 1u);
}

// Hidden at the peak of a press: the action never runs, and the next showing starts
// from the start scale with a press that works in full.
TEST(ZoomButtonCtrlTest, APressCutShortByHidingActsNeverAndTheNextPressStartsFromTheStartScale) {
  ZoomScreen screen;
  screen.host.Tap(kOnButton);
  screen.host.Frames(8);
  ASSERT_GT(screen.object->localScale().x, kStartScale.x + 0.2f) << "hidden near the peak";

  screen.object->SetActive(false);
  screen.host.RunFor(1);
  screen.object->SetActive(true);

  EXPECT_TRUE(screen.firedAt.empty());
  ExpectNear(screen.object->localScale(), kStartScale);
  EXPECT_FALSE(screen.zoom->isAnimating);
  const Vec3 largest = screen.TapAndWatch(40);
  EXPECT_EQ(screen.firedAt.size(), 1u);
  ExpectNear(largest, kStartScale + screen.zoom->DeltaScale);
  ExpectNear(screen.object->localScale(), kStartScale);
}

}  // namespace
