#pragma once
// A folder of a test's own under the test temp folder. It is made with mkdtemp, so two
// runs at once (two builds, two checkouts) never share one, and it goes with all that is
// in it when the object does.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace test_support {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "twofold") {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / std::string(prefix)).string();
    pattern += "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
