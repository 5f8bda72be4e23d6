// The window's size and place reach window.json once a move has settled and when the
// window closes, never on every step of a drag; a folder that cannot hold it is said once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/sdl/WindowMemory.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

const std::vector<engine::DisplaySpace> kDisplay = {{{0, 0, 1920, 1040}, 0}};

engine::WindowPlace At(int x) { return {{x, 40, 400, 700}, false}; }

engine::WindowPlace ReadBack(const engine::WindowMemory& memory) {
  return engine::ChooseWindowPlace(memory.Read(), kDisplay);
}

TEST(WindowMemoryTest, AMoveIsWrittenOnceItHasSettledAndTheCloseWritesTheLast) {
  const test_support::TempFolder scratch("twofold-windowmemory");
  const fs::path folder = scratch.Path() / "data";
  engine::WindowMemory memory(folder);
  EXPECT_FALSE(memory.Read().has_value());

  memory.Changed(At(100));
  memory.Tick(0.6);
  memory.Changed(At(120));  // the drag goes on: the wait starts again
  memory.Tick(0.6);
  EXPECT_FALSE(fs::exists(folder / "window.json")) << "written while the window was still moving";
  memory.Tick(0.5);
  EXPECT_EQ(ReadBack(memory), At(120));

  memory.Changed(At(300));
  memory.Keep(At(310));
  EXPECT_EQ(ReadBack(memory), At(310));
  memory.Tick(5);
  EXPECT_EQ(ReadBack(memory), At(310)) << "the change before the close is not written after it";
}

TEST(WindowMemoryTest, NoFolderKeepsNothingAndAFolderThatCannotHoldItIsSaidOnce) {
  engine::WindowMemory none{fs::path()};
  none.Keep(At(100));
  EXPECT_FALSE(none.Read().has_value());

  const test_support::TempFolder scratch("twofold-windowmemory");
  std::ofstream(scratch.Path() / "a-file") << "not a folder";
  const engine::LogCapture log;
  engine::WindowMemory blocked(scratch.Path() / "a-file" / "data");
  blocked.Keep(At(100));
  blocked.Keep(At(200));
  EXPECT_EQ(log.CountContaining("could not keep its size and place"), 1u);
}

}  // namespace
