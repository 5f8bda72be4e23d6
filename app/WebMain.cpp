// twofold for the web: the game in a browser page. The page asks for one frame each
// time it paints; the store lives in the browser's localStorage; what the page tells
// beyond SDL (a cancelled touch, the back gesture, the page being closed) comes through
// the page bridge. Scripts, autoplay and screenshots are the desktop program's.

#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayWindow.hpp"
#include "app/StateDump.hpp"
#include "app/WindowGame.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Entropy.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdl/VideoStart.hpp"
#include "engine/store/AtomicFileWriter.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/web/LocalStorageCopy.hpp"
#include "engine/web/PageBridge.hpp"
#include "engine/web/PageConsoleLog.hpp"
#include "scenes/AdsSetup.hpp"
#include "services/WebPages.hpp"

namespace {

// The page's own file system is in memory; what must last is copied out (see
// LocalStorageCopy), so the folder's name is the page's business only.
constexpr const char* kDataFolder = "/twofold";

// Everything the page's frames use. Made once and never destroyed: a page ends by
// being closed, not by returning from main.
struct WebGame {
  app::WindowOptions options;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<app::WindowGame> game;
  std::unique_ptr<engine::LogCapture> dumpLog;  // made at the first dump
  std::unique_ptr<app::StateDump> dump;
  std::string dumpText;
  bool over = false;
  bool painted = false;   // the first picture was presented
  bool sideways = false;  // a phone held sideways: the page asks for it to be turned
  // What the page was last told: whether the home screen shows.
  std::optional<bool> home;
};

WebGame* page = nullptr;

// clang-format off
EM_JS(void, OpenPage, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

// The value of the page address's parameter `name` in `out` (cut to `size` bytes with
// its terminator): its length, or -1 when the address has no such parameter.
EM_JS(int, ReadAddressParameter, (const char* name, char* out, int size), {
  var value = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (value === null) return -1;
  stringToUTF8(value, out, size);
  return lengthBytesUTF8(value);
});

// Marks for measuring the page: when the first picture was presented, and how long
// the game's own work in each frame took.
EM_JS(void, MarkFirstPicture, (), {
  performance.mark("twofold-first-frame");
});
// Set by the page (page.js) while a phone is held sideways.
EM_JS(int, PageTurnedSideways, (), {
  return Module["turnedSideways"] ? 1 : 0;
});
EM_JS(double, Now, (), {
  return performance.now();
});
EM_JS(void, CountFrameWork, (double milliseconds), {
  var work = Module["frameWork"] || (Module["frameWork"] = {frames : 0, milliseconds : 0});
  work.frames += 1;
  work.milliseconds += milliseconds;
});
// clang-format on

void OpenUrlInBrowser(const std::string& url, void* /*context*/) { OpenPage(url.c_str()); }

// `?name` or `?name=value` in the page's address: the value ("" for the first); nothing
// when the address does not name it.
std::optional<std::string> AddressParameter(const char* name) {
  char value[64];
  const int length = ReadAddressParameter(name, value, static_cast<int>(sizeof value));
  if (length < 0) return std::nullopt;
  return std::string(value);
}

// The desktop's --ads: `?ads=all`, `?ads=rewarded` (as without it) or `?ads=none`.
app::AdsServed AdsTheAddressAsksFor() {
  const std::optional<std::string> asked = AddressParameter("ads");
  if (!asked) return app::AdsServed::Rewarded;
  if (const std::optional<app::AdsServed> ads = app::AdsServedNamed(*asked)) return *ads;
  engine::Log::Warning("?ads=" + *asked + " is not all, rewarded or none: serving rewarded advertisements");
  return app::AdsServed::Rewarded;
}

void OnPageEvent(app::WindowGame& game, const SDL_Event& event) {
  engine::web::PageEvent kind{};
  if (!engine::web::ReadPageEvent(event, kind)) return;
  if (kind == engine::web::PageEvent::PointerCancel) game.input().Cancel();
  if (kind == engine::web::PageEvent::BackKey) game.host().world().input().QueueBackKey();
}

// The page is being closed or left: whatever the game has not written yet is written now.
void OnPageLeaving(void* context) {
  auto* web = static_cast<WebGame*>(context);
  if (web->game != nullptr && !web->over) web->game->host().store().Flush();
}

// The screens where a phone's back leaves the game, and so the page's back leaves the
// page: the home screen (the boosters panel with nothing over it) and the loading screen
// before it. Elsewhere the back gesture is the game's back key: in a game, under a
// dialog, over an advertisement.
bool OnHomeScreen(app::WindowGame& game) {
  if (game.host().ads().coversApp()) return false;
  const BattleCtrl* battle = BattleCtrl::Instance();
  return battle == nullptr || battle->BackKeyOnHomeScreen();
}

void TellPageWhetherHome(WebGame& web) {
  const bool home = OnHomeScreen(*web.game);
  if (web.home == home) return;
  web.home = home;
  engine::web::SetHomeScreen(home);
}

void RunPageFrame(void* context) {
  auto* web = static_cast<WebGame*>(context);
  if (web->over) return;
  // A phone held sideways would show the game small between bars; the page covers it
  // with a request to turn the phone upright. Meanwhile the game stands still, as in the
  // background (a hidden page shown again does not wake it), and comes back paused.
  const bool sideways = PageTurnedSideways() != 0;
  if (sideways || web->sideways) web->game->SetBackground(sideways);
  web->sideways = sideways;
  const double start = Now();
  const app::WindowGame::Frame frame = web->game->RunOnce();
  if (frame == app::WindowGame::Frame::Ran) CountFrameWork(Now() - start);
  TellPageWhetherHome(*web);
  if (!web->painted && frame == app::WindowGame::Frame::Ran && web->game->presented()) {
    web->painted = true;
    MarkFirstPicture();
  }
  if (frame != app::WindowGame::Frame::Over) return;
  web->over = true;
  web->game->Finish();
  emscripten_cancel_main_loop();
}

}  // namespace

// The state of the game as the script driver's dump (JSON text, valid until the next
// call), for the browser tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* twofold_dump() {
  if (page == nullptr || page->game == nullptr) return "null";
  if (page->dump == nullptr) {
    page->dumpLog = std::make_unique<engine::LogCapture>();
    page->dump = std::make_unique<app::StateDump>(page->game->host(), *page->dumpLog);
  }
  page->dumpText = page->dump->Take().dump();
  return page->dumpText.c_str();
}

