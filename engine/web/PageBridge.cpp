#include "engine/web/PageBridge.hpp"

#include <emscripten.h>

namespace engine::web {

namespace {

Uint32 pageEventType = 0;
PageLeavingHandler leavingHandler = nullptr;
void* leavingContext = nullptr;

void PushPageEvent(PageEvent kind) {
  if (pageEventType == 0) return;
  SDL_Event event{};
  event.type = pageEventType;
  event.user.code = static_cast<Sint32>(kind);
  SDL_PushEvent(&event);
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void twofold_page_pointer_cancel() { PushPageEvent(PageEvent::PointerCancel); }
EMSCRIPTEN_KEEPALIVE void twofold_page_back() { PushPageEvent(PageEvent::BackKey); }
EMSCRIPTEN_KEEPALIVE void twofold_page_leaving() {
  if (leavingHandler != nullptr) leavingHandler(leavingContext);
}
}

// clang-format off
// The listeners are registered on the window in the capture phase, ahead of SDL's own
// on the canvas: a cancel is queued before the lift SDL makes of it.
EM_JS(void, InstallPageListeners, (), {
  var resumeAudio = function() {
    var sdl = Module["SDL2"];
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  };
  ["touchend", "pointerup", "keydown", "mouseup"].forEach(function(type) {
    window.addEventListener(type, resumeAudio, {capture : true, passive : true});
  });
  window.addEventListener("touchcancel", function() { Module["_twofold_page_pointer_cancel"](); },
                          {capture : true, passive : true});
  // While the game has a use for the back key, one history entry of our own stands
  // between it and leaving the page: the back gesture pops it, it is put back at once and
  // the game gets its back key. On the home screen the entry is taken away, so that one
  // back leaves the page as it leaves an app. Taking it away is a history.back() of our
  // own, whose popstate is not the player's.
  var back = {wanted : false, dropping : false};
  Module["twofoldBack"] = back;
  var onOurEntry = function() { return !!(history.state && history.state.twofold); };
  back.settle = function() {
    if (back.dropping) return;
    if (back.wanted && !onOurEntry()) {
      history.pushState({twofold : true}, "");
    } else if (!back.wanted && onOurEntry()) {
      back.dropping = true;
      history.back();
    }
  };
  window.addEventListener("popstate", function() {
    if (back.dropping) {
      back.dropping = false;
      back.settle();
      return;
    }
    var popped = back.wanted && !onOurEntry();
    back.settle();
    if (popped) Module["_twofold_page_back"]();
  });
  window.addEventListener("pagehide", function() { Module["_twofold_page_leaving"](); });
  window.addEventListener("beforeunload", function() { Module["_twofold_page_leaving"](); });
});
// The page's style reads the screen from the body's data-screen ("home" or "game").
EM_JS(void, SetPageScreen, (int home), {
  document.body.dataset.screen = home ? "home" : "game";
  var back = Module["twofoldBack"];
  back.wanted = !home;
  back.settle();
});
// clang-format on

void InstallPageBridge(PageLeavingHandler leaving, void* context) {
  leavingHandler = leaving;
  leavingContext = context;
  if (pageEventType == 0) {
    const Uint32 registered = SDL_RegisterEvents(1);
    if (registered != static_cast<Uint32>(-1)) pageEventType = registered;
  }
  InstallPageListeners();
}

void SetHomeScreen(bool home) { SetPageScreen(home ? 1 : 0); }

bool ReadPageEvent(const SDL_Event& event, PageEvent& out) {
  if (pageEventType == 0 || event.type != pageEventType) return false;
  out = static_cast<PageEvent>(event.user.code);
  return true;
}

}  // namespace engine::web
