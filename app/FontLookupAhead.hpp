#pragma once
// Starts the font library on a thread of its own while SDL starts and the window opens:
// fontconfig reads its configuration and caches before it answers a lookup, which takes
// tens of milliseconds, and nothing before the text renderer asks for the game's font.
// Wait() before that. Where no thread can be had, the lookup starts the library itself.

#include <thread>

namespace app {

class FontLookupAhead {
 public:
  FontLookupAhead();
  ~FontLookupAhead();  // waits
  // Returns once the library has started.
  void Wait();
  FontLookupAhead(const FontLookupAhead&) = delete;
  FontLookupAhead& operator=(const FontLookupAhead&) = delete;

 private:
  std::thread lookup_;
};

}  // namespace app
