// Block numbers by length: every text of one length is laid out alike, its glyphs as
// large as the block's face allows and clear of its outline ring.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BlockValueText.hpp"
#include "board/NumberCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

// The face is 2.3 units wide; its outline ring's inner edge lies 0.2 inside that.
constexpr float kRingInside = 0.95f;

// One drawn digit: its centre and drawn size, in the units of the digit's parent, so a scale on
// the block itself does not enter the numbers.
struct Glyph {
  float x, y, width, height;
};

// A renderer's drawSize, when set, takes the place of the sprite's own size; the digit's local
// scale applies to either.
std::vector<Glyph> GlyphsOf(const NumberCtrl& number) {
  std::vector<Glyph> glyphs;
  for (const engine::GameObject* digit : number.digits) {
    const auto* renderer = digit->GetComponent<engine::SpriteRenderer>();
    const engine::Vec2 size = renderer->drawSize.value_or(renderer->sprite->worldSize());
    glyphs.push_back({digit->localPosition().x, digit->localPosition().y, size.x * digit->localScale().x,
                      size.y * digit->localScale().y});
  }
  return glyphs;
}

// Compares floats exactly, since texts of one length should get the very same numbers. Lists of
// different lengths are unequal.
bool SameLayout(const std::vector<Glyph>& a, const std::vector<Glyph>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Glyph& p, const Glyph& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  });
}

class NumberLayoutTest : public BattleFixture {};

TEST_F(NumberLayoutTest, EveryValueOfOneLengthLooksAlikeAndFillsTheFaceInsideItsRing) {
  LoadBattle();
  BlockCtrl* block = Place(0, 0, 2);
  const NumberCtrl& number = *block->numberCtrl;
  std::map<std::size_t, std::vector<Glyph>> layoutByLength;
  // The last value is 2^30; one more shift would overflow a 32-bit int.
  for (int power = 1; power <= 30; ++power) {
    const int value = 1 << power;
    SCOPED_TRACE(value);
    block->SetNumber(value);
    const std::size_t length = BlockValueText(value).size();
    const std::vector<Glyph> glyphs = GlyphsOf(number);
    ASSERT_EQ(glyphs.size(), length);
    // emplace keeps the first layout stored for a length, so 2 sets the one that 4 and 8 are held
    // against, and 16 starts the next.
    const auto [known, isNew] = layoutByLength.emplace(length, glyphs);
    EXPECT_TRUE(isNew || SameLayout(glyphs, known->second)) << "a text of " << length << " glyphs moved";

    for (const Glyph& g : glyphs) {
      EXPECT_FLOAT_EQ(g.width, glyphs.front().width) << "one glyph width per text";
      // The row is centred on offsetX, so a glyph's outer edge is measured from there: one 0.4
      // wide and 0.7 out reaches 0.9, inside 0.95.
      EXPECT_LE(std::fabs(g.x - number.offsetX) + g.width / 2, kRingInside);
      EXPECT_LE(std::fabs(g.y) + g.height / 2, kRingInside);
    }
    // The distance between the outer centres plus half a glyph at each end: centres at -0.625 and
    // 0.625 with glyphs 0.6 wide give 1.85, above the 1.805 asked of long texts.
    const float rowWidth = glyphs.back().x - glyphs.front().x + glyphs.front().width;
    if (length >= 3) {
      EXPECT_GE(rowWidth, 0.95f * 2 * kRingInside) << "a long text uses the face's width";
    }
  }
  EXPECT_EQ(layoutByLength.size(), 4u) << "block texts run from one to four glyphs";
  // Starts huge so the first length passes; the map then yields lengths in rising order, and equal
  // widths are allowed.
  float shorterTextsGlyph = 1e9f;
  for (const auto& [length, glyphs] : layoutByLength) {
    EXPECT_LE(glyphs.front().width, shorterTextsGlyph) << "a longer text never has larger glyphs: " << length;
    shorterTextsGlyph = glyphs.front().width;
  }
}

TEST_F(NumberLayoutTest, PointsUseTheBlocksTextAfterTheirPlus) {
  LoadBattle();
  BlockCtrl* block = Place(0, 0, 2);
  NumberCtrl& ctrl = *block->numberCtrl;
  struct Case {
    const char* given;
    const char* shown;
  };
  for (const Case c : {Case{"+8", "+8"}, Case{"+8192", "+8192"}, Case{"+16384", "+16K"},
                       Case{"+1048576", "+1M"}, Case{"524288", "512K"}}) {
    // One control takes each text in turn, so the exact count below also shows that no glyph of a
    // longer text stays behind: "+16K" needs four after the five of "+8192".
    ctrl.SetValue(c.given);
    const std::string shown = c.shown;
    ASSERT_EQ(ctrl.digits.size(), shown.size()) << c.given;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(ctrl.digits[i]->GetComponent<engine::SpriteRenderer>()->sprite,
                Assets().digits.Get(NumberSpriteSource::IndexOf(shown[i])))
          << c.given << " glyph " << i;
    }
  }
}

TEST(NumberSpriteSourceTest, TheGameHasASpriteForEveryGlyphAllOfOneSize) {
  const std::unique_ptr<GameAssets> built = GameAssets::Build();
  const GameAssets& assets = *built;
  ASSERT_EQ(assets.digits.Count(), static_cast<int>(NumberSpriteSource::kGlyphs.size()));
  for (int i = 0; i < assets.digits.Count(); ++i) {
    ASSERT_NE(assets.digits.Get(i), nullptr) << NumberSpriteSource::kGlyphs[static_cast<std::size_t>(i)];
    // Where no drawSize is set, glyph sizes come from the sprite, so one odd sprite would make
    // texts of equal length differ.
    EXPECT_EQ(assets.digits.Get(i)->worldSize(), assets.digits.Get(0)->worldSize());
  }
  // The plus follows the ten digits, each of which sits at its own value.
  EXPECT_EQ(NumberSpriteSource::IndexOf('+'), 10);
  EXPECT_EQ(NumberSpriteSource::IndexOf('7'), 7);
}

}  // namespace
