/*
 * Chooses one log level per failure line: both public functions pass their own level to a shared
 * writer.
 */
#include "ads/AdFailureLog.hpp"

#include "engine/core/Log.hpp"

namespace Ads {

namespace {

void WriteUnlessNoFill(engine::LogLevel failure, std::string_view errorMessage, std::string_view line) {
  engine::Log::Write(IsNoFill(errorMessage) ? engine::LogLevel::Info : failure, line);
}

}  // namespace

// Compares the whole text, so "No fill" without the full stop keeps the caller's level.
bool IsNoFill(std::string_view errorMessage) { return errorMessage == kNoFillMessage; }

void LogLoadFailure(const adnet::AdError& error, std::string_view line) {
  WriteUnlessNoFill(engine::LogLevel::Error, error.message, line);
}

void LogProviderError(std::string_view errorMessage, std::string_view line) {
  WriteUnlessNoFill(engine::LogLevel::Warning, errorMessage, line);
}

}  // namespace Ads
