// Where the game's places are on the page, in CSS pixels of the viewport, worked out the
// way the game lays out its screen:
//   - the game draws in the whole canvas when it is 9:16 or taller, otherwise in the
//     widest 9:16 rectangle of its full height, centred (engine/sdl/GameArea.cpp); y
//     counts up from the bottom edge;
//   - the interface is laid out on a canvas of 1080 x 1920 units or more, scaled to fit
//     that rectangle (engine/ui/Canvas.cpp), on stages of 1080 x 1920 centred in it or
//     pinned to its top edge (scenes/UiKit.hpp), from their bottom-left corners;
//   - the main camera sits at the world's origin, in the middle of the picture, and shows
//     25.6 units of height, or 14.4 units of width on screens taller than 16:9
//     (services/ScreenSettingCtrl.cpp);
//   - the test network's full-screen card has its Close button 16 dp from the top-right
//     corner, 96 x 44 dp, a dp being 1/360 of the width (engine/adnet/Placeholders.cpp).
// A place worked out wrongly shows as a press that does nothing, which the test's checks
// on the game's state report.

const kAspectWidth = 9;
const kAspectHeight = 16;
const kStageWidth = 1080;
const kStageHeight = 1920;
const kFixedOrthographicSize = 12.8;
const kTallestFixedHeight = 1.7777778;
const kVisibleWidth = 14.4;

// The five columns' centres, and a height inside the band where a press aims, in world units.
export const kColumnX = [-4.88, -2.44, 0, 2.44, 4.88];
export const kAimY = 0;

function fitArea(outputWidth, outputHeight) {
  const area = { x: 0, y: 0, width: outputWidth, height: outputHeight };
  if (outputWidth * kAspectHeight > outputHeight * kAspectWidth) {
    const fullHeightWidth = Math.round((outputHeight * kAspectWidth) / kAspectHeight);
    area.width = Math.min(Math.max(fullHeightWidth, 1), outputWidth);
    area.x = Math.trunc((outputWidth - area.width) / 2);
  }
  return area;
}

export class GameView {
  // canvas: the canvas element's bounding box in CSS pixels, and its drawing buffer's size.
  constructor({ left, top, cssWidth, cssHeight, pixelWidth, pixelHeight }) {
    this.left = left;
    this.top = top;
    this.scaleX = pixelWidth / cssWidth;
    this.scaleY = pixelHeight / cssHeight;
    this.area = fitArea(pixelWidth, pixelHeight);
  }

  static async of(page) {
    const canvas = await page.evaluate(() => {
      const element = document.getElementById("canvas");
      const box = element.getBoundingClientRect();
      return {
        left: box.left,
        top: box.top,
        cssWidth: box.width,
        cssHeight: box.height,
        pixelWidth: element.width,
        pixelHeight: element.height,
      };
    });
    if (!(canvas.cssWidth > 0 && canvas.cssHeight > 0 && canvas.pixelWidth > 0 && canvas.pixelHeight > 0)) {
      throw new Error(`the canvas has no size: ${JSON.stringify(canvas)}`);
    }
    return new GameView(canvas);
  }

  // A point of the game's picture (pixels, origin at the bottom left, y up).
  fromGame(x, y) {
    return {
      x: this.left + (this.area.x + x) / this.scaleX,
      y: this.top + (this.area.y + this.area.height - y) / this.scaleY,
    };
  }

  // The middle of an interface rectangle {x, y, width, height} on a stage in the middle
  // of the screen ("middle") or pinned to its top ("top").
  fromUi({ x, y, width, height }, pin = "middle") {
    const scale = Math.min(this.area.width / kStageWidth, this.area.height / kStageHeight);
    const canvasWidth = this.area.width / scale;
    const canvasHeight = this.area.height / scale;
    const stageX = (canvasWidth - kStageWidth) / 2;
    const stageY = pin === "top" ? canvasHeight - kStageHeight : (canvasHeight - kStageHeight) / 2;
    return this.fromGame((stageX + x + width / 2) * scale, (stageY + y + height / 2) * scale);
  }

  // A point of the world as the main camera shows it.
  fromWorld(x, y) {
    const { width, height } = this.area;
    const orthographicSize =
      height / width > kTallestFixedHeight ? (height * kVisibleWidth) / width / 2 : kFixedOrthographicSize;
    const pixelsPerUnit = height / (2 * orthographicSize);
    return this.fromGame(width / 2 + x * pixelsPerUnit, height / 2 + y * pixelsPerUnit);
  }

  // The middle of the Close button of a full-screen advertisement.
  adCloseButton() {
    const dp = this.area.width / 360;
    return this.fromGame(this.area.width - (16 + 96 / 2) * dp, this.area.height - (16 + 44 / 2) * dp);
  }
}

// Interface rectangles of the battle screen (scenes/BattleUi.cpp), on the middle stage:
// the boosters panel's box starts at (90, 520) and PLAY sits in it at (200, 60).
export const kPlayButton = { x: 90 + 200, y: 520 + 60, width: 500, height: 140 };
// The pause dialog's box starts at (140, 620) and HOME sits in it at (200, 80).
export const kPauseHomeButton = { x: 140 + 200, y: 620 + 80, width: 400, height: 132 };
