/*
 * Builds the theme shop's dialog as a tree of objects and hands the parts to the controllers that
 * run it. The dialog gets its box, title, coin count, an empty grid and a close button, while a
 * single slot is built apart as a template. MenuThemeCtrl receives the grid and the template, and
 * MenuItemThemeCtrl the parts inside a slot. Areas are x, y, width and height within the parent,
 * with y going up. Controllers hold plain pointers to these parts, so a part taken out here needs
 * its pointer dealt with there.
 */
#include "scenes/ThemeShopUi.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/FocusGroup.hpp"
#include "menus/MenuItemThemeCtrl.hpp"
#include "menus/ThemePreview.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/UiPalette.hpp"
#include "services/UiGrid.hpp"
#include "services/ZoomButtonCtrl.hpp"

using engine::Color;
using engine::GameObject;

namespace {

using ui_palette::kDim;
using ui_palette::kGold;
using ui_palette::kGrey;
using ui_palette::kPanel;
// The slot's own parts keep their colours in every theme, so their texts sit on them.
constexpr Color kSlotBack{0.09f, 0.1f, 0.14f, 1};
constexpr Color kPriceTag{0.05f, 0.06f, 0.09f, 1};
constexpr Color kSoonFace{0.2f, 0.21f, 0.27f, 1};
constexpr Color kSoonText{0.8f, 0.82f, 0.88f, 1};

// Box-local layout, canvas units; the box is 960 × 1580.
constexpr float kSlotSize = 230;
constexpr float kSlotGap = 30;
constexpr int kColumns = 3;

// Bundles what the builders need. It only borrows both references and lives on the stack of
// BuildThemeShop, so no callback may keep it.
struct Shop {
  engine::World& world;
  const GameAssets& assets;
  const engine::Sprite* S(const char* name) const { return assets.Sprite(name); }
};

void BuildPriceTag(Shop& shop, GameObject& slot, MenuItemThemeCtrl& item) {
  // Takes the slot's lower part, from 14 to 70 of its 230 units. The coin ends at 50 and the price
  // runs from 58 to 168, leaving 22 units free on the right. The "1000" is only the text the label
  // is built with.
  GameObject& tag = ui_kit::Element(shop.world, "coinContainer", slot, {20, 14, 190, 56});
  ui_kit::AddImage(tag, shop.S("Button"), kPriceTag);
  ui_kit::AddImage(ui_kit::Element(shop.world, "coinIcon", tag, {14, 10, 36, 36}), shop.S("CoinGold"),
                   Color::White());
  // The price starts right of the coin and keeps clear of the tag's round end.
  item.coinTxt = &ui_kit::AddText(ui_kit::Element(shop.world, "coinTxt", tag, {58, 0, 110, 56}), "1000", 34,
                                  kGold, engine::TextAnchor::MiddleLeft);
  item.coinContainer = &tag;
}

// The preview's blocks, 2 and 4 above 8 and 16, as big as the slot allows with the
// numbers still easy to read.
constexpr float kMiniBlock = 72;
constexpr float kMiniGap = 12;
constexpr float kDigitHeight = 34;
constexpr float kDigitWidth = kDigitHeight * 0.75f;  // the digit pictures' own shape
// With a height of 34 a digit is 25.5 wide and the next one starts 21.9 further on, so
// neighbouring pictures overlap slightly.
constexpr float kDigitPitch = kDigitWidth * 0.86f;   // their glyphs leave room at the sides

// Builds one block inside a holder at `area`, so the parts' own coordinates start from the
// holder's corner. Both faces are created, the outline one and the shadow one, and `block` gets a
// pointer to each; choosing between them is not done here.
void BuildMiniBlock(Shop& shop, GameObject& preview, int value, ui_kit::Area area,
                    ThemePreview::MiniBlock& block) {
  GameObject& holder = ui_kit::Element(shop.world, "block" + std::to_string(value), preview, area);
  block.bottom =
      &ui_kit::AddImage(ui_kit::Fill(shop.world, "bottom", holder), shop.S("BlockBottom"), Color::White());
  block.outlineFace = &ui_kit::AddImage(ui_kit::Fill(shop.world, "outlineFace", holder),
                                        shop.S("BlockTopOutline"), Color::White());
  // The shadow style's face is a little shorter than the bottom and sits on its top,
  // as on the board.
  const float faceHeight = area.height * (2.2f / 2.3f);
  // For a block of 72 the face is about 68.9 high and starts 3.1 above the bottom edge, so the two
  // tops are level.
  block.shadowFace = &ui_kit::AddImage(ui_kit::Element(shop.world, "shadowFace", holder,
                                                       {0, area.height - faceHeight, area.width, faceHeight}),
                                       shop.S("BlockTopShadow"), Color::White());
  const std::string digits = std::to_string(value);
  // One pitch for each digit but the last, which counts with its full width. For "16" that is 21.9
  // + 25.5 = 47.4, so the row starts 12.3 in from the left of a 72 block. The text of a number is
  // never empty, so size() - 1 cannot wrap round.
  const float rowWidth = kDigitPitch * static_cast<float>(digits.size() - 1) + kDigitWidth;
  float x = (area.width - rowWidth) * 0.5f;
  for (const char digit : digits) {
    // Named so that the string outlives the c_str() pointer passed to the lookup below.
    const std::string sprite = "Digit" + std::string(1, digit);
    block.digits.push_back(&ui_kit::AddImage(
        ui_kit::Element(shop.world, "digit", holder,
                        {x, (area.height - kDigitHeight) * 0.5f, kDigitWidth, kDigitHeight}),
        shop.S(sprite.c_str()), Color::White()));
    x += kDigitPitch;
  }
}

void BuildPreview(Shop& shop, GameObject& slot, MenuItemThemeCtrl& item) {
  GameObject& preview = ui_kit::Element(shop.world, "preview", slot, {21, 21, 188, 188});
  auto& blocks = preview.AddComponent<ThemePreview>();
  // What two blocks and one gap leave free, shared between both sides: (188 - 144 - 12) / 2 = 16.
  const float margin = (188 - 2 * kMiniBlock - kMiniGap) * 0.5f;
  for (std::size_t i = 0; i < ThemePreview::Values.size(); ++i) {
    // Indices 0 to 3 run left to right, top row first: index 2 gets column 0 and row 0, the lower
    // left, at 16, 16.
    const float column = static_cast<float>(i % 2);
    const float row = i < 2 ? 1.0f : 0.0f;  // the first two on top
    const ui_kit::Area area{margin + column * (kMiniBlock + kMiniGap), margin + row * (kMiniBlock + kMiniGap),
                            kMiniBlock, kMiniBlock};
    BuildMiniBlock(shop, preview, ThemePreview::Values[i], area, blocks.blocks[i]);
  }
  // Hidden at first; it has the same area as the mystery picture, which therefore shows until the
  // preview is switched on.
  preview.SetActive(false);
  item.preview = &blocks;
}

// A cover 12 units inside the slot on all sides, with its own face and text. It starts switched
// off, and the item gets the pointer to switch it.
void BuildComingSoon(Shop& shop, GameObject& slot, MenuItemThemeCtrl& item) {
  GameObject& soon = ui_kit::Element(shop.world, "commingSoon", slot, {12, 12, 206, 206});
  ui_kit::AddImage(soon, shop.S("ShopSlotBack"), kSoonFace);
  ui_kit::Label(shop.world, "soonTxt", soon, {20, 70, 166, 66}, "SOON", 44, kSoonText);
  soon.SetActive(false);
  item.commingSoon = &soon;
}

// The slot the shop copies: its backing catches the press, the zoom button acts on it.
GameObject& BuildSlotTemplate(Shop& shop) {
  GameObject& slot = shop.world.CreateTemplate("PrefabMenuItemTheme");
  auto& rect = slot.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({kSlotSize, kSlotSize});
  ui_kit::AddImage(slot, shop.S("ShopSlotBack"), kSlotBack, true);
  slot.AddComponent<engine::Button>();
  slot.AddComponent<ZoomButtonCtrl>();
  auto& item = slot.AddComponent<MenuItemThemeCtrl>();
  // The picture leaves 21 units free on each side: 21 + 188 + 21 = 230. A change of kSlotSize has
  // to be carried over by hand to this area and the others written as numbers in the slot.
  item.innerImg = &ui_kit::AddImage(ui_kit::Element(shop.world, "innerImg", slot, {21, 21, 188, 188}),
                                    shop.S("ShopMystery"), Color::White());
  BuildPreview(shop, slot, item);
  // Both frames are set before the border image is built, as that image starts out with the item's
  // unselected one.
  item.selectedBorderImg = shop.S("ShopFrameSelected");
  item.unselectedBorderImg = shop.S("ShopFrameUnselected");
  item.borderImg = &ui_kit::AddImage(ui_kit::Fill(shop.world, "borderImg", slot), item.unselectedBorderImg,
                                     Color::White());
  BuildPriceTag(shop, slot, item);
  BuildComingSoon(shop, slot, item);
  return slot;
}

// Room for four rows of three: 750 wide, which centres it at x = 105, and 1010 high, from 310 to
// 1320. That stays above the close button, whose top is at 202, and below the coin row, which
// starts at 1348. A fifth row would not fit.
GameObject& BuildGrid(Shop& shop, GameObject& box) {
  const float width = kColumns * kSlotSize + (kColumns - 1) * kSlotGap;
  const float height = 4 * kSlotSize + 3 * kSlotGap;
  GameObject& frame =
      ui_kit::Element(shop.world, "themeFrame", box, {(960 - width) * 0.5f, 310, width, height});
  auto& grid = frame.AddComponent<UiGrid>();
  grid.columns = kColumns;
  grid.cellSize = {kSlotSize, kSlotSize};
  grid.spacing = {kSlotGap, kSlotGap};
  return frame;
}

}  // namespace

