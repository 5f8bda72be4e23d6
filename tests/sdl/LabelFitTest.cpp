// Every text drawn on a button or a box of the battle screen fits inside it with room to
// spare, measured with the game's own font: no caption touches its button's edge. Texts
// the game writes while it runs are checked with the longest they get.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BattleCtrl.hpp"
#include "board/CountLabel.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/FontSizes.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"

namespace {

using engine::GameObject;

struct LongestText {
  const char* object;
  const char* text;
};

// What the game writes into labels that stand on a face, at their longest; every text
// of a label that shows several.
constexpr LongestText kLongest[] = {
    {"congratsTxt", "Congratulations!\nYou have achieved 1048576."},
    {"NotiTxt", "Not Enough Coins"},
    {"NotiTxt", "Ad Not Available"},
};

// How much of a face a text may not use, per side, as shares of the face's height: a
// pill's ends are round, so its text keeps clear of them; a box keeps a border.
struct Margins {
  float across, up;
};

std::optional<Margins> MarginsOf(const engine::Image& face) {
  if (face.sprite == nullptr) return std::nullopt;
  const std::string& name = face.sprite->name();
  if (name == "Button") return Margins{0.42f, 0.12f};
  if (name == "Panel" || name == "CardPanel") return Margins{0.04f, 0.03f};
  return std::nullopt;
}

// The nearest object at or above `object` that draws a face texts may stand on.
const engine::Image* FaceOf(const GameObject& object) {
  for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
    const auto* image = at->GetComponent<engine::Image>();
    if (image != nullptr && MarginsOf(*image)) return image;
  }
  return nullptr;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
    path = above->name() + "/" + path;
  }
  return path;
}

void Collect(const GameObject& object, std::vector<const GameObject*>& texts) {
  if (object.GetComponent<engine::Text>() != nullptr) texts.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), texts);
}

class LabelFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = engine::GameFontPath();
    ASSERT_FALSE(path.empty()) << "no font to measure with";
    fonts_ = std::make_unique<engine::FontSizes>(path);
    assets_ = GameAssets::Build();
    host_ = std::make_unique<engine::HeadlessHost>();
    RegisterScreens(host_->world(), *assets_);
    host_->world().scenes().LoadScene("Battle");
    host_->Frame();
    host_->Frame();
    // The shop lays out its slots when it first opens.
    MenuCtrl::Instance()->menuTheme->gameObject().SetActive(true);
    host_->Frame();
  }

  // The text's ink as laid out in its rect: its width and height in canvas units.
  engine::Vec2 InkSize(const engine::Text& text) {
    TTF_Font* font = fonts_->At(static_cast<int>(text.fontSize + 0.5f));
    EXPECT_NE(font, nullptr);
    if (font == nullptr) return {};
    int widest = 0;
    const std::vector<std::string> lines = LinesOf(text.text());
    for (const std::string& line : lines) {
      int w = 0, h = 0;
      TTF_SizeUTF8(font, line.c_str(), &w, &h);
      widest = std::max(widest, w);
    }
    // Capitals and digits stand about 0.73 em tall; lines are a line skip apart.
    const float lineHeight = 0.73f * text.fontSize;
    const float height = lineHeight + static_cast<float>(lines.size() - 1) * TTF_FontLineSkip(font);
    return {static_cast<float>(widest), height};
  }

  void ExpectFits(const GameObject& object, const engine::Text& text, const engine::Image& face) {
    const engine::Rect faceRect = face.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    const engine::Rect textRect = object.GetComponent<engine::RectTransform>()->canvasRect();
    const Margins margins = *MarginsOf(face);
    const engine::Vec2 ink = InkSize(text);
    // Texts are centred in their rects, or start at the left edge or end at the right.
    float left = textRect.center().x - ink.x / 2;
    if (text.alignment == engine::TextAnchor::MiddleLeft) left = textRect.x;
    if (text.alignment == engine::TextAnchor::MiddleRight) left = textRect.max().x - ink.x;
    const float right = left + ink.x;
    const float bottom = textRect.center().y - ink.y / 2, top = textRect.center().y + ink.y / 2;
    const float side = margins.across * faceRect.height, edge = margins.up * faceRect.height;
    const std::string what = PathOf(object) + " \"" + text.text() + "\" (" + std::to_string(ink.x) + " of " +
                             std::to_string(faceRect.width) + " wide)";
    EXPECT_GE(left, faceRect.x + side) << what << " runs into the left edge";
    EXPECT_LE(right, faceRect.max().x - side) << what << " runs into the right edge";
    EXPECT_GE(bottom, faceRect.y + edge) << what << " runs into the bottom edge";
    EXPECT_LE(top, faceRect.max().y - edge) << what << " runs into the top edge";
  }

  std::unique_ptr<engine::FontSizes> fonts_;
  std::unique_ptr<GameAssets> assets_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(LabelFitTest, EveryTextOnAButtonOrABoxFitsWithAMargin) {
  std::vector<const GameObject*> texts;
  const GameObject* canvas = host_->world().FindObject("Canvas");
  ASSERT_NE(canvas, nullptr);
  Collect(*canvas, texts);
  int checked = 0;
  for (const GameObject* object : texts) {
    auto* text = const_cast<engine::Text*>(object->GetComponent<engine::Text>());
    std::vector<std::string> written;
    for (const LongestText& longest : kLongest) {
      if (object->name() == longest.object) written.emplace_back(longest.text);
    }
    if (written.empty()) written.push_back(text->text());
    const engine::Image* face = FaceOf(*object);
    for (const std::string& each : written) {
      text->SetText(each);
      if (face == nullptr || text->text().empty()) continue;
      ExpectFits(*object, *text, *face);
      ++checked;
    }
  }
  // Every dialog's buttons were among them.
  EXPECT_GE(checked, 30);
}

