// The app-state notifier, the journal, the placeholders in the picture, and frames
// with nothing to do that must not allocate.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/DrawList.hpp"
#include "tests/adnet/AdnetTestSupport.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/ColorContrast.hpp"

namespace {

using adnet::AppState;
using adnet::Format;
using adnet_test::NetworkTest;
using Lines = std::vector<std::string>;

class NetworkMiscTest : public NetworkTest {
 protected:
  // Receives the answers and notices in these tests; it outlives the callbacks' captured locals,
  // but with RunFor and Frames called in the test body they are delivered while those locals
  // exist.
  adnet::Scope scope;
};

TEST_F(NetworkMiscTest, TheAppStateReachesEverySubscriberInALaterStep) {
  std::vector<std::string> heard;
  adnet::Scope other;
  // Held by pointer so that it can end after subscribing. Its subscription must end with it,
  // without a call to Unsubscribe.
  auto gone = std::make_unique<adnet::Scope>();
  adnet::AppStateEventNotifier::Subscribe(scope, [&heard](AppState s) {
    heard.push_back(s == AppState::Background ? "first: background" : "first: foreground");
  });
  adnet::AppStateEventNotifier::Subscribe(other, [&heard](AppState) { heard.push_back("other"); });
  adnet::AppStateEventNotifier::Subscribe(*gone, [&heard](AppState) { heard.push_back("gone"); });
  gone.reset();
  network.SetAppState(AppState::Background);
  EXPECT_TRUE(heard.empty());
  Frames(1);
  EXPECT_EQ(heard, (Lines{"first: background", "other"}));

  heard.clear();
  // Subscriptions are removed by scope, so the first subscriber, which has another one, still
  // hears the next change.
  adnet::AppStateEventNotifier::Unsubscribe(other);
  network.SetAppState(AppState::Foreground);
  Frames(1);
  EXPECT_EQ(heard, Lines{"first: foreground"});
}

TEST_F(NetworkMiscTest, TheJournalSaysWhatHappenedAndKeepsTheLatestLines) {
  // Only the rewarded format goes unfilled, which gives the journal one line of each outcome.
  network.SetFill(Format::Rewarded, 0);
  auto interstitial = LoadInterstitial(scope);
  adnet::RewardedAd::Load("unit", {}, scope, [](auto, auto) {});
  RunFor(1);
  ASSERT_NE(interstitial, nullptr);
  interstitial->Show();
  Frames(1);
  network.Close();
  Frames(1);
  // No frame follows: the journal takes the line at once, while subscribers would hear of the
  // change only in a later step.
  network.SetAppState(AppState::Background);
  EXPECT_EQ(network.TakeJournal(),
            (Lines{"load Interstitial twofold-test/interstitial: filled", "load Rewarded unit: no fill",
                   "show Interstitial", "opened Interstitial", "impression Interstitial",
                   "paid Interstitial 1500000 USD", "closed Interstitial", "app state Background"}));
  EXPECT_TRUE(network.TakeJournal().empty()) << "taking drains it";

  // Begins with Foreground because the last state set was Background, so each call in the loop is
  // a real change. Ten more than the journal keeps makes it drop its oldest lines.
  for (std::size_t i = 0; i < adnet::Network::kJournalKept + 10; ++i) {
    network.SetAppState(i % 2 == 0 ? AppState::Foreground : AppState::Background);
  }
  // Makes the newest line the same whether the loop ended on Foreground or on Background, which
  // depends on the number kept being odd or even.
  network.SetAppState(AppState::Background);
  const Lines kept = network.TakeJournal();
  ASSERT_EQ(kept.size(), adnet::Network::kJournalKept);
  EXPECT_EQ(kept.back(), "app state Background");
}

TEST_F(NetworkMiscTest, TheRequestConfigurationIsStored) {
  adnet::MobileAds::SetRequestConfiguration({true});
  adnet::MobileAds::SetiOSAppPauseOnBackground(true);
  EXPECT_TRUE(network.requestConfiguration().sameAppKeyEnabled);
  EXPECT_TRUE(network.iOSAppPauseOnBackground());
}

TEST_F(NetworkMiscTest, SteadyFramesDoNotAllocate) {
  adnet::BannerView banner("unit", adnet::kBannerSize, adnet::AdPosition::Bottom);
  banner.LoadAd({});
  RunFor(1);
  auto rewarded = LoadRewarded(scope);
  ASSERT_NE(rewarded, nullptr);
  // The end of the countdown queues nothing this way (a reward is an event, not a
  // steady frame), while its text still changes and the close button comes.
  network.SetRewardTiming({adnet::RewardTiming::When::Never, 0});
  // Raised after the other loads were answered, since the helpers wait for the current latency.
  // The two loops below take 7.5 s each, so a load asked for now stays pending through both.
  network.SetLatency(100);
  adnet::InterstitialAd::Load("unit", {}, scope, [](auto, auto) {});  // waits all along
  rewarded->Show(nullptr);
  Frames(2);  // delivers opened and impression
  const engine::ScreenInfo screen{540, 960, 0};
  engine::DrawList list;
  network.AppendPlaceholders(list, screen);  // warm-up: the list's buffers grow

  long allocations = 0;
  // Sixty steps of 0.125 s are 7.5 s, so the loop passes the end of the 5 s countdown and measures
  // the card both with its changing text and with its close button.
  for (int frame = 0; frame < 60; ++frame) {  // the countdown's text changes on the way
    list.Reset();
    // Made anew in each pass and after the Reset, so it counts the step and the drawing alone; the
    // sum is checked after the loop, outside the counted part.
    const testing_support::AllocationCounter counter;
    network.StepCovered(adnet_test::kStep);
    network.AppendPlaceholders(list, screen);
    allocations += counter.Count();
  }
  EXPECT_EQ(allocations, 0) << "covered";
  // Succeeds without force only because the loop above ran the countdown out.
  EXPECT_TRUE(network.Close());
  Frames(2);  // closed
  allocations = 0;
  for (int frame = 0; frame < 60; ++frame) {
    list.Reset();
    const testing_support::AllocationCounter counter;
    world.RunFrame(adnet_test::kStep);
    network.AppendPlaceholders(list, screen);
    allocations += counter.Count();
  }
  EXPECT_EQ(allocations, 0) << "world frames with a banner on screen and a load under way";
}

// The texts of a list, in order.
Lines Texts(const engine::DrawList& list) {
  Lines texts;
  for (const engine::UiDrawItem& item : list.uiItems()) {
    // Copies the text into a string of its own, so the result stays valid after the list is reset
    // and drawn again.
    if (item.kind == engine::UiDrawKind::Text) texts.emplace_back(item.text);
  }
  return texts;
}

// Corner 0 is the lower left and corner 2 the upper right, so two comparisons at each are enough
// for boxes that are not rotated. Shared edges count as inside, which lets a label as large as its
// button find it.
bool Inside(const engine::UiDrawItem& inner, const engine::UiDrawItem& outer) {
  return inner.corners[0].x >= outer.corners[0].x && inner.corners[0].y >= outer.corners[0].y &&
         inner.corners[2].x <= outer.corners[2].x && inner.corners[2].y <= outer.corners[2].y;
}

// Every text reads on the box drawn last under it, and a text the size of its box does
// not fill it (a label that touches its button's edges reads badly).
void ExpectTextsReadable(const engine::DrawList& list) {
  const auto& items = list.uiItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != engine::UiDrawKind::Text) continue;
    const engine::UiDrawItem* below = nullptr;
    // Walks back from the item just before the text, because later items are drawn over earlier
    // ones and the nearest image is the background seen. The test comes before the decrement, so
    // the unsigned index stops at 0 and a text in first place looks at nothing.
    for (std::size_t j = i; j-- > 0;) {
      if (items[j].kind == engine::UiDrawKind::Image && Inside(items[i], items[j])) {
        below = &items[j];
        break;
      }
    }
    // Leaves this helper before the null pointer is read below; the calling test goes on with its
    // next line.
    ASSERT_NE(below, nullptr) << items[i].text << " has nothing under it";
    EXPECT_GE(color_contrast::Contrast(items[i].color, below->color), 7.0) << items[i].text;
    // The font size must stay below three quarters of the box height: a box 40 high takes anything
    // under 30.
    EXPECT_LT(items[i].fontSize, below->size.y * 0.75f) << items[i].text << " touches its box";
  }
}

