// The uber hammer in the assembled game, with the keyboard and the mouse of
// the offscreen window during a real Gameplay of the first level: in a
// developer build a click on a tree while the left Control key is held
// fells it within the click, inside one task announced as created, done,
// finished and removed, and no worker brings a yield from it later; once
// the key is let go, a click on the other tree is an ordinary tap, which a
// worker carries out later for the tree's wood. In a player's build no
// hammer is bound and the held key changes nothing.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/WindowMouse.h"

#include "devtools/devmode/DevModeUberHammerHandler.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using save::GameState;

class UberHammerInGameTest : public ::testing::Test {
protected:
    // The first level in Gameplay, started by a click on bare ground.
    void ToGameplay() {
        window.emplace(road);
        ASSERT_TRUE(road.Boot()) << road.BootError();
        ASSERT_TRUE(road.ToMenu());
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        road.Step(120);
        for (int tries = 0; tries < 5 && road.Game().GetCurrentState() == GameState::PreGameplay; ++tries) {
            auto at = game_test::WindowMouse::OnMapAt({-4, 0, 0});
            ASSERT_TRUE(at.has_value());
            window->mouse.Click(*at);
            road.StepUntil(GameState::Gameplay, 120);
        }
        ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay) << road.LevelState();
    }
    level::StateController& Controller(const char* name) {
        platform::engine::SceneObject* object = road.Level().FindObject(name);
        if (object == nullptr) throw std::runtime_error(std::string("no ") + name);
        auto* controller = object->GetComponent<level::StateController>();
        if (controller == nullptr) throw std::runtime_error(std::string("no state controller on ") + name);
        return *controller;
    }
    // A click on the map object, and the frames it takes to land.
    void ClickOn(level::StateController& target) {
        auto at = game_test::WindowMouse::OnMap(target.gameObject());
        ASSERT_TRUE(at.has_value());
        window->mouse.Click(*at);
        road.Step(3);
    }
    int Wood() {
        return road.LevelContainer()->Resolve<level::ResourceManager>().GetResourceCount(level::EResourceType::Wood);
    }
    bool HammerBound() { return road.LevelContainer()->TryResolve<devtools::DevModeUberHammerHandler>() != nullptr; }
    // What the level announces of each task aimed at `target`, in order, from now on.
    void RecordTasksOn(level::StateController& target) {
        auto& bus = road.LevelContainer()->Bus();
        auto note = [this, &target](const std::shared_ptr<level::Task>& task, const char* what) {
            if (task != nullptr && task->IsTarget(target)) taskEvents[task.get()].push_back(what);
        };
        tokens.push_back(bus.Subscribe<level::TaskCreatedSignal>([note](const auto& s) { note(s.Task, "created"); }));
        tokens.push_back(bus.Subscribe<level::TaskStatusChangedSignal>([note](const level::TaskStatusChangedSignal& s) {
            note(s.Task, s.ETaskStatus == level::ETaskStatus::Done       ? "done"
                         : s.ETaskStatus == level::ETaskStatus::Finished ? "finished"
                                                                         : "other");
        }));
        tokens.push_back(bus.Subscribe<level::TaskRemovedSignal>([note](const auto& s) { note(s.Task, "removed"); }));
    }
    bool AnnouncedOneWholeTask() const {
        const std::vector<std::string> whole{"created", "done", "finished", "removed"};
        int found = 0;
        for (const auto& [task, events] : taskEvents) found += events == whole ? 1 : 0;
        return found == 1;
    }
    void TearDown() override { tokens.clear(); }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
    std::optional<game_test::OffscreenWindow> window;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::map<const level::Task*, std::vector<std::string>> taskEvents;
};

TEST_F(UberHammerInGameTest, AClickWithLeftControlHeldFellsATreeAtOnceAndAfterItsReleaseAClickIsAnOrdinaryTap) {
    ToGameplay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HammerBound()) << "a developer build binds the hammer in the level";
    level::StateController& tree = Controller("Tree");
    level::StateController& pine = Controller("Pine");
    ASSERT_EQ(tree.GetCurrentStateIndex(), 0);
    ASSERT_EQ(pine.GetCurrentStateIndex(), 0);
    RecordTasksOn(tree);

    game_test::WindowMouse::KeyDown(SDLK_LCTRL);
    ClickOn(tree);
    if (HasFatalFailure()) return;
    EXPECT_EQ(tree.GetCurrentStateIndex(), 1) << "the hammer fells the tree within the click";
    EXPECT_TRUE(AnnouncedOneWholeTask()) << "the hammer's task, announced from creation to removal";
    // Still held: whatever the tap sent to the tree finds a stump and brings nothing.
    const int wood = Wood();
    road.Step(60 * 10);
    EXPECT_EQ(tree.GetCurrentStateIndex(), 1);
    EXPECT_EQ(Wood(), wood) << "no yield comes from the hammered tree later";

    game_test::WindowMouse::KeyUp(SDLK_LCTRL);
    road.Step(2);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    ClickOn(pine);
    if (HasFatalFailure()) return;
    EXPECT_EQ(pine.GetCurrentStateIndex(), 0) << "an ordinary tap waits for its worker";
    EXPECT_EQ(Wood(), wood);
    for (int frame = 0; frame < 60 * 30 && pine.GetCurrentStateIndex() == 0; ++frame) road.Step();
    EXPECT_EQ(pine.GetCurrentStateIndex(), 1) << "the worker fells the pine";
    for (int frame = 0; frame < 60 * 30 && Wood() == wood; ++frame) road.Step();
    EXPECT_EQ(Wood(), wood + 2) << "one step of the pine, its one yield brought home";
}

TEST_F(UberHammerInGameTest, InAPlayersBuildTheHeldKeyChangesNothing) {
    devtools::ScopedPlayerBuild playerBuild;
    ToGameplay();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(HammerBound()) << "no hammer in a player's level";
    level::StateController& tree = Controller("Tree");
    RecordTasksOn(tree);
    const int wood = Wood();
    game_test::WindowMouse::KeyDown(SDLK_LCTRL);
    ClickOn(tree);
    if (HasFatalFailure()) return;
    EXPECT_EQ(tree.GetCurrentStateIndex(), 0) << "an ordinary tap waits for its worker";
    EXPECT_EQ(Wood(), wood);
    EXPECT_FALSE(AnnouncedOneWholeTask()) << "no task begun and ended within the click";
    game_test::WindowMouse::KeyUp(SDLK_LCTRL);
    for (int frame = 0; frame < 60 * 30 && tree.GetCurrentStateIndex() == 0; ++frame) road.Step();
    EXPECT_EQ(tree.GetCurrentStateIndex(), 1) << "the tap was an ordinary one all the same";
}

}  // namespace
