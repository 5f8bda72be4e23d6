// One running game per data folder: the lock refuses a second holder for as long as
// the first lives, in this process or another, and dies with the process that held it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/store/DataFolderLock.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/Platform.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondLockIsRefusedUntilTheFirstIsGone) {
  if (!testing_support::kHasFileLocks) GTEST_SKIP() << testing_support::kNoFileLocksReason;
  const store_test::TempFolder temp;
  const fs::path folder = temp.Path() / "not" / "made" / "yet";

  DataFolderLock first = DataFolderLock::Acquire(folder);
  ASSERT_EQ(first.State(), FolderLockState::Held) << first.Error();
  EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::kFileName));
  EXPECT_EQ(DataFolderLock::Acquire(folder).State(), FolderLockState::HeldElsewhere);

  // Handing the lock on keeps it held; only the new owner lets it go.
  DataFolderLock moved = std::move(first);
  EXPECT_EQ(first.State(), FolderLockState::None);
  EXPECT_EQ(DataFolderLock::Acquire(folder).State(), FolderLockState::HeldElsewhere);
  first = DataFolderLock();
  EXPECT_EQ(DataFolderLock::Acquire(folder).State(), FolderLockState::HeldElsewhere);

  moved = DataFolderLock::Acquire(temp.Path());  // letting go of one folder for another
  EXPECT_TRUE(moved.Held());
  EXPECT_EQ(DataFolderLock::Acquire(temp.Path()).State(), FolderLockState::HeldElsewhere);
  const DataFolderLock again = DataFolderLock::Acquire(folder);
  EXPECT_TRUE(again.Held()) << "the lock outlived its owner";
}

TEST(DataFolderLock, AKilledHolderLeavesNoLockBehind) {
  if (!testing_support::kCanStartProcesses) GTEST_SKIP() << testing_support::kNoProcessesReason;
  const store_test::TempFolder temp;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    const DataFolderLock lock = DataFolderLock::Acquire(temp.Path());
    const char held = lock.Held() ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    for (;;) ::pause();  // until killed, holding the lock
  }
  ::close(ready[1]);
  char held = 0;
  const bool reported = ::read(ready[0], &held, 1) == 1;
  ::close(ready[0]);
  const FolderLockState whileAlive = DataFolderLock::Acquire(temp.Path()).State();
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);

  ASSERT_TRUE(reported && held == 'y') << "the child could not take the lock";
  EXPECT_EQ(whileAlive, FolderLockState::HeldElsewhere) << "another process's lock was not seen";
  EXPECT_TRUE(DataFolderLock::Acquire(temp.Path()).Held()) << "a killed game left its lock behind";
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAFailureNotAnotherGame) {
  const store_test::TempFolder temp;
  store_test::WriteText(temp.Path() / "plain-file", "x");
  const DataFolderLock lock = DataFolderLock::Acquire(temp.Path() / "plain-file" / "twofold");
  EXPECT_EQ(lock.State(), FolderLockState::Failed);
  EXPECT_NE(lock.Error(), 0);
}

}  // namespace
}  // namespace engine
