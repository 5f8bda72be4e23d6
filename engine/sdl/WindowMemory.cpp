/*
 * Holds the newest reported place until ticks have counted a quiet spell, then writes it; Keep
 * drops the waiting place and writes its own at once. Both end in Write, which skips a place equal
 * to the last one written.
 */
#include "engine/sdl/WindowMemory.hpp"

#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/store/AtomicFileWriter.hpp"
#include "engine/store/FileText.hpp"

namespace engine {

namespace {

// Ours is a hundred bytes; anything much larger was put there by someone else.
constexpr std::size_t kLargestFile = 4096;

}  // namespace

std::optional<std::string> WindowMemory::Read() const {
  if (folder_.empty()) return std::nullopt;
  FileText file = ReadFileText(folder_ / kFileName, kLargestFile);
  if (file.status != ReadStatus::Ok) return std::nullopt;
  return std::move(file.text);
}

void WindowMemory::Changed(const WindowPlace& place) {
  pending_ = place;
  // Every further change restarts the wait, so an unbroken drag costs one write.
  quietFor_ = 0;
}

void WindowMemory::Tick(double unscaledSeconds) {
  if (!pending_) return;
  if (unscaledSeconds > 0) quietFor_ += unscaledSeconds;
  if (quietFor_ < kQuietSeconds) return;
  const WindowPlace place = *pending_;
  pending_.reset();
  Write(place);
}

void WindowMemory::Keep(const WindowPlace& place) {
  pending_.reset();
  Write(place);
}

void WindowMemory::Write(const WindowPlace& place) {
  if (folder_.empty() || written_ == place) return;
  const WriteOutcome outcome =
      ReplaceFileKeepingBackup(StoreFiles::In(folder_, kFileName), WindowPlaceText(place));
  if (outcome.Succeeded()) {
    // Set only on success, so a failed place can be tried again. Read leaves it unset, so the
    // first place is always written.
    written_ = place;
    return;
  }
  if (failureSaid_) return;
  failureSaid_ = true;
  Log::Warning("Window: could not keep its size and place in " + (folder_ / kFileName).string() + ": " +
               DescribeWriteFailure(outcome.failure) + " (" + std::strerror(outcome.error) + ")");
}

}  // namespace engine
