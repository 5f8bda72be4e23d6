#pragma once
// Reads a whole small file into memory. Files written by the store are small;
// a size cap keeps a damaged or hostile file from taking all the memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct FileText {
  ReadStatus status = ReadStatus::Failed;
  std::string text;
  int error = 0;  // errno when status is Failed
};

inline constexpr std::size_t kMaxPreferenceFileBytes = 64u * 1024u * 1024u;

FileText ReadFileText(const std::filesystem::path& path, std::size_t maxBytes = kMaxPreferenceFileBytes);

}  // namespace engine
