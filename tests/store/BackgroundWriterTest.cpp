// The writer thread: newest text wins, nothing submitted is lost, failures reach the owner.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/store/BackgroundWriter.hpp"

namespace engine {
namespace {

// A write function that records what it was given and, while held, blocks the
// writer thread inside the first write.
class RecordingDisk {
 public:
  // The text is recorded and announced before the wait, so WaitForWrites can return while this
  // call is still blocked. "fail" is the one text that yields a failing outcome.
  WriteOutcome Write(std::string_view text) {
    std::unique_lock<std::mutex> lock(mutex_);
    written_.emplace_back(text);
    entered_.notify_all();
    // Waiting gives the mutex up, which lets the test thread call Release or Written meanwhile.
    // When nothing is held the predicate is already true and the write passes straight through.
    released_.wait(lock, [this] { return !held_; });
    return text == "fail" ? WriteOutcome{WriteFailure::WriteTemp, 28} : WriteOutcome{};
  }
  // Must come before the Submit it is meant to block, or the writer thread may already be past the
  // wait.
  void Hold() {
    const std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
  }
  void Release() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  // Counts all writes since the disk was made, not new ones since the last call.
  void WaitForWrites(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    entered_.wait(lock, [&] { return written_.size() >= count; });
  }
  std::vector<std::string> Written() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return written_;
  }
  // The function captures this disk, so the disk must outlive the writer; tests keep the writer as
  // a local and the disk in the fixture.
  BackgroundWriter::WriteFunction Function() {
    return [this](std::string_view text) { return Write(text); };
  }

 private:
  std::mutex mutex_;
  std::condition_variable entered_;
  std::condition_variable released_;
  bool held_ = false;
  std::vector<std::string> written_;
};

class StoreBackgroundWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kStoreThreadsAvailable) GTEST_SKIP() << "built without threads";
  }
  RecordingDisk disk_;
};

TEST_F(StoreBackgroundWriter, TextsWaitingBehindAWriteCollapseIntoTheNewest) {
  BackgroundWriter writer(disk_.Function(), true);
  ASSERT_TRUE(writer.UsesThread());
  disk_.Hold();
  writer.Submit("first");
  disk_.WaitForWrites(1);  // the thread is now stuck inside "first"
  writer.Submit("second");
  writer.Submit("third");
  disk_.Release();
  writer.WaitIdle();
  EXPECT_EQ(disk_.Written(), (std::vector<std::string>{"first", "third"}));
}

TEST_F(StoreBackgroundWriter, DestructorWritesWhatIsStillWaiting) {
  {
    BackgroundWriter writer(disk_.Function(), true);
    disk_.Hold();
    writer.Submit("first");
    disk_.WaitForWrites(1);
    writer.Submit("last");
    // Released before the scope ends, since "last" cannot be written while the thread is stuck
    // inside "first".
    disk_.Release();
  }
  EXPECT_EQ(disk_.Written(), (std::vector<std::string>{"first", "last"}));
}

TEST_F(StoreBackgroundWriter, FailureIsReportedOnceToTheOwner) {
  BackgroundWriter writer(disk_.Function(), true);
  EXPECT_FALSE(writer.HasFailure());
  writer.Submit("fail");
  writer.WaitIdle();
  EXPECT_TRUE(writer.HasFailure());
  const auto failure = writer.TakeFailure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->failure, WriteFailure::WriteTemp);
  EXPECT_FALSE(writer.HasFailure());
  EXPECT_FALSE(writer.TakeFailure().has_value());

  // A later good write must not bring the taken failure back.
  writer.Submit("fine");
  writer.WaitIdle();
  EXPECT_FALSE(writer.HasFailure());
}

// Outside the fixture, so it also runs in builds without threads. Nothing waits or locks before
// reading the vector, because each write happens inside Submit.
TEST(StoreBackgroundWriterInPlace, WritesBeforeSubmitReturns) {
  std::vector<std::string> written;
  BackgroundWriter writer(
      [&](std::string_view text) {
        written.emplace_back(text);
        return WriteOutcome{};
      },
      false);
  EXPECT_FALSE(writer.UsesThread());
  writer.Submit("a");
  writer.Submit("b");
  EXPECT_EQ(written, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace engine