// The returned controller belongs to the dialog object in the world, not to the caller. Sprites
// are looked up once, here, and kept as pointers, so they must outlive the dialog.
MenuThemeCtrl& BuildThemeShop(engine::World& world, const GameAssets& assets, GameObject& canvas) {
  Shop shop{world, assets};
  GameObject& dialog = ui_kit::Fill(world, "menuTheme", canvas);
  ui_kit::AddImage(dialog, shop.S("Pixel"), kDim, true);  // modal: presses stop here
  dialog.AddComponent<engine::FocusGroup>();              // and the keys reach its slots
  auto& menu = dialog.AddComponent<MenuThemeCtrl>();
  GameObject& box =
      ui_kit::Element(world, "themeBox", ui_kit::Stage(world, "stage", dialog), {60, 170, 960, 1580});
  menu.bgToChangeColor = &ui_kit::AddImage(box, shop.S("ShopBox"), kPanel, true);
  // On the box, so in the digit colour, which stands out from the background in every theme.
  engine::Text& title = ui_kit::Label(world, "themeTitle", box, {0, 1440, 960, 110}, "THEMES", 84);
  ui_kit::AddImage(ui_kit::Element(world, "coinIcon", box, {360, 1354, 68, 68}), shop.S("CoinGold"),
                   Color::White());
  menu.coinTxt = &ui_kit::AddText(ui_kit::Element(world, "coinTxt", box, {444, 1348, 240, 80}), "0", 56,
                                  Color::White(), engine::TextAnchor::MiddleLeft);
  // Only these two texts are listed for recolouring; the price and "SOON" texts are left out
  // because they sit on the slot's fixed colours.
  menu.textsToChangeColor = {&title, menu.coinTxt};
  menu.themeFrame = &BuildGrid(shop, box);
  menu.PrefabMenuItemTheme = &BuildSlotTemplate(shop);
  // The callback copies this pointer to the component, so it depends on nothing in this function's
  // frame once the function has returned.
  MenuThemeCtrl* m = &menu;
  ui_kit::Button(world, "OnClickClose", box, {280, 66, 400, 136}, shop.S("Button"), kGrey, "CLOSE",
                 [m] { m->OnClickClose(); });
  // The dialog stays hidden until something activates it.
  dialog.SetActive(false);
  return menu;
}
