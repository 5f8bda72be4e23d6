/*
 * Reads and writes test files with plain streams, and runs a check in a forked child whose exit
 * code carries the gtest result back to the parent.
 */
#include "tests/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "tests/support/ChildDeadline.hpp"
#include "tests/support/Platform.hpp"

namespace engine {

void PrintTo(LoadSource source, std::ostream* out) { *out << LoadSourceName(source); }

}  // namespace engine

namespace engine::store_test {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) ADD_FAILURE() << "could not write " << path;
}

void RunWithin(int seconds, const std::function<void()>& check) {
  if (!testing_support::kCanStartProcesses) {
    check();
    return;
  }
  // Output still buffered at the fork would be copied into the child and printed twice, because
  // the child flushes its own buffers too.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    check();
    // _exit does not flush stdio, so buffered failure messages would be lost without this.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  const std::optional<int> status = test_support::WaitForChild(child, seconds);
  // Returns on failure, so the status is read below only when there is one.
  ASSERT_TRUE(status.has_value()) << "still running after " << seconds << " s: it hangs";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the check failed in the child (above)";
}

}  // namespace engine::store_test