// The score and the record keep to their boxes in the top bar however long they get, so
// they never run into the NEXT slot or the coin counter beside them: the usual numbers at
// their full size, longer ones shrunk to the box.
TEST_F(LabelFitTest, TheScoreAndTheRecordStayInTheirBoxesAtAnyLength) {
  BattleCtrl& battle = *BattleCtrl::Instance();
  for (engine::Text* label : {battle.scoreTxt, battle.recordTxt}) {
    const float fullSize = label->fontSize;
    const float boxWidth = label->gameObject().GetComponent<engine::RectTransform>()->canvasRect().width;
    for (const std::int64_t value : {0LL, 98765LL, 999999LL, 1234567LL, 12345678LL, 2147483647LL}) {
      count_label::Show(*label, value, fullSize);
      const std::string what = label->gameObject().name() + " " + std::to_string(value);
      EXPECT_EQ(label->text(), std::to_string(value)) << what;
      EXPECT_LE(InkSize(*label).x, boxWidth) << what << " at size " << label->fontSize;
      EXPECT_GE(label->fontSize, fullSize * 0.5f) << what << " shrinks past reading";
      // Numbers of a usual game keep the size they were laid out with.
      if (value <= 98765) {
        EXPECT_EQ(label->fontSize, fullSize) << what;
      }
    }
    count_label::Show(*label, 0, fullSize);
  }
}

}  // namespace

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

void CollectButtonsAndCaptions(const GameObject& object, std::vector<const GameObject*>& found) {
  const bool caption = object.name().size() > 7 && object.name().ends_with("Caption");
  if (object.GetComponent<engine::Button>() != nullptr || caption) found.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectButtonsAndCaptions(*object.GetChild(i), found);
}

TEST_F(LabelFitTest, TheNoticeOfAButtonThatCannotActHidesNoButton) {
  const GameObject* canvas = host_->world().FindObject("Canvas");
  const GameObject* notice = host_->world().FindObject("notiObject");
  ASSERT_NE(notice, nullptr);
  const engine::Rect noticeRect = notice->GetComponent<engine::RectTransform>()->canvasRect();
  std::vector<const GameObject*> buttons;
  CollectButtonsAndCaptions(*canvas, buttons);
  EXPECT_GE(buttons.size(), 30u);
  for (const GameObject* button : buttons) {
    EXPECT_FALSE(Overlap(button->GetComponent<engine::RectTransform>()->canvasRect(), noticeRect))
        << PathOf(*button) << " lies under the notice";
  }
}

}  // namespace
