#pragma once
// For the tests that need a file this process cannot read. Root reads any file whatever
// its mode, so as root they run their check in a child that gives root up for the user
// "nobody". That child has to reach what it works on: a checkout in a private folder (a
// home of mode 0700, a folder from mktemp -d) is out of its reach, and so may be the test
// temp folder (TEST_TMPDIR). NobodysFolder is a folder of the test's own, made with
// mkdtemp as TempFolder's are, where "nobody" can enter; it goes with all that is in it.
// A process that gives nothing up (not root, or one that starts no other) takes the
// first folder it could make.

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "tests/support/Platform.hpp"

namespace test_support {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// In a child of a root process: gives root up for "nobody" (its group and no other).
// Only calls what is safe between fork() and exec().
inline bool BecomeNobody() {
#ifdef __EMSCRIPTEN__
  return false;  // one process, one user
#else
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0;
#endif
}

// Whether the tests give root up for "nobody" in a child: as root, where they can start
// another process.
inline bool RunsChecksAsNobody() { return testing_support::kCanStartProcesses && ::geteuid() == 0; }

// Whether "nobody" can enter `folder`, asked of the system in a child that becomes it.
// Only root can tell; false for anyone else.
inline bool NobodyCanEnter(const std::filesystem::path& folder) {
  if (!RunsChecksAsNobody()) return false;
  const std::string path = folder.string();
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) ::_exit(BecomeNobody() && ::access(path.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class NobodysFolder {
 public:
  // A folder of mode `mode` (0755 lets "nobody" read and run what is in it, 0777 also
  // write there), in the test temp folder, or in /tmp or /var/tmp when "nobody" cannot
  // enter that one. Usable() says whether one of them was found.
  explicit NobodysFolder(std::string_view prefix,
                         std::filesystem::perms mode = std::filesystem::perms::owner_all |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::group_exec |
                                                       std::filesystem::perms::others_read |
                                                       std::filesystem::perms::others_exec) {
    namespace fs = std::filesystem;
    for (const fs::path& parent : {fs::path(::testing::TempDir()), fs::path("/tmp"), fs::path("/var/tmp")}) {
      tried_ += (tried_.empty() ? "" : ", ") + parent.string();
      std::string pattern = (parent / std::string(prefix)).string() + "-XXXXXX";
      if (::mkdtemp(pattern.data()) == nullptr) continue;
      std::error_code failed;
      fs::permissions(pattern, mode, failed);
      if (!failed && (!RunsChecksAsNobody() || NobodyCanEnter(pattern))) {
        path_ = pattern;
        return;
      }
      fs::remove_all(pattern, failed);
    }
  }
  ~NobodysFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  NobodysFolder(const NobodysFolder&) = delete;
  NobodysFolder& operator=(const NobodysFolder&) = delete;

  bool Usable() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }
  // Why there is none: for the skip's message.
  std::string Why() const {
    return "no temporary folder could be made that the user nobody can enter (tried " + tried_ + ")";
  }

 private:
  std::filesystem::path path_;
  std::string tried_;
};

}  // namespace test_support
