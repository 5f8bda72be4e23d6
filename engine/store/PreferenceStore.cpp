#include "engine/store/PreferenceStore.hpp"

#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceFormat.hpp"

namespace engine {

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, PreferenceStoreOptions options)
    : files_(StoreFiles::In(folder, options.fileName)), options_(std::move(options)) {
  // Made now so the folder is there from the start; a failure here shows up,
  // logged, at the first write.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  LoadResult loaded = LoadPreferenceFolder(files_, options_.readFile);
  if (!loaded.warning.empty()) Log::Warning(loaded.warning);
  values_ = std::move(loaded.values);
  loadedFrom_ = loaded.source;
  savingHeld_ = loaded.savingHeld;
  if (savingHeld_) return;  // no writer: nothing in this folder may be replaced

  writer_ = std::make_unique<BackgroundWriter>(
      [files = files_](std::string_view text) { return ReplaceFileKeepingBackup(files, text); },
      options_.writeInBackground);
}

PreferenceStore::~PreferenceStore() { Flush(); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const auto* integer = std::get_if<std::int32_t>(&found->second);
  return integer != nullptr ? *integer : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    const auto* current = std::get_if<std::int32_t>(&found->second);
    if (current != nullptr && *current == value) return;  // same value: nothing to save
    found->second = value;
  }
  NoteChange();
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  const auto* text = std::get_if<std::string>(&found->second);
  if (text == nullptr) return std::nullopt;
  return *text;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  }
  return std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (auto* text = std::get_if<std::string>(&found->second)) {
    if (*text == value) return;
    text->assign(value);  // reuses the text's buffer when it is large enough
  } else {
    found->second = std::string(value);
  }
  NoteChange();
}

void PreferenceStore::ForEach(const Visitor& visit) const {
  for (const auto& [key, value] : values_) visit(key, value);
}

void PreferenceStore::Tick(double unscaledSeconds) {
  // In memory only, or with saving held, there is never anything to write.
  if (writer_ == nullptr || (!dirty_ && !writer_->HasFailure())) return;
  CollectWriteFailure();
  // A paused or rewinding clock must not make a change look younger.
  if (unscaledSeconds > 0.0) unsavedSeconds_ += unscaledSeconds;
  if (unsavedSeconds_ < options_.writeDelaySeconds) return;
  StartWrite();
  // Without a thread the write is already done; report a failure this frame.
  if (!writer_->UsesThread()) CollectWriteFailure();
}

bool PreferenceStore::Flush() {
  // In memory only there is never a change to save; with saving held, it stays unsaved.
  if (writer_ == nullptr) return !dirty_;
  writer_->WaitIdle();
  CollectWriteFailure();
  if (!dirty_) return true;
  StartWrite();
  writer_->WaitIdle();
  return !CollectWriteFailure();
}

void PreferenceStore::WaitIdle() {
  if (writer_ != nullptr) writer_->WaitIdle();
}

void PreferenceStore::NoteChange() {
  if (dirty_ || (writer_ == nullptr && !savingHeld_)) return;
  dirty_ = true;
  unsavedSeconds_ = 0.0;
}

void PreferenceStore::StartWrite() {
  std::string text = EncodePreferences(values_);
  dirty_ = false;
  unsavedSeconds_ = 0.0;
  writer_->Submit(std::move(text));
}

bool PreferenceStore::CollectWriteFailure() {
  if (!writer_->HasFailure()) return false;
  const std::optional<WriteOutcome> failure = writer_->TakeFailure();
  if (!failure.has_value()) return false;
  const auto kind = static_cast<std::size_t>(failure->failure);
  if (!reportedFailures_.test(kind)) {
    reportedFailures_.set(kind);
    Log::Warning("Preferences: could not save " + files_.main.string() + ": " +
                 DescribeWriteFailure(failure->failure) + " (" + std::strerror(failure->error) +
                 "); the values stay in memory and saving will be retried");
  }
  NoteChange();
  return true;
}

}  // namespace engine
