// Every text and icon of the battle screen's interface reads on what is drawn behind
// it, in every theme: the dialogs, the panels and the overlay, shown or not. Every box
// of a dialog or a panel is the theme's, and opaque.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "scenes/UiPalette.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/support/ColorContrast.hpp"

namespace {

using color_contrast::Contrast;
using color_contrast::Over;
using engine::Color;
using engine::GameObject;

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
    path = above->name() + "/" + path;
  }
  return path;
}

// The icons drawn on the interface, by their objects' names. They are never what
// another part stands on.
bool IsIcon(const GameObject& object) {
  for (const char* name : {"icon", "soundOnImg", "soundOffImg", "crownImg", "filledTimerImage"}) {
    if (object.name() == name) return true;
  }
  return false;
}

struct Check {
  std::string path;
  double contrast;
  double needed;
};

// The boxes of the dialogs and of the panels beside them, which a theme paints.
std::vector<const engine::Image*> ThemedBoxes() {
  std::vector<const engine::Image*> boxes;
  const MenuCtrl& menus = *MenuCtrl::Instance();
  for (const MenuBaseCtrl* dialog : menus.DialogsInThemeOrder()) boxes.push_back(dialog->bgToChangeColor);
  for (const MenuPanelCtrl* panel : menus.themedPanels) boxes.push_back(panel->bgToChangeColor);
  return boxes;
}

// Walks one dialog in drawing order, keeping the images drawn so far: what shows behind
// a text or an icon is every earlier image of its dialog under its middle, each over the
// one before, over the screen's background. Dialogs never show over one another's parts.
// Texts need 4.5:1, large ones and icons 3:1; a button's face needs 3:1 on a dialog's box.
class DialogWalk {
 public:
  DialogWalk(Color screen, std::vector<const engine::Image*> boxes, std::vector<Check>& checks)
      : screen_(screen), boxes_(std::move(boxes)), checks_(checks) {}

  void Visit(const GameObject& object) {
    // Its face takes the colour of each value it announces: checked value by value below.
    if (object.name() == "blockCombo") return;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const auto* image = object.GetComponent<engine::Image>();
    if (const auto* text = object.GetComponent<engine::Text>(); text != nullptr && rect != nullptr) {
      const bool large = text->fontSize >= color_contrast::kLargeTextSize;
      CheckOn(object, text->color(), rect->screenRect().center(),
              large ? color_contrast::kReadable : color_contrast::kReadableSmall);
    }
    if (image != nullptr && rect != nullptr) {
      const engine::Vec2 middle = rect->screenRect().center();
      if (IsIcon(object)) {
        CheckOn(object, image->color(), middle, color_contrast::kReadable);
      } else {
        if (object.GetComponent<engine::Button>() != nullptr) CheckOnItsBox(object, image->color(), middle);
        const bool box = std::find(boxes_.begin(), boxes_.end(), image) != boxes_.end();
        drawn_.push_back({rect->screenRect(), image->color(), box});
      }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i));
  }

 private:
  struct Layer {
    engine::Rect area;
    Color color;
    bool box;
  };

  // Against the box under it, not against another button of the same place that never
  // shows with it; nothing for a button off the boxes.
  void CheckOnItsBox(const GameObject& object, Color color, engine::Vec2 middle) {
    Color behind = screen_;
    bool onABox = false;
    for (const Layer& layer : drawn_) {
      if (!layer.area.Contains(middle)) continue;
      if (layer.box) behind = Over(layer.color, behind);
      onABox = onABox || layer.box;
    }
    if (onABox)
      checks_.push_back({PathOf(object), Contrast(Over(color, behind), behind), color_contrast::kReadable});
  }

  void CheckOn(const GameObject& object, Color color, engine::Vec2 middle, double needed) {
    Color behind = screen_;
    for (const Layer& layer : drawn_) {
      if (layer.area.Contains(middle)) behind = Over(layer.color, behind);
    }
    checks_.push_back({PathOf(object), Contrast(Over(color, behind), behind), needed});
  }

  Color screen_;
  std::vector<const engine::Image*> boxes_;
  std::vector<Check>& checks_;
  std::vector<Layer> drawn_;
};

class DialogContrastTest : public BattleFixture {};

TEST_F(DialogContrastTest, EveryTextAndIconReadsOnItsBackgroundInEveryTheme) {
  LoadBattle();
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  const GameObject& canvas = *world().FindObject("Canvas");
  for (std::size_t id = 0; id < themes.themes.size(); ++id) {
    SCOPED_TRACE("theme " + std::to_string(id));
    themes.SetTheme(static_cast<int>(id));
    std::vector<Check> checks;
    for (std::size_t i = 0; i < canvas.childCount(); ++i) {
      DialogWalk(themes.CurTheme().bgColor, ThemedBoxes(), checks).Visit(*canvas.GetChild(i));
    }
    ASSERT_GT(checks.size(), 40u) << "the walk reached the dialogs";
    for (const Check& check : checks) {
      EXPECT_GE(check.contrast, check.needed) << check.path;
    }
  }
}

}  // namespace