int main() {
  // The desktop's --verbose: the game's diagnostic lines too.
  engine::web::LogToPageConsole(AddressParameter("verbose").has_value());
  WebPages::ReadEnvironment();
  AdSettings::ReadEnvironment();
  page = new WebGame();
  const engine::VideoStart video = engine::StartVideo();
  if (!video.started) {
    engine::Log::Error("The page cannot draw: " + video.noDisplay);
    return 1;
  }
  engine::web::RestoreStoreFiles(kDataFolder, engine::PreferenceStoreOptions{}.fileName);
  engine::SetStoreCopyKeeper(&engine::web::KeepStoreFiles);
  page->options.dataDir = kDataFolder;
  page->options.visibilityInWatch = true;
  page->options.desktop = false;
  page->options.ads = AdsTheAddressAsksFor();
  // Every start of the page deals a new game; drawn here so that the autoplay's report names it.
  page->options.seed = engine::EntropySeed();
  // The desktop's --autoplay.
  if (AddressParameter("autoplay")) page->options.beforeFrame = app::WatchableAutoplay(*page->options.seed);
  page->window = engine::SdlWindow::Open({});
  if (page->window == nullptr) return 1;
  engine::Application::SetUrlOpener(&OpenUrlInBrowser, nullptr);
  page->game = std::make_unique<app::WindowGame>(page->options, *page->window);
  page->game->SetExtraEvents(&OnPageEvent);
  engine::web::InstallPageBridge(&OnPageLeaving, page);
  page->game->Boot();
  emscripten_set_main_loop_arg(&RunPageFrame, page, 0, 1);
  return 0;
}
