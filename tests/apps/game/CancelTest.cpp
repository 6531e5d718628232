// A second tap on a map object whose worker is at work calls the work off,
// on the shipped first level of the assembled game: the worker stops and
// nothing the cancel fires is missing from the level's installers.

#include "tests/apps/game/LevelRoad.h"

#include "app/input/InputHitTest.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using level::ETaskStatus;
using save::GameState;

TEST(CancelTest, ASecondTapOnATreeAtWorkCallsTheWorkOffAndNothingThrows) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_EQ(road.Profile().GetCurrentLevel(), 0);
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    // Installed after the game's own log, so it is taken out first.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);

    platform::di::DiContainer& level = *road.LevelContainer();
    auto& tasks = level.Resolve<level::TaskManager>();
    auto& stock = level.Resolve<level::ResourceManager>();
    platform::engine::SceneObject* treeObject = platform::engine::Scenes::GetSceneByName("level_0").FindObject("Tree");
    ASSERT_NE(treeObject, nullptr);
    auto* tree = treeObject->GetComponent<level::StateController>();
    ASSERT_NE(tree, nullptr);
    const platform::engine::Vector3 at = treeObject->transform().position();

    // The worker steps out of its home and the transition into the level clears the screen.
    auto ready = [&] { return !tasks.CheckFreeWorkerAvailable(*tree).empty() && !app::IsInterfaceHit({at.x, at.y}); };
    for (int frame = 0; frame < 60 * 5 && !ready(); ++frame) road.Step();
    ASSERT_TRUE(ready());
    road.Input().Click(at);
    std::shared_ptr<level::Task> task;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        road.Step();
        task = tasks.GetTaskForTarget(*tree);
        if (task != nullptr && task->GetStatus() == ETaskStatus::Running) break;
    }
    ASSERT_NE(task, nullptr) << "the tap made a task";
    ASSERT_EQ(task->GetStatus(), ETaskStatus::Running) << "the worker is at work";
    ASSERT_EQ(task->GetAssignedWorkers().size(), 1u);
    level::IWorker* worker = task->GetAssignedWorkers().front();
    // A tap within 0.9 s of the task's creation is no cancel.
    while (platform::engine::Time::realtimeSinceStartup() - task->GetCreateTime() <= 1.0f) road.Step();
    ASSERT_EQ(task->GetStatus(), ETaskStatus::Running) << "still at work (2 s of work)";
    const int woodBefore = stock.GetResourceCount(level::EResourceType::Wood);

    log->entries.clear();
    road.Input().Click(at);
    road.Step(3);

    for (const auto& entry : log->entries) {
        EXPECT_EQ(entry.message.find("Cannot fire"), std::string::npos) << entry.message;
        EXPECT_NE(entry.type, platform::log::LogType::Exception) << entry.message;
    }
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(tasks.GetTaskForTarget(*tree), nullptr);
    EXPECT_TRUE(task->GetAssignedWorkers().empty());
    EXPECT_EQ(worker->GetCurrentTask(), nullptr);
    EXPECT_NE(worker->GetWorkerState(), level::EWorkerState::Busy);
    EXPECT_EQ(tree->GetCurrentStateIndex(), 0) << "the tree still stands";

    // The work finishes when it would have: no yield comes, and the tree can be tapped again.
    road.Step(60 * 3);
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), woodBefore);
    EXPECT_EQ(tree->GetCurrentStateIndex(), 0);
    road.Input().Click(at);
    road.Step(60 * 8);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_EQ(tree->GetCurrentStateIndex(), 1) << "a new tap gets the tree cut";
}

}  // namespace
