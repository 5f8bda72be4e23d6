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
  // One history entry of our own stands between the game and leaving the page: the back
  // gesture pops it, and it is put back at once.
  history.pushState({twofold : true}, "");
  window.addEventListener("popstate", function() {
    history.pushState({twofold : true}, "");
    Module["_twofold_page_back"]();
  });
  window.addEventListener("pagehide", function() { Module["_twofold_page_leaving"](); });
  window.addEventListener("beforeunload", function() { Module["_twofold_page_leaving"](); });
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

bool ReadPageEvent(const SDL_Event& event, PageEvent& out) {
  if (pageEventType == 0 || event.type != pageEventType) return false;
  out = static_cast<PageEvent>(event.user.code);
  return true;
}

}  // namespace engine::web
