#pragma once
// App-wide services that are not tied to a screen: opening web pages and quitting.

#include <string>
#include <string_view>

namespace engine {

struct Application {
  // Only absolute https:// addresses with a host reach the platform;
  // anything else is refused with a log line. Returns whether it was passed on.
  static bool OpenURL(std::string_view url);
  static bool IsOpenableWebAddress(std::string_view url);

  // How the platform opens a page (the desktop host starts the browser; tests record).
  using UrlOpener = void (*)(const std::string& url, void* user);
  static void SetUrlOpener(UrlOpener opener, void* user);

  // Asks the host to end the app after this frame (it runs the quit hooks first).
  static void Quit();
  static bool quitRequested();
  static void ClearQuitRequest();

  // Whether the back key on the game's home screen leaves the app: true on a phone, where
  // back is how a player leaves; false on the desktop, where Escape must not close the window.
  static void SetBackKeyLeavesFromHome(bool leaves);
  static bool backKeyLeavesFromHome();
};

}  // namespace engine
