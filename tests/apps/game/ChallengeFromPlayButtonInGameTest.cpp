// The menu's play button past the main line starts a challenge level whose
// time limit is the local server's challenge script's answer for the
// player's ChallengeTime group: the first challenge's introduction, the
// briefing, its start, the level. The content copy ends the main line at
// level 1 and lets the challenge choose only level 1 (a shipped level), and
// gives that level a designer challenge time (201) for which every sample
// script answers differently from the timer's rule without a script.

#include "level/tasks/timer/TimeManager.h"
#include "meta/rewards/challenge/ChallengeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class ChallengeFromPlayButtonInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::ServeChallengeScripts(content, road, server.BaseUrl());
        auto game = ReadCopy("settings/GameManagerInstaller.json");
        for (auto& settings : game["GameSettings"]) settings["MaxLevel"] = 1;
        for (auto& settings : game["ChallengeSettings"]) {
            settings["MinLevel"] = 1;
            settings["StartLevel"] = 1;
            settings["MaxLevelOffset"] = -1;  // the choice wraps into [1, 2)
            settings["TutorialLevels"] = nlohmann::ordered_json::array();
        }
        road.Write("settings/GameManagerInstaller.json", game.dump(2));
        auto level = ReadCopy("packs/levels/Level1Settings.json");
        level["ChallengeTime"] = 201;
        road.Write("packs/levels/Level1Settings.json", level.dump(2));
        game_test::LengthenBootSignInWait(road);
    }
    nlohmann::ordered_json ReadCopy(const fs::path& relative) {
        return nlohmann::ordered_json::parse(std::ifstream(road.Content() / relative, std::ios::binary));
    }
    ui::WindowManager& Windows() { return road.Project().Resolve<ui::WindowManager>(); }
    bool Tap(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        auto* button = object != nullptr ? object->GetComponent<ui::UIButton2022>() : nullptr;
        return button != nullptr && button->ToolkitButton() != nullptr && button->ToolkitButton()->Press();
    }

    game_test::ProbedContent content;
    test_support::BackendServerFixture server{content.Options()};
    game_test::LevelRoad road;
};

TEST_F(ChallengeFromPlayButtonInGameTest, TheChallengeLevelItStartsTakesItsTimeFromTheServersScript) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    road.Profile().SetCurrentLevel(1);  // the main line is done
    ASSERT_TRUE(road.ToMenu(60000));
    auto& challenge = road.Project().Resolve<meta::ChallengeManager>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !challenge.ScriptText().empty(); })) << "the script arrives";
    const std::string url = challenge.ConfigurationUrl();
    const std::string group = url.substr(url.rfind('/') + 1);
    road.Step(120);

    auto* play = platform::engine::Object::FindObjectOfType<ui::HSPlayButton>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->CurrentState(), ui::HSPlayButton::ButtonState::Challenge);
    ASSERT_TRUE(play->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press());
    auto& intro = Windows().GetWindow<ui::GenericDialogBigWindow>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return intro.IsShowing(); })) << "the first challenge's introduction";
    intro.OnClick(0);
    auto& briefing = Windows().GetWindow<ui::BriefingWindow>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return briefing.IsShowing(); })) << "its OK opens the briefing";
    EXPECT_EQ(road.Profile().GetTypeLevel(), save::ELevelType::Random);
    EXPECT_EQ(road.Profile().GetRandomLevel(), 1) << "the only level the challenge may choose";
    EXPECT_EQ(road.Profile().GetChallengeLevelSerialNumber("1.0"), 1) << "the first challenge of this version";
    road.Step(60);

    ASSERT_TRUE(Tap(briefing, "Window/Start"));
    ASSERT_TRUE(road.StepUntil(save::GameState::LevelLoading, 120));
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    auto& timer = road.LevelContainer()->Resolve<level::TimeManager>();
    // 201 with the group's early bonus (the first challenge), rounded; the
    // rule without a script would give 221.1.
    const std::map<std::string, float> times{{"challenge_settings.txt", 231.0f},     {"challenge_settings_CL1.txt", 211.0f},
                                             {"challenge_settings_CL2.txt", 221.0f}, {"challenge_settings_CL3.txt", 231.0f},
                                             {"challenge_settings_CL4.txt", 241.0f}, {"challenge_settings_CL5.txt", 251.0f}};
    ASSERT_TRUE(times.contains(group)) << group;
    EXPECT_FLOAT_EQ(timer.GetFullTime(), times.at(group)) << group;
}

}  // namespace
