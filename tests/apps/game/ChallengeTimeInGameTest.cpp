// A challenge level in the assembled game takes its time limit from the
// challenge script of the local server's content folder (the shipped sample
// of content/remote), listed in its available configurations.

#include "meta/rewards/challenge/ChallengeManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/di/DiContainer.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class ChallengeTimeInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::ServeChallengeScripts(content, road, server.BaseUrl());
        game_test::LengthenBootSignInWait(road);
    }

    game_test::ProbedContent content;
    test_support::BackendServerFixture server{content.Options()};
    game_test::LevelRoad road;
};

TEST_F(ChallengeTimeInGameTest, AChallengeLevelTakesItsTimeFromTheServersScript) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& challenge = road.Project().Resolve<meta::ChallengeManager>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !challenge.ScriptText().empty(); })) << "the script arrives";
    // The player's ChallengeTime group names the file.
    const std::string url = challenge.ConfigurationUrl();
    const fs::path file = test_support::ContentDir() / "remote" / "1.0.0.1" / "common" / url.substr(url.rfind('/') + 1);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(challenge.ScriptText(), std::string(std::istreambuf_iterator<char>(in), {})) << file;
    std::string group = url.substr(url.rfind('/') + 1);
    // The challenge road: the fifth challenge level of this version, on level 1 (designer time 200).
    road.Profile().SetTypeLevel(save::ELevelType::Random);
    road.Profile().SetRandomLevel(1);
    road.Profile().SetCurrentLevel(1);  // the road loads the current level's scene
    for (int i = 0; i < 5; ++i) road.Profile().IncreaseChallengeLevelSerialNumber("1_0");
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    auto& timer = road.LevelContainer()->Resolve<level::TimeManager>();
    // 200 with the group's early bonus, less the every-fifth cut of 12.
    const std::map<std::string, float> times{{"challenge_settings.txt", 218.0f},     {"challenge_settings_CL1.txt", 198.0f},
                                             {"challenge_settings_CL2.txt", 208.0f}, {"challenge_settings_CL3.txt", 218.0f},
                                             {"challenge_settings_CL4.txt", 228.0f}, {"challenge_settings_CL5.txt", 238.0f}};
    ASSERT_TRUE(times.contains(group)) << group;
    EXPECT_FLOAT_EQ(timer.GetFullTime(), times.at(group)) << group;
}

}  // namespace
