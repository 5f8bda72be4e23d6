// Feeds arbitrary bytes to the saved-game reader; see ReaderChecks.hpp for what must hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/ReaderChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const reader_checks::Outcome outcome = reader_checks::CheckSavedGame(bytes);
  if (!outcome.fault.empty()) {
    std::fprintf(stderr, "saved-game reader: %s\n", outcome.fault.c_str());
    std::abort();
  }
  return 0;
}
