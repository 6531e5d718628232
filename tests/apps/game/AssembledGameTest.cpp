// The game as the program assembles it: the shipped project context on the
// shipped content, driven frame by frame.

#include "apps/game/ProjectContext.h"

#include "platform/engine/scene/Scenes.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class AssembledGameTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        launcher = std::make_unique<apps::game::ProjectContextLauncher>(
            host(), test_support::ContentDir() / "settings", "boot");
        platform::engine::Scenes::LoadScene("empty");
        ASSERT_TRUE(launcher->built()) << launcher->error();
        StepSeconds(1.0f);
    }
    void TearDown() override { launcher.reset(); }

    std::unique_ptr<apps::game::ProjectContextLauncher> launcher;
};

// The pause the game manager reports reaches the log's error file (and the
// save system's push), which listen on the same bus.
TEST_F(AssembledGameTest, GoingToTheBackgroundWritesTheErrorFile) {
    const auto errorFile = dataPath() / "log.txt";
    EXPECT_FALSE(std::filesystem::exists(errorFile));
    host().SetPaused(true);
    Step();
    EXPECT_TRUE(std::filesystem::exists(errorFile));
}

}  // namespace