namespace {

// Each dialog's box and each panel's, in each theme: the theme's dialog colour, which is
// its background, opaque, so nothing of the board under it shows through.
TEST_F(DialogContrastTest, EveryDialogAndPanelBoxIsTheThemesOwnAndOpaqueInEveryTheme) {
  LoadBattle();
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  GameObject& canvas = *world().FindObject("Canvas");
  const char* const boxes[] = {"boostersBox", "levelBox", "pauseBox", "popup",   "revivePanel",
                               "gameOverBox", "rateBox",  "themeBox", "aboutBox"};
  for (std::size_t id = 0; id < themes.themes.size(); ++id) {
    themes.SetTheme(static_cast<int>(id));
    const Color dialogColor = themes.CurTheme().bgColor;
    for (const char* name : boxes) {
      SCOPED_TRACE("theme " + std::to_string(id) + ", " + name);
      const GameObject* box = canvas.FindInSubtree(name);
      ASSERT_NE(box, nullptr);
      const Color color = box->GetComponent<engine::Image>()->color();
      EXPECT_EQ(color, dialogColor);
      EXPECT_EQ(color.a, 1);
    }
  }
}

// The milestone banner takes the colour of the value it announces.
TEST_F(DialogContrastTest, TheMilestoneBannerReadsForEveryValueInEveryTheme) {
  LoadBattle();
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  const GameObject& banner = *battle().blockCombo;
  for (std::size_t id = 0; id < themes.themes.size(); ++id) {
    themes.SetTheme(static_cast<int>(id));
    for (int value = 2; value <= 4096; value *= 2) {
      SCOPED_TRACE("theme " + std::to_string(id) + ", value " + std::to_string(value));
      battle().BlockPop(value);
      const Color face = banner.GetChild(0)->GetComponent<engine::Image>()->color();
      EXPECT_GE(Contrast(battle().blockComboTxt->color(), face), color_contrast::kReadable);
    }
  }
}

}  // namespace

namespace {

// The score, record, coins and level numbers stand on the ceiling the board hangs from,
// in the theme's mask colour, not on the screen's background.
TEST_F(DialogContrastTest, TheTopLineReadsOnTheCeilingInEveryTheme) {
  LoadBattle();
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  // The battle overlay's bar across the top of the screen.
  GameObject& overlay = *world().FindObject("topBar");
  // Where the board's top row starts at its highest, in canvas units.
  const float ceilingFrom =
      engine::Camera::main()
          ->WorldToScreenPoint({0, BattleCtrl::BoardMoveUpMaxY + BattleCtrl::BoardLocalYStart, 0})
          .y;
  for (std::size_t id = 0; id < themes.themes.size(); ++id) {
    themes.SetTheme(static_cast<int>(id));
    int checked = 0;
    for (std::size_t i = 0; i < overlay.childCount(); ++i) {
      const GameObject& part = *overlay.GetChild(i);
      const auto* text = part.GetComponent<engine::Text>();
      const auto* rect = part.GetComponent<engine::RectTransform>();
      if (text == nullptr || rect == nullptr || rect->screenRect().center().y < ceilingFrom) continue;
      EXPECT_GE(Contrast(text->color(), themes.CurTheme().maskColor), color_contrast::kReadable)
          << "theme " << id << ": " << part.name();
      ++checked;
    }
    EXPECT_GE(checked, 4) << "the score, the record and the level numbers";
    // The level bar: its track and what fills it stand out from the ceiling like the texts.
    const GameObject& bar = *overlay.FindInSubtree("levelSlider");
    EXPECT_GT(bar.GetComponent<engine::RectTransform>()->screenRect().center().y, ceilingFrom);
    const engine::Image& track = *bar.GetComponent<engine::Image>();
    const engine::Image& fill = *bar.GetComponent<engine::Slider>()->fillImage();
    for (const engine::Image* part : {&track, &fill}) {
      EXPECT_GE(Contrast(Over(part->color(), themes.CurTheme().maskColor), themes.CurTheme().maskColor),
                color_contrast::kReadable)
          << "theme " << id << ": the level bar's " << (part == &track ? "track" : "fill");
    }
  }
}

}  // namespace

namespace {

// The notice shows over any dialog, and for a moment after one closes over the bar at
// the top of the screen: its face is opaque, so its text reads on it whatever lies
// behind, and the face or its frame stands out from everything that can lie behind it,
// dimmed by a dialog or not, in every theme, light or dark.
TEST_F(DialogContrastTest, TheNoticeReadsAndStandsOutOverAnythingInEveryTheme) {
  LoadBattle();
  const BoosterController& boosters = *BoosterController::instance;
  const Color frame = boosters.notiObject->GetComponent<engine::Image>()->color();
  const GameObject& faceObject = *boosters.NotiTxt->gameObject().parent();
  ASSERT_NE(&faceObject, boosters.notiObject);
  const Color face = faceObject.GetComponent<engine::Image>()->color();
  EXPECT_EQ(frame.a, 1);
  EXPECT_EQ(face.a, 1);
  EXPECT_GE(Contrast(boosters.NotiTxt->color(), face), color_contrast::kReadable);
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  for (const Theme& theme : themes.themes) {
    for (const Color part : {theme.bgColor, theme.maskColor, theme.numberColor, theme.crownColor}) {
      for (const bool dimmed : {false, true}) {
        const Color behind = dimmed ? Over(ui_palette::kDim, part) : part;
        EXPECT_GE(std::max(Contrast(frame, behind), Contrast(face, behind)), color_contrast::kReadable)
            << "theme " << static_cast<int>(theme.id) << (dimmed ? ", under a dialog's dim" : "");
      }
    }
  }
}

}  // namespace
