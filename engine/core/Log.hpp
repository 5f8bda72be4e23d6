#pragma once
// One log for the whole game. Lines carry a level; the default sink prints
// warnings and errors to stderr and drops the rest, so a desktop run stays quiet.
// Tests install a LogCapture to read every line that was written, whatever its level.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

namespace Log {

// The sink receives every line at or above the minimum level.
using Sink = void (*)(LogLevel level, std::string_view text, void* user);

void Write(LogLevel level, std::string_view text);
inline void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Lines below this level never reach the console sink (captures still see them).
void SetMinLevel(LogLevel level);

// Replaces the console sink; nullptr restores it.
void SetSink(Sink sink, void* user);

}  // namespace Log

struct LogLine {
  LogLevel level;
  std::string text;
};

// While alive, records every line written (all levels). Captures nest: the
// innermost one records, and lines still reach the console sink as usual.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // Number of lines whose text equals `text` exactly.
  std::size_t CountExact(std::string_view text) const;
  // Number of lines containing `fragment`.
  std::size_t CountContaining(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
  void Clear() { lines_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  LogCapture* outer_ = nullptr;
};

}  // namespace engine
