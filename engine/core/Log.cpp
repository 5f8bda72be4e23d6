/*
 * Passes each line to the innermost capture, unfiltered, and then to the one sink if its level
 * reaches the minimum. Captures form a stack linked through outer_, with its top in the shared
 * LogState.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

namespace {

void ConsoleSink(LogLevel level, std::string_view text, void*) {
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

struct LogState {
  Log::Sink sink = &ConsoleSink;
  void* user = nullptr;
  LogLevel minLevel = LogLevel::Warning;
  LogCapture* capture = nullptr;
};

LogState& State() {
  // Built on first use, so logging works even during static initialization elsewhere.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace Log {

void Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.capture != nullptr) state.capture->lines_.push_back(LogLine{level, std::string(text)});
  if (level >= state.minLevel && state.sink != nullptr) state.sink(level, text, state.user);
}

void SetMinLevel(LogLevel level) { State().minLevel = level; }

void SetSink(Sink sink, void* user) {
  // Restoring the console sink leaves the minimum level as it was.
  State().sink = sink != nullptr ? sink : &ConsoleSink;
  State().user = user;
}

}  // namespace Log

LogCapture::LogCapture() : outer_(State().capture) { State().capture = this; }

// Captures must end in the reverse order of their creation, as nested scopes do, or State() would
// point to a dead one.
LogCapture::~LogCapture() { State().capture = outer_; }

std::size_t LogCapture::CountExact(std::string_view text) const {
  std::size_t n = 0;
  for (const LogLine& line : lines_) n += line.text == text ? 1 : 0;
  return n;
}

std::size_t LogCapture::CountContaining(std::string_view fragment) const {
  std::size_t n = 0;
  for (const LogLine& line : lines_) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace engine
