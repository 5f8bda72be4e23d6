/*
 * Gives the store's tests a scratch folder that lives as long as its TempFolder object, plus
 * direct file access that bypasses the store.
 */
#include "tests/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

void PrintTo(LoadSource source, std::ostream* out) { *out << LoadSourceName(source); }

}  // namespace engine

namespace engine::store_test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "twofold-store-XXXXXX").string();
  // mkdtemp replaces the trailing X's inside the string itself, so path_ can only be taken from it
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) ADD_FAILURE() << "could not write " << path;
}

}  // namespace engine::store_test
