#include "engine/web/PageConsoleLog.hpp"

#include <emscripten.h>

#include <string>

#include "engine/core/Log.hpp"

namespace engine::web {

namespace {

// clang-format off
EM_JS(void, WriteToConsole, (int level, const char* text, int length), {
  var line = UTF8ToString(text, length);
  if (level >= 3) console.error(line);
  else if (level == 2) console.warn(line);
  else if (level == 1) console.info(line);
  else console.debug(line);
});
// clang-format on

void ConsoleSink(LogLevel level, std::string_view text, void* /*user*/) {
  WriteToConsole(static_cast<int>(level), text.data(), static_cast<int>(text.size()));
}

}  // namespace

void LogToPageConsole(bool verbose) {
  Log::SetSink(&ConsoleSink, nullptr);
  Log::SetMinLevel(verbose ? LogLevel::Debug : LogLevel::Info);
}

}  // namespace engine::web
