#pragma once
// The page's log is the browser's console, where a developer reads it: every line from
// Info up goes there at its own level (information, warning, error), so the start-up
// choices (the font, the renderer) show beside the page's own messages, and only the
// game's errors count as the page's errors. With `verbose` the game's diagnostic
// (debug) lines go there too, at the console's own debug level.

namespace engine::web {

void LogToPageConsole(bool verbose);

}  // namespace engine::web
