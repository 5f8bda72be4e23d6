// The About dialog of the boosters panel says the version the program prints for
// --version, read from the program itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "tests/app/ProgramRun.hpp"

namespace {

using program_test::RunProgram;
using Program = program_test::ProgramTest;

TEST_F(Program, TheAboutDialogSaysTheVersionTheProgramPrints) {
  const program_test::ProgramRun run = RunProgram({{"--version"}, ""});
  ASSERT_TRUE(run.exited);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string prefix = "twofold ";
  // Both ends are checked before the cut below: the prefix ends in a space, so output that passes
  // has at least 9 characters and the length cannot wrap below zero.
  ASSERT_TRUE(run.out.starts_with(prefix) && run.out.ends_with("\n")) << run.out;
  // Drops the prefix and the closing newline: for "twofold 1.2" and a newline, 12 - 8 - 1 leaves
  // the 3 characters "1.2".
  const std::string version = run.out.substr(prefix.size(), run.out.size() - prefix.size() - 1);
  // An empty version would let a dialog that says only "Version " pass.
  ASSERT_FALSE(version.empty());

  const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  engine::HeadlessHost host;
  RegisterScreens(host.world(), *assets);
  host.world().scenes().LoadScene("Battle");
  host.Frame();
  host.Frame();
  engine::GameObject* about = host.world().FindObject("aboutPanel");
  ASSERT_NE(about, nullptr);
  // Looked up below the panel, so a versionTxt elsewhere in the scene cannot answer for it.
  const engine::GameObject* line = about->FindInSubtree("versionTxt");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<engine::Text>()->text(), "Version " + version);
  engine::Prefs::Use(nullptr);
}

}  // namespace
