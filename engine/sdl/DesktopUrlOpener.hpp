#pragma once
// Opens web pages on a Linux desktop with xdg-open, started directly (no shell, so an
// address is never read as a command) and left to run on its own: the game does not
// wait for the browser and leaves no finished child behind.
// For engine::Application::SetUrlOpener; `user` is unused.

#include <string>

namespace engine {

void OpenUrlWithXdgOpen(const std::string& url, void* user);

// The program OpenUrlWithXdgOpen starts, found on PATH ("xdg-open").
inline constexpr const char* kUrlOpenerProgram = "xdg-open";

}  // namespace engine
