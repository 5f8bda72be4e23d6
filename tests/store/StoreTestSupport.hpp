#pragma once
// Helpers shared by the store's tests: a scratch folder per test and plain
// file reads and writes that do not go through the store.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/store/PreferenceLoader.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {

// Readable gtest messages for where a store loaded from.
void PrintTo(LoadSource source, std::ostream* out);

}  // namespace engine

namespace engine::store_test {

// A fresh folder under the test temp folder, removed with everything in it.
class TempFolder : public test_support::TempFolder {
 public:
  TempFolder() : test_support::TempFolder("twofold-store") {}
};

// Names each case of a table after its `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
    return tested.param.name;
  }
};

// Runs `check` in a child process that counts as a failure when it is still running
// after `seconds` (it is killed then): for what must not hang, such as opening a FIFO.
// Where no other process can be started (the web build) it runs here.
void RunWithin(int seconds, const std::function<void()>& check);

// Empty text when the file cannot be read.
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, std::string_view text);

}  // namespace engine::store_test
