#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "services/HandTapAnimCtrl.hpp"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Frames of 1/16 s, so the timeline's half and whole seconds fall on frame ends.
constexpr float kStep = 1.0f / 16;

// A tutorial hand with its three sprites as children, all authored hidden.
struct TutorialHand {
  engine::HeadlessHost host{Options()};
  HandTapAnimCtrl* ctrl = nullptr;
  SpriteRenderer* hand = nullptr;
  SpriteRenderer* handTap = nullptr;
  SpriteRenderer* circle = nullptr;

  static engine::HeadlessOptions Options() {
    engine::HeadlessOptions options;
    options.step = kStep;
    return options;
  }

  TutorialHand() {
    engine::World& world = host.world();
    GameObject& root = world.CreateObject("tutorialHand");
    root.SetActive(false);
    hand = &Sprite(root, "hand");
    handTap = &Sprite(root, "handTap");
    circle = &Sprite(root, "circle");
    ctrl = &root.AddComponent<HandTapAnimCtrl>();
    ctrl->hand = hand;
    ctrl->handTap = handTap;
    ctrl->circle = circle;
    root.SetActive(true);
  }

  SpriteRenderer& Sprite(GameObject& parent, const char* name) {
    auto& sprite = host.world().CreateObject(name, &parent).AddComponent<SpriteRenderer>();
    sprite.SetColor(engine::Color::White().WithAlpha(0));
    return sprite;
  }

  void ExpectAlphas(float handAlpha, float handTapAlpha, float circleAlpha, float tolerance = 1e-4f) const {
    EXPECT_NEAR(hand->color().a, handAlpha, tolerance) << "open hand";
    EXPECT_NEAR(handTap->color().a, handTapAlpha, tolerance) << "tapping hand";
    EXPECT_NEAR(circle->color().a, circleAlpha, tolerance) << "ring";
  }
};

// The ring: dimmed from 1 to 0.2 over 0.5 s, and from 0.2 s on faded from where it
// was then to 0 over 0.3 s, the later fade showing (both out-quad).
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float RingDimmedAt(float t) { return 1 - 0.8f * OutQuad(t / 0.5f); }
float RingFadingAt(float t) { return RingDimmedAt(0.2f) * (1 - OutQuad((t - 0.2f) / 0.3f)); }

// Plays one Show() and checks the three alphas at the frames around each change.
void ExpectOneTap(TutorialHand& tutorial) {
  struct Sample {
    int frames;  // since Show()
    float hand, handTap, circle;
  };
  const Sample samples[] = {
      {0, 1, 0, 0},                        // Show() itself, before the timeline moves
      {1, 0, 1, RingDimmedAt(kStep)},      // pressing, the ring from fully opaque
      {3, 0, 1, RingDimmedAt(3 * kStep)},  // just before the lift at 0.2 s
      {4, 1, 0, RingFadingAt(4 * kStep)},  // lifted
      {8, 1, 0, 0},                        // 0.5 s: the ring is gone
      {16, 1, 0, 0},                       // 1 s: the end of the rest
      {40, 1, 0, 0},                       // and nothing after it
  };
  int played = 0;
  tutorial.ctrl->Show();
  for (const Sample& sample : samples) {
    tutorial.host.Frames(sample.frames - played);
    played = sample.frames;
    SCOPED_TRACE(testing::Message() << sample.frames << " frames after Show()");
    tutorial.ExpectAlphas(sample.hand, sample.handTap, sample.circle);
  }
}

TEST(HandTapAnimCtrlTest, NothingShowsBeforeTheFirstShow) {
  TutorialHand tutorial;
  tutorial.host.RunFor(2);
  tutorial.ExpectAlphas(0, 0, 0);
}

TEST(HandTapAnimCtrlTest, ShowPressesThenLiftsAtAFifthOfASecondAndRestsUntilOneSecond) {
  TutorialHand tutorial;
  tutorial.host.Frame();
  ExpectOneTap(tutorial);
}

TEST(HandTapAnimCtrlTest, StopHoldsTheTapAndFadesAllThreeOutOverFourTenthsOfASecond) {
  TutorialHand tutorial;
  tutorial.host.Frame();
  tutorial.ctrl->Show();
  tutorial.host.Frames(4);  // lifted: open hand and ring showing
  tutorial.ctrl->Stop();
  tutorial.host.Frames(6);  // 0.375 s of the fade
  EXPECT_GT(tutorial.hand->color().a, 0.0f);
  EXPECT_LT(tutorial.hand->color().a, 0.05f);
  tutorial.host.Frame();
  tutorial.ExpectAlphas(0, 0, 0);
  tutorial.host.RunFor(2);
  tutorial.ExpectAlphas(0, 0, 0);
}

// The pause dialog stops the game's clock as it covers the prompt: the hand still goes.
TEST(HandTapAnimCtrlTest, StopFadesTheHandOutWhileTheGameIsPaused) {
  TutorialHand tutorial;
  tutorial.host.Frame();
  tutorial.ctrl->Show();
  tutorial.host.Frames(4);
  tutorial.host.world().time().timeScale = 0;
  tutorial.ctrl->Stop();
  tutorial.host.Frames(7);
  tutorial.ExpectAlphas(0, 0, 0);
}

TEST(HandTapAnimCtrlTest, ShowAgainReplaysTheSameTapAfterItEndedAndInTheMiddleOfAStop) {
  TutorialHand tutorial;
  tutorial.host.Frame();
  ExpectOneTap(tutorial);
  {
    SCOPED_TRACE("after the first tap ended");
    ExpectOneTap(tutorial);
  }
  tutorial.host.Frames(2);
  tutorial.ctrl->Show();
  tutorial.host.Frames(2);
  tutorial.ctrl->Stop();
  tutorial.host.Frame();
  {
    SCOPED_TRACE("while a stop fades the hand out");
    ExpectOneTap(tutorial);
  }
}

}  // namespace
