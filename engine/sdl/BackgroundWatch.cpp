/*
 * Watches SDL events for as long as the object lives and calls the handler with true for
 * background and false for foreground. A call on the game thread runs directly; one from another
 * thread takes the frame lock first.
 */
#include "engine/sdl/BackgroundWatch.hpp"

#include <SDL.h>

#include <utility>

namespace engine {

// Construct it on the game thread, whose id is recorded here to tell the two cases apart.
BackgroundWatch::BackgroundWatch(std::mutex& frameLock, Handler handler, BackgroundSources sources)
    : frameLock_(frameLock),
      handler_(std::move(handler)),
      sources_(sources),
      gameThread_(std::this_thread::get_id()) {
  SDL_AddEventWatch(&BackgroundWatch::OnEvent, this);
}

BackgroundWatch::~BackgroundWatch() { SDL_DelEventWatch(&BackgroundWatch::OnEvent, this); }

int BackgroundWatch::OnEvent(void* self, SDL_Event* event) {
  auto* watch = static_cast<BackgroundWatch*>(self);
  if (event->type == SDL_APP_WILLENTERBACKGROUND) watch->Answer(true);
  if (event->type == SDL_APP_DIDENTERFOREGROUND) watch->Answer(false);
  if (event->type == SDL_WINDOWEVENT && watch->sources_.windowVisibility) {
    if (event->window.event == SDL_WINDOWEVENT_HIDDEN) watch->Answer(true);
    if (event->window.event == SDL_WINDOWEVENT_SHOWN) watch->Answer(false);
  }
  // SDL ignores what an event watch returns, so the event still reaches the queue.
  return 1;
}

void BackgroundWatch::Answer(bool background) {
  // On the game thread the watch runs while events are read, outside any frame.
  if (std::this_thread::get_id() == gameThread_) {
    handler_(background);
    return;
  }
  const std::lock_guard<std::mutex> lock(frameLock_);
  handler_(background);
}

}  // namespace engine
