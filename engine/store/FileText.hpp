#pragma once
// Reads a whole small file into memory. Files written by the store are small;
// a size cap keeps a damaged or hostile file from taking all the memory.
//
// What stands at a path is not always a file: a FIFO there would keep a plain open()
// waiting for a writer that never comes, and a device may be anything. So by default
// only a regular file is read: the open does not wait, and whatever the opened
// descriptor turns out to be, if it is not a regular file it is closed again unread.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class ReadStatus { Ok, Missing, TooLarge, NotRegular, Failed };

// Which things at a path ReadFileText reads.
enum class FileKinds {
  RegularOnly,  // anything else is NotRegular, and opening it never blocks
  Any,          // whatever open() and read() take, waiting as they do (a pipe the user set up)
};

struct FileText {
  ReadStatus status = ReadStatus::Failed;
  std::string text;
  int error = 0;          // errno when status is Failed
  unsigned fileType = 0;  // the S_IFMT bits of what was there when status is NotRegular
};

inline constexpr std::size_t kMaxPreferenceFileBytes = 64u * 1024u * 1024u;

FileText ReadFileText(const std::filesystem::path& path, std::size_t maxBytes = kMaxPreferenceFileBytes,
                      FileKinds kinds = FileKinds::RegularOnly);

// "a folder", "a FIFO", "a device", "a socket" or "of another kind", for messages.
const char* DescribeFileType(unsigned fileType);

}  // namespace engine
