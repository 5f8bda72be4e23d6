// Plays the web build (build/web/site, made by scripts/web) in headless Chromium as a
// phone would: a 390 x 844 screen at three pixels per point, touch only. Each step
// checks the game's state through the page's twofoldDump() and leaves a screenshot in
// build/web/browser-test/. The steps build on each other and run in order.

import assert from "node:assert/strict";
import { mkdir, stat } from "node:fs/promises";
import { dirname, join } from "node:path";
import { after, before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";

import { startServer } from "../../web/serve.mjs";
import { Finger, GamePage, kPhone, launchChromium } from "./phone.mjs";
import { GameView, kAimY, kColumnX, kPauseHomeButton, kPlayButton } from "./view.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
// TWOFOLD_WEB_SITE plays another build's folder instead.
const site = process.env.TWOFOLD_WEB_SITE || join(root, "build", "web", "site");
const shots = join(root, "build", "web", "browser-test");
const kBundledFontLine = "Font: DejaVu Sans Bold (/fonts/DejaVuSans-Bold.ttf)";
const kStoreKey = "twofold:prefs.json";
const kSavedGameKey = "Setting_KeySavedGameData";
// Game-clock seconds by which the battle's start has asked for its app-open
// advertisement (1 s) and its bottom banner (3 s) and heard back (0.5 s later).
const kPastTheStartsAdvertisements = 4.5;
// Every wait inside a step has a limit of its own; this one names the step that hangs.
const step = { timeout: 2 * 60 * 1000 };

const shown = (dump, type) => dump.ads.showing.includes(type);
const hasBlocks = (board) => board.some((row) => row.some((cell) => cell !== 0));
const boardRows = (board) => board.map((row) => row.join(" ")).join("\n");

// The row a shot up `column` lands in: the first cell from the top that is empty or
// holds a coin (-1 in the dump), or -1 when the column is full.
function landingRow(board, column) {
  return board.findIndex((row) => row[column] === 0 || row[column] === -1);
}

// A column where the bullet lands in an empty cell beside no block of its own value, so
// that it neither collects a coin nor merges: the board after the shot differs from the
// one before in that cell only.
function quietColumn(board, bullet) {
  const neighbours = (row, column) =>
    [
      [row - 1, column],
      [row + 1, column],
      [row, column - 1],
      [row, column + 1],
    ].filter(([r, c]) => r >= 0 && r < board.length && c >= 0 && c < 5);
  const quiet = [];
  for (let column = 0; column < 5; column++) {
    const row = landingRow(board, column);
    if (row < 0 || board[row][column] !== 0) continue;
    if (neighbours(row, column).some(([r, c]) => board[r][c] === bullet)) continue;
    quiet.push({ row, column });
  }
  // Away from the middle, where a new bullet waits: the drag has to move it.
  quiet.sort((a, b) => Math.abs(b.column - 2) - Math.abs(a.column - 2));
  return quiet[0];
}

// The cells where two boards differ, as "row,column: before -> after".
function differences(before, afterBoard) {
  const found = [];
  before.forEach((row, r) =>
    row.forEach((cell, c) => {
      if (cell !== afterBoard[r][c]) found.push(`${r},${c}: ${cell} -> ${afterBoard[r][c]}`);
    }),
  );
  return found;
}

// The saved game the page's store holds in localStorage: its text, "" or null.
async function storedSavedGame(page) {
  const kept = await page.evaluate((key) => localStorage.getItem(key), kStoreKey);
  assert.ok(kept, `the store in localStorage under ${kStoreKey}`);
  return JSON.parse(kept).values[kSavedGameKey] ?? null;
}

// The board a stored saved game describes, as the dump writes boards.
function boardOfSavedGame(saved) {
  const board = Array.from({ length: 20 }, () => [0, 0, 0, 0, 0]);
  for (const block of saved.blocks) board[block.row][block.col] = block.isCoin ? -1 : block.curNumber;
  return board;
}

describe("Twofold on a phone", { timeout: 10 * 60 * 1000 }, () => {
  let server;
  let browser;
  let context;
  let origin;
  let game; // the page being played
  let finger;
  let view;
  let firstSeed; // of the first page's start
  const pages = [];

  const open = async (name) => {
    const gamePage = await GamePage.open(context, name);
    pages.push(gamePage);
    return gamePage;
  };
  const screenshot = (name) => game.screenshot(join(shots, `${name}.png`));

  before(async () => {
    await stat(join(site, "twofold.wasm")).catch(() => {
      throw new Error(`no web build in ${site}: run scripts/web first`);
    });
    await mkdir(shots, { recursive: true });
    // Port 0: any free port, so that the test never meets another server.
    server = await startServer(site, "127.0.0.1:0");
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await launchChromium();
    context = await browser.newContext(kPhone);
  }, { timeout: 60 * 1000 });

  after(async () => {
    await browser?.close();
    await new Promise((done) => (server ? server.close(done) : done()));
  }, { timeout: 60 * 1000 });

  const booting = "boots with the boosters panel, the bundled font and no errors, and nothing over the panel";
  it(booting, step, async () => {
    game = await open("first page");
    await game.page.goto(`${origin}/`);
    await game.until("boosters panel on the battle screen", (d) => d.screen === "Battle" && d.dialogs.boostersPanel);
    view = await GameView.of(game.page);
    finger = await Finger.of(game);

    const fontLines = game.console.filter((m) => m.text.startsWith("Font:")).map((m) => m.text);
    assert.deepEqual(fontLines, [kBundledFontLine], "the game draws its texts with the font the page carries");

    // The battle asks for an app-open advertisement 1 s in and the bottom banner 3 s in
    // (each answered half a second later); the page serves rewarded advertisements only,
    // so neither comes, and the game clock runs on with nothing over the panel.
    const settled = await game.until(
      "the battle past its advertisements' moments, or something shown",
      (d) => d.time >= kPastTheStartsAdvertisements || d.ads.showing.length > 0,
    );
    assert.deepEqual(settled.ads.showing, [], "nothing the player did not ask for");
    assert.ok(settled.ads.loaded.includes("Rewarded"), `a rewarded advertisement loaded: ${settled.ads.loaded}`);
    assert.equal(settled.dialogs.boostersPanel, true);
    assert.equal(settled.state, "WaittingStart");
    assert.ok(Number.isSafeInteger(settled.seed), `the dump names the seed exactly: ${settled.seed}`);
    firstSeed = settled.seed;
    await screenshot("1-boot");
    const marks = await game.page.evaluate(() => performance.getEntriesByName("twofold-first-frame").length);
    assert.equal(marks, 1, "the page marked its first picture once");
    assert.deepEqual(game.faults(), []);
  });

  it("names the game for screen readers", step, async () => {
    const canvas = game.page.getByRole("application", { name: "Twofold game" });
    assert.equal(await canvas.count(), 1, "the canvas, by its role and name");
    assert.equal(await canvas.getAttribute("id"), "canvas");
    const description = await canvas.evaluate(
      (element) => document.getElementById(element.getAttribute("aria-describedby"))?.textContent,
    );
    assert.match(description ?? "", /shoot/, "and a line on how it is played");
  });

  // The browser's offer is made up here: headless Chromium makes none of its own.
  const offerInstall = (page) =>
    page.evaluate(() => {
      const offer = new Event("beforeinstallprompt", { cancelable: true });
      offer.prompt = () => {
        window.installPrompts = (window.installPrompts ?? 0) + 1;
        return Promise.resolve();
      };
      window.dispatchEvent(offer);
      return offer.defaultPrevented;
    });
  const installButton = () => game.page.locator("#install");

  it("offers its own install button on the boosters panel once the browser can install it", step, async () => {
    assert.equal(await installButton().isVisible(), false, "no button before the browser's offer");
    assert.equal(await offerInstall(game.page), true, "the browser's own offer is held back");
    assert.equal(await installButton().isVisible(), true, "the button shows on the boosters panel");
    const box = await installButton().boundingBox();
    const play = view.fromUi(kPlayButton);
    assert.ok(box.y > play.y, `below the panel's buttons: the button at ${box.y}, PLAY at ${play.y}`);
    await screenshot("1b-install-button");
    await installButton().tap();
    assert.equal(await game.page.evaluate(() => window.installPrompts), 1, "the tap opens the install dialog");
    assert.equal(await installButton().isVisible(), false, "an offer is good for one dialog");
    // A later offer brings it back; the app installed takes it away.
    await offerInstall(game.page);
    assert.equal(await installButton().isVisible(), true);
    await game.page.evaluate(() => window.dispatchEvent(new Event("appinstalled")));
    assert.equal(await installButton().isVisible(), false, "gone once the game is installed");
    await offerInstall(game.page);
  });

  it("starts a game with PLAY and the start tap", step, async () => {
    await finger.tap(view.fromUi(kPlayButton));
    const playing = await game.until("boosters panel closed", (d) => !d.dialogs.boostersPanel, { seconds: 10 });
    assert.equal(playing.state, "WaittingStart");
    await game.page.waitForFunction(() => document.body.dataset.screen === "game", null, { timeout: 10 * 1000 });
    assert.equal(await installButton().isVisible(), false, "the install button stands aside during a game");
    await finger.tap(view.fromWorld(0, kAimY));
    const waiting = await game.until("a game waiting for a shot", (d) => d.state === "WaittingInput", {
      seconds: 10,
    });
    assert.ok(waiting.bullet > 0, `a bullet in the launcher, not ${waiting.bullet}`);
    await screenshot("2-playing");
  });

  // Drags the bullet from another column to a quiet one and lifts the finger there;
  // checks that it landed in that column's landing cell and changed nothing else.
  const shootIntoQuietColumn = async () => {
    const before = await game.until("a game waiting for a shot", (d) => d.state === "WaittingInput");
    const target = quietColumn(before.board, before.bullet);
    assert.ok(target, `a column where ${before.bullet} lands without merging:\n${boardRows(before.board)}`);
    const start = target.column < 2 ? 4 : 0; // the finger goes down over another column
    await finger.down(view.fromWorld(kColumnX[start], kAimY));
    await finger.move(view.fromWorld((kColumnX[start] + kColumnX[target.column]) / 2, kAimY));
    await finger.move(view.fromWorld(kColumnX[target.column], kAimY));
    await finger.up();

    const landed = await game.until(
      `${before.bullet} landed in row ${target.row}, column ${target.column}`,
      (d) => d.state === "WaittingInput" && d.board[target.row][target.column] !== 0,
      { seconds: 10 },
    );
    assert.equal(landed.board[target.row][target.column], before.bullet);
    // A coin may appear on an empty cell as the turn ends; nothing else may change.
    const changed = differences(before.board, landed.board).filter((d) => !/: 0 -> -1$/.test(d));
    assert.deepEqual(changed, [`${target.row},${target.column}: 0 -> ${before.bullet}`]);
    assert.ok(landed.bullet > 0, "a new bullet in the launcher");
  };

  it("lands a dragged and lifted bullet in the column under the finger and nowhere else", step, async () => {
    await shootIntoQuietColumn();
    await screenshot("3-shot");
  });

  it("shoots nothing when the system takes the touch over, and the next touch plays", step, async () => {
    const before = await game.until("a game waiting for a shot", (d) => d.state === "WaittingInput");
    await finger.down(view.fromWorld(kColumnX[0], kAimY));
    await finger.move(view.fromWorld(kColumnX[3], kAimY));
    await finger.cancel();
    // A shot would have left the launcher by now: it flies as soon as the lift is seen.
    const afterCancel = await game.frames(30);
    await screenshot("4-cancelled-touch");
    assert.equal(afterCancel.state, "WaittingInput", "no shot under way");
    assert.equal(afterCancel.bullet, before.bullet, "the bullet stays in the launcher");
    assert.deepEqual(differences(before.board, afterCancel.board), [], "the board is as it was");
    // The cancelled finger is forgotten: it holds on to nothing.
    await shootIntoQuietColumn();
  });

  it("pauses at the back gesture instead of leaving the page", step, async () => {
    // After a failed step above the game may still be busy with a shot.
    await game.until("a game waiting for a shot", (d) => d.state === "WaittingInput");
    await game.page.evaluate(() => history.back());
    const paused = await game.until("pause dialog", (d) => d.dialogs.menuPause, { seconds: 10 });
    assert.equal(paused.state, "Pause");
    assert.equal(paused.timeScale, 0, "the game stands still under the pause dialog");
    assert.equal(new URL(game.page.url()).origin, origin, "still on the game's page");
    await screenshot("5-paused");
  });

  it("asks for the phone to be turned upright while it is held sideways, and the game stands still", step, async () => {
    const turnShown = () =>
      game.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
    const canvasShown = () =>
      game.page.evaluate(() => getComputedStyle(document.getElementById("canvas")).visibility !== "hidden");
    assert.equal(await turnShown(), false, "no request while the phone is upright");
    // Out of the pause the back gesture left, into a game whose board sinks.
    await game.page.evaluate(() => history.back());
    await game.until("a game waiting for a shot", (d) => d.state === "WaittingInput", { seconds: 10 });
    await game.page.setViewportSize({ width: kPhone.viewport.height, height: kPhone.viewport.width });
    await game.page.waitForFunction(() => window.Module.turnedSideways === true, null, { timeout: 10 * 1000 });
    assert.equal(await turnShown(), true, "the request to turn the phone shows");
    assert.equal(await canvasShown(), false, "in place of a small game between bars");
    assert.ok(await storedSavedGame(game.page), "the game is stored, as when the page is hidden");
    await screenshot("5b-sideways");
    // The browser's frames go on; the game's world does not.
    const before = await game.dump();
    await game.page.evaluate(
      () =>
        new Promise((done) => {
          let count = 0;
          const next = () => (++count >= 30 ? done() : requestAnimationFrame(next));
          requestAnimationFrame(next);
        }),
    );
    const after = await game.dump();
    assert.equal(after.frame, before.frame, "the world stands still");
    assert.equal(after.time, before.time);

    await game.page.setViewportSize(kPhone.viewport);
    await game.page.waitForFunction(() => window.Module.turnedSideways === false, null, { timeout: 10 * 1000 });
    const upright = await game.frames(5, "the world running again");
    assert.equal(await turnShown(), false);
    assert.equal(await canvasShown(), true);
    assert.equal(upright.state, "Pause", "it comes back paused");
    // The game goes on in memory, as after the page was hidden and shown.
    for (let tries = 0; (await storedSavedGame(game.page)) && tries < 100; tries++) {
      await game.page.waitForTimeout(50);
    }
    assert.ok(!(await storedSavedGame(game.page)), "the stored game is cleared again");
  });

  const hiding = "stores the game when the page is hidden, and a page opened again goes on with the board";
  it(hiding, step, async () => {
    const before = await game.dump();
    const first = game;
    // A game on screen is kept in memory only.
    assert.ok(!(await storedSavedGame(first.page)), "no saved game stored while the page shows");
    // Headless Chromium never hides a page (not behind another tab, nor in a minimised
    // window), so the page is told it is hidden the way the browser tells it: its
    // visibility reads "hidden" and the document hears visibilitychange.
    await first.page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    // Read before the page goes: closing it would store the game as well.
    const savedText = await storedSavedGame(first.page);
    assert.ok(savedText, "a saved game in the store");
    assert.equal(boardRows(boardOfSavedGame(JSON.parse(savedText))), boardRows(before.board));

    // Gone without a word, as a phone ends a page in the background.
    await first.page.close({ runBeforeUnload: false });
    game = await open("second page");
    await game.page.goto(`${origin}/`);
    const restored = await game.until("the restored board", (d) => d.screen === "Battle" && hasBlocks(d.board));
    assert.equal(boardRows(restored.board), boardRows(before.board));
    assert.notEqual(restored.seed, firstSeed, "every start of the page has a seed of its own");
    await screenshot("6-restored");
  });

  it("starts again with no network once the service worker has the game", step, async () => {
    const control = await game.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done));
      }
      return navigator.serviceWorker.controller.scriptURL;
    });
    assert.match(control, /\/sw\.js$/);
    await context.setOffline(true);
    const response = await game.page.reload();
    assert.ok(response?.fromServiceWorker(), "the page came from the service worker");
    const booted = await game.until(
      "the game started offline",
      (d) => d.screen === "Battle" && (d.dialogs.boostersPanel || hasBlocks(d.board)),
    );
    assert.ok(booted.frame > 0);
    await screenshot("7-offline");
  });

  // Every format, as the desktop's --ads all, to see the advertising layer on a phone; in
  // a context of its own, with a store of its own. ?verbose brings the game's
  // diagnostic lines to the console at its debug level.
  it("with ?ads=all shows the app-open card over the panel, which its Close button closes", step, async () => {
    const allAds = await browser.newContext(kPhone);
    const cards = await GamePage.open(allAds, "page with every advertisement");
    pages.push(cards);
    await cards.page.goto(`${origin}/?ads=all&verbose`);
    // The canvas takes its size as the game starts: read where things are once it has.
    await cards.until("the battle screen", (d) => d.screen === "Battle");
    const cardView = await GameView.of(cards.page);
    const cardFinger = await Finger.of(cards);
    await cards.until("app-open advertisement", (d) => shown(d, "AppOpen"));
    const screen = () => cards.page.evaluate(() => document.body.dataset.screen);
    assert.equal(await screen(), "game", "the back gesture is the card's, not a way off the page");
    await cards.screenshot(join(shots, "8-app-open-card.png"));
    await cardFinger.tap(cardView.adCloseButton());
    const closed = await cards.until("app-open card closed", (d) => !shown(d, "AppOpen"), { seconds: 10 });
    assert.equal(closed.dialogs.boostersPanel, true);
    assert.equal(closed.state, "WaittingStart");
    await cards.page.waitForFunction(() => document.body.dataset.screen === "home", null, { timeout: 10 * 1000 });
    const banner = await cards.until("the bottom banner", (d) => shown(d, "Banner"), { seconds: 10 });
    assert.deepEqual(banner.ads.showing, ["Banner"]);
    const debugLines = cards.console.filter((m) => m.type === "debug");
    assert.ok(debugLines.length > 0, "?verbose: the game's diagnostic lines in the console");
    assert.equal(
      game.console.filter((m) => m.type === "debug").length,
      0,
      "without ?verbose, no diagnostic line in the console",
    );
    await allAds.close();
  });

  // As a phone's back leaves an app from its home screen, one back there leaves the page:
  // at the start, and after a game left for HOME. In a game it is the game's back key.
  it("leaves the page at one back on the boosters panel", step, async () => {
    const own = await browser.newContext(kPhone);
    const leaving = await GamePage.open(own, "page left by its back");
    pages.push(leaving);
    const boostersPanel = async () => {
      await leaving.until("the boosters panel", (d) => d.screen === "Battle" && d.dialogs.boostersPanel);
      await leaving.page.waitForFunction(() => document.body.dataset.screen === "home", null, { timeout: 10 * 1000 });
    };
    const backLeaves = async (what) => {
      await leaving.page.evaluate(() => history.back());
      await leaving.page.waitForURL("about:blank", { timeout: 10 * 1000 }).catch(() => {
        throw new Error(`${what}: one back left ${leaving.page.url()} open`);
      });
    };

    await leaving.page.goto(`${origin}/`);
    await boostersPanel();
    await backLeaves("at the start");

    await leaving.page.goto(`${origin}/`);
    await boostersPanel();
    const leavingView = await GameView.of(leaving.page);
    const leavingFinger = await Finger.of(leaving);
    await leavingFinger.tap(leavingView.fromUi(kPlayButton));
    await leaving.until("boosters panel closed", (d) => !d.dialogs.boostersPanel, { seconds: 10 });
    await leaving.page.waitForFunction(() => document.body.dataset.screen === "game", null, { timeout: 10 * 1000 });
    await leaving.page.evaluate(() => history.back());
    const paused = await leaving.until("pause dialog", (d) => d.dialogs.menuPause, { seconds: 10 });
    assert.equal(paused.state, "Pause");
    assert.equal(new URL(leaving.page.url()).origin, origin, "the back in a game stays on the page");
    await leavingFinger.tap(leavingView.fromUi(kPauseHomeButton));
    await boostersPanel();
    await backLeaves("after HOME");
    await leavingFinger.detach();
    await own.close();
  });

  it("says nothing wrong in any page", step, () => {
    const faults = pages.flatMap((p) => p.faults().map((fault) => `${p.name}: ${fault}`));
    assert.deepEqual(faults, []);
  });
});