TEST_F(NetworkMiscTest, PlaceholdersSayPlainlyWhatTheyAre) {
  const engine::ScreenInfo screen{540, 960, 0};
  engine::DrawList list;
  // It also takes index 0, which is why the banner's strip is looked up at index 1 further down.
  list.AddUiItem();  // what the game drew stays first
  adnet::BannerView banner(std::string(adnet::TestAdUnits::Banner), adnet::kBannerSize,
                           adnet::AdPosition::Bottom);
  adnet::BannerView mrec(std::string(adnet::TestAdUnits::MRec), adnet::kMediumRectangleSize,
                         adnet::AdPosition::Center);
  banner.LoadAd({});
  mrec.LoadAd({});
  RunFor(1);
  network.AppendPlaceholders(list, screen);
  EXPECT_EQ(Texts(list), (Lines{"Ad", "Test advertisement", "Banner - twofold-test/banner", "Ad",
                                "Test advertisement", "MRec - twofold-test/mrec"}));
  // The banner strip stands at the bottom centre, 320 dp of 360 wide; the MRec in the middle.
  const engine::UiDrawItem& strip = list.uiItems()[1];
  EXPECT_FLOAT_EQ(strip.corners[0].y, 0);
  // 320 dp on a 540 pixel screen taken as 360 dp wide is 320 * 1.5 = 480 pixels; the 60 left over
  // are split evenly, so the strip starts at x = 30.
  EXPECT_FLOAT_EQ(strip.size.x, 480);
  EXPECT_FLOAT_EQ(strip.corners[0].x, 30);
  ExpectTextsReadable(list);

  // Takes the MRec's texts out of the picture, so the two that are counted below belong to the
  // strip and the card.
  mrec.Hide();
  auto rewarded = LoadRewarded(scope);
  ASSERT_NE(rewarded, nullptr);
  rewarded->Show(nullptr);
  list.Reset();
  network.AppendPlaceholders(list, screen);
  Lines texts = Texts(list);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Test advertisement"), 2) << "the strip and the card";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rewarded - twofold-test/rewarded"), 1);
  EXPECT_EQ(texts.back(), "Reward in 5 s");
  ExpectTextsReadable(list);
  const auto& items = list.uiItems();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const engine::UiDrawItem& item) {
    return item.kind == engine::UiDrawKind::Image && item.corners[0] == engine::Vec2{0, 0} &&
           item.size == engine::Vec2{540, 960} && item.color.a == 1;
  })) << "an opaque card covers the screen";

  // Leaves 3.5 s of the 5, which the label rounds up to 4.
  network.StepCovered(1.5f);
  list.Reset();
  network.AppendPlaceholders(list, screen);
  EXPECT_EQ(Texts(list).back(), "Reward in 4 s");
  // Goes past the 3.5 s that are left; the label changes to the close button's instead of counting
  // below zero.
  network.StepCovered(4.0f);
  list.Reset();
  network.AppendPlaceholders(list, screen);
  EXPECT_EQ(Texts(list).back(), "Close");
  ExpectTextsReadable(list);
  // The button's box is drawn just before its label, and the label comes last, so the box is the
  // last item but one.
  const engine::UiDrawItem& button = list.uiItems()[list.uiItems().size() - 2];
  const engine::Rect close = network.closeButtonRect(screen);
  // The box drawn has to match the rectangle that takes the press, or the player would tap beside
  // the button.
  EXPECT_EQ(button.corners[0], close.min());
  EXPECT_EQ(button.corners[2], close.max());
}

}  // namespace
