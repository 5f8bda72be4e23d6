#pragma once
// What a browser page tells the game beyond SDL's own events:
//   - a touch the system took over (touchcancel: a gesture, the notification shade, a
//     call) arrives among SDL's events, in order, as a pointer cancel, so that its lift
//     never counts as a release;
//   - the phone's back gesture (which would leave the page) is trapped with a history
//     entry and arrives as the back key, except where the game says back leaves (its
//     home screen): there one back leaves the page;
//   - the page being closed or navigated away asks for the store to be written now.
// It also resumes the page's audio at each user gesture: browsers start it suspended
// and let it run only after a touch has ended, a click or a key.

#include <SDL.h>

namespace engine::web {

enum class PageEvent { PointerCancel, BackKey };

using PageLeavingHandler = void (*)(void* context);

// Installs the page's listeners. `leaving` runs at pagehide and beforeunload.
void InstallPageBridge(PageLeavingHandler leaving, void* context);

// Whether the game shows its home screen, where the back gesture leaves the page (as a
// phone's back leaves an app) and the page may show what would be in a game's way (its
// install button). Elsewhere the back gesture is the game's back key. The page starts
// as on the home screen. Call it when the answer changes; after InstallPageBridge.
void SetHomeScreen(bool home);

// The page event an SDL event carries, if it is one.
bool ReadPageEvent(const SDL_Event& event, PageEvent& out);

}  // namespace engine::web
