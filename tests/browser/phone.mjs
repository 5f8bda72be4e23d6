// A phone for the browser test: headless Chromium with a phone's screen and touch, the
// game's page in it, the game's state read through the page's twofoldDump(), and a
// finger driven through the DevTools protocol, as the phone's touch screen would send it.

import { chromium } from "playwright-core";

import { kChromiumArgs, kChromiumPath } from "./chromium.mjs";

export const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

export function launchChromium() {
  return chromium.launch({ executablePath: kChromiumPath, args: kChromiumArgs });
}

// SDL's touch handler asks the browser to cancel every touch event it takes, touchcancel
// too, which the browser never lets be cancelled; Chromium notes that in the console at
// the level of an error (on a phone as well). It is the one console error that tells
// nothing wrong with the game.
const kHarmlessConsoleErrors = [/^Ignored attempt to cancel a touchcancel event with cancelable=false/];

// A page of the game and what it said: its console, its uncaught errors and the
// requests that failed.
export class GamePage {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.console = [];
    this.errors = [];
    page.on("console", (message) => this.console.push({ type: message.type(), text: message.text() }));
    page.on("pageerror", (error) => this.errors.push(`page error: ${error.message}`));
    page.on("requestfailed", (request) =>
      this.errors.push(`request failed: ${request.url()} (${request.failure()?.errorText})`),
    );
    page.on("response", (response) => {
      if (response.status() >= 400) this.errors.push(`HTTP ${response.status()}: ${response.url()}`);
    });
  }

  static async open(context, name) {
    return new GamePage(await context.newPage(), name);
  }

  // Everything that went wrong in the page: uncaught errors, failed requests and the
  // console's errors.
  faults() {
    const consoleErrors = this.console
      .filter((m) => m.type === "error" && !kHarmlessConsoleErrors.some((harmless) => harmless.test(m.text)))
      .map((m) => `console error: ${m.text}`);
    return [...this.errors, ...consoleErrors];
  }

  async dump() {
    return this.page.evaluate(() => (window.twofoldDump ? window.twofoldDump() : null));
  }

  // Polls the dump until `holds(dump)`; fails after `seconds` with what it saw last.
  async until(what, holds, { seconds = 30 } = {}) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const dump = await this.dump();
      if (dump !== null && holds(dump)) return dump;
      if (Date.now() > deadline) {
        throw new Error(`${this.name}: no ${what} after ${seconds} s; the game showed ${summarise(dump)}`);
      }
      await this.page.waitForTimeout(50);
    }
  }

  // Lets `count` frames of the game run (the world's frames: none run under a
  // full-screen advertisement).
  async frames(count, what = `${count} frames`) {
    const start = (await this.dump()).frame;
    return this.until(what, (dump) => dump.frame >= start + count);
  }

  // Lets `count` of the page's frames pass, also those where the world stands still (an
  // advertisement on screen): the page counts every frame the game ran.
  async pageFrames(count, { seconds = 30 } = {}) {
    const counted = () => this.page.evaluate(() => (window.Module.frameWork ? window.Module.frameWork.frames : 0));
    const target = (await counted()) + count;
    await this.page.waitForFunction(
      (target) => window.Module.frameWork && window.Module.frameWork.frames >= target,
      target,
      { timeout: seconds * 1000, polling: 20 },
    );
  }

  async screenshot(path) {
    await this.page.screenshot({ path });
  }
}

// The parts of a dump that tell what the game was doing.
export function summarise(dump) {
  if (dump === null) return "no dump (the game has not started)";
  const shown = Object.entries(dump.dialogs)
    .filter(([, on]) => on)
    .map(([name]) => name);
  return JSON.stringify({
    screen: dump.screen,
    frame: dump.frame,
    state: dump.state,
    isPlay: dump.isPlay,
    bullet: dump.bullet,
    dialogs: shown,
    ads: { loaded: dump.ads.loaded, showing: dump.ads.showing },
    board: dump.board.filter((row) => row.some((cell) => cell !== 0)),
  });
}

// One finger on the page's touch screen. Between its events the game runs a few frames,
// as it would under a real finger, so that a press and its lift never share a frame.
export class Finger {
  constructor(gamePage, session) {
    this.gamePage = gamePage;
    this.session = session;
  }

  static async of(gamePage) {
    return new Finger(gamePage, await gamePage.page.context().newCDPSession(gamePage.page));
  }

  async send(type, point) {
    const touchPoints = point ? [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [];
    await this.session.send("Input.dispatchTouchEvent", { type, touchPoints });
    await this.gamePage.pageFrames(2);
  }

  down(point) {
    return this.send("touchStart", point);
  }
  move(point) {
    return this.send("touchMove", point);
  }
  up() {
    return this.send("touchEnd");
  }
  cancel() {
    return this.send("touchCancel");
  }

  async tap(point) {
    await this.down(point);
    await this.up();
  }

  async detach() {
    await this.session.detach();
  }
}
