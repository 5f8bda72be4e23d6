#pragma once
// Hears SDL's "the app is going to the background" and "back in the foreground" as
// they are sent, which is where a phone expects them answered: after the first the app
// may be frozen or killed without another frame. SDL may send them from a thread of its
// own; the answer then waits for the game thread to finish its frame (the run loop
// holds `frameLock` while it runs and draws a frame, never while it reads events).
//
// In a browser page the window's hidden and shown events are the page's visibility;
// a hidden page runs no frame after them, so they are answered here as well.

#include <functional>
#include <mutex>
#include <thread>

union SDL_Event;

namespace engine {

struct BackgroundSources {
  bool windowVisibility = false;  // the window's hidden and shown events too
};

class BackgroundWatch {
 public:
  using Handler = std::function<void(bool background)>;
  BackgroundWatch(std::mutex& frameLock, Handler handler, BackgroundSources sources = {});
  ~BackgroundWatch();
  BackgroundWatch(const BackgroundWatch&) = delete;
  BackgroundWatch& operator=(const BackgroundWatch&) = delete;

 private:
  static int OnEvent(void* self, SDL_Event* event);
  void Answer(bool background);

  std::mutex& frameLock_;
  Handler handler_;
  BackgroundSources sources_;
  std::thread::id gameThread_;
};

}  // namespace engine
