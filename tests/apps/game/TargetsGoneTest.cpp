// The shipped first level, changed so that its trees end while work on them
// is still under way: the tree's last state is left when its work finishes,
// so the object is destroyed while its worker walks the goods home and while
// its task is still listed. The simulation plays each change to its win; the
// goods of a tree that is gone still arrive and count.

#include "tests/apps/game/LevelRoad.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

using save::GameState;

// Edits the shipped level's JSON, writes it through the road, then boots the game and plays the
// result. ChangeObjects and SetGoals prepare the level and its goals in two separate files, and
// both have to run before Play, which boots and loads. PlayToWin hands the level to the simulation
// and expects a victory with both trees gone; the longer tests step frames themselves to look at
// the moments between a tree's end, the delivery and the win.
constexpr const char* kLevel = "packs/levels/level_0.json";
constexpr const char* kRecord = "packs/levels/Level0Settings.json";

class TargetsGoneTest : public ::testing::Test {
protected:
    nlohmann::json Shipped(const char* relative) {
        std::ifstream in(road.Content() / relative, std::ios::binary);
        std::ostringstream text;
        // A file that can't be opened leaves the text empty, and parse throws on empty text, so a
        // wrong path fails the test here.
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // Changes the named map objects of the shipped level.
    void ChangeObjects(const std::vector<std::string>& names, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json level = Shipped(kLevel);
        int changed = 0;
        for (nlohmann::json& object : level["objects"]) {
            // Objects without a name read as an empty string and are passed over, since the
            // callers list real names.
            if (std::find(names.begin(), names.end(), object.value("name", "")) == names.end()) continue;
            change(object);
            ++changed;
        }
        // Guards against a level whose names have moved on: for Tree and Pine exactly two objects
        // must match, so a missing one (1) or a duplicate (3) stops here and nothing is written.
        ASSERT_EQ(changed, static_cast<int>(names.size()));
        road.Write(kLevel, level.dump());
    }
    void SetGoals(const std::vector<std::string>& goals) {
        nlohmann::json record = Shipped(kRecord);
        // Replaces the whole goal list, so the level is won by the given goals alone.
        record["GoalDefinitions"] = goals;
        road.Write(kRecord, record.dump());
    }
    static void DropStump(nlohmann::json& tree) {
        auto& children = tree["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (it->value("name", "") == "Stump") {
                // Erasing invalidates the iterator, so the function has to return at once rather
                // than carry on with the loop.
                children.erase(it);
                return;
            }
        }
        FAIL() << "no Stump in " << tree.value("name", "");
    }
    // One state that is served once: a restoreable state with its ready and empty looks.
    static void OneRestoreableState(nlohmann::json& tree) {
        // Replaces all children, the stump included, so the single state is also the last one and
        // the tree ends when it has been served.
        tree["children"] = nlohmann::json::parse(R"([
          {"name": "Grown",
           "components": [{"type": "RestoreableState",
             "BalanceSettings": {"Give": [{"ResourceType": 1, "ResourceCount": 2}], "InteractionTime": 2,
                                 "WorkerCount": 1, "WorkerType": 0, "FloatParam0": 5}}],
           "children": [{"name": "Ready"}, {"name": "Empty"}]}])");
    }

    // The steps depend on each other: the level container exists once the level is loaded, and
    // StartLevel needs that level. Callers must check HasFatalFailure afterwards, because an
    // assertion here returns to them.
    void Play() {
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        ASSERT_TRUE(road.LoadLevel()) << "state " << static_cast<int>(road.Game().GetCurrentState());
        ASSERT_NE(road.LevelContainer(), nullptr) << road.LevelState();
        ASSERT_TRUE(road.StartLevel());
    }
    void PlayToWin() {
        Play();
        if (HasFatalFailure()) return;
        road.Simulate();
        // At most 3600 frames, a minute of play at 60 frames a second, so a level that can't be
        // won fails instead of hanging.
        const int frames = road.SimulateUntilFinished(60 * 60);
        EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
        EXPECT_EQ(road.Level().FindObject("Tree"), nullptr) << "the tree ended";
        EXPECT_EQ(road.Level().FindObject("Pine"), nullptr) << "the pine ended";
    }

    game_test::LevelRoad road;
};

TEST_F(TargetsGoneTest, TreesWhoseOnlyStateIsServedOnceEndAndTheLevelIsWon) {
    ChangeObjects({"Tree", "Pine"}, OneRestoreableState);
    PlayToWin();
}

TEST_F(TargetsGoneTest, TreesWithoutTheirStumpEndAndTheLevelIsWon) {
    ChangeObjects({"Tree", "Pine"}, DropStump);
    PlayToWin();
}

TEST_F(TargetsGoneTest, ATaskGoalOnTreesThatEndCountsTheirWork) {
    ChangeObjects({"Tree", "Pine"}, DropStump);
    // The goal refers to the trees by lower-case guid, while ChangeObjects finds them by object
    // name. The goal has to keep its count even though both targets are destroyed during play.
    SetGoals({"type=task\nguids=tree,pine"});
    PlayToWin();
}

TEST_F(TargetsGoneTest, ATaskGoalOnTreesServedOnceCountsTheirWork) {
    ChangeObjects({"Tree", "Pine"}, OneRestoreableState);
    SetGoals({"type=task\nguids=tree,pine"});
    PlayToWin();
}

TEST_F(TargetsGoneTest, TheGoodsOfATreeThatEndedArriveAndCount) {
    ChangeObjects({"Tree", "Pine"}, DropStump);
    Play();
    if (HasFatalFailure()) return;
    platform::di::DiContainer& level = *road.LevelContainer();
    auto& tasks = level.Resolve<level::TaskManager>();
    auto& stock = level.Resolve<level::ResourceManager>();
    auto& workers = level.Resolve<level::WorkerManager>();
    platform::engine::SceneObject* tree = road.Level().FindObject("Tree");
    ASSERT_NE(tree, nullptr);
    auto* controller = tree->GetComponent<level::StateController>();
    ASSERT_NE(controller, nullptr);
    // The raw tree and controller pointers dangle once the tree is destroyed; the reference reads
    // null then, which makes the loop below possible.
    platform::engine::ObjectRef<platform::engine::SceneObject> treeRef(tree);

    // Pushes the one task by hand, with the simulation still off, so that any change in wood comes
    // from this tree.
    ASSERT_TRUE(tasks.TryPushTask(*controller, level::ETaskPriority::Low, false));
    const int woodBefore = stock.GetResourceCount(level::EResourceType::Wood);
    level::IWorker* carrier = nullptr;
    // Stops on the frame the tree disappears, or after 1200 frames. Stopping right there matters,
    // because the worker must still be on its way home.
    for (int i = 0; i < 60 * 20 && treeRef.Get() != nullptr; ++i) road.Step();
    ASSERT_EQ(treeRef.Get(), nullptr) << "the tree ended with its work";
    for (level::IWorker* worker : workers.GetAllWorkers(level::ESubLevelType::Main)) {
        if (worker->IsContainsResources(level::EResourceType::Wood)) carrier = worker;
    }
    ASSERT_NE(carrier, nullptr) << "a worker carries the tree's wood home";
    // Wood counts on delivery, not on pick-up: a stock of 3 still reads 3 while the goods are
    // carried and 5 once they are home.
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), woodBefore);
    EXPECT_TRUE(tasks.GetTasks().empty()) << "the tasks of the tree ended with it";

    // The carrier outlives the tree, so its pointer can still be asked until its hands are empty.
    for (int i = 0; i < 60 * 20 && carrier->IsContainsResources(); ++i) road.Step();
    EXPECT_FALSE(carrier->IsContainsResources());
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), woodBefore + 2) << "the goods arrived";
    // The other tree's work makes the win.
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory);
}

// A level whose context fails is refused; its queue, started with its object
// before the refusal, ends without a bus to speak to.
TEST_F(TargetsGoneTest, AQueueOnALevelWhoseContextFailsEndsWithoutABus) {
    ChangeObjects({"Tree"}, [](nlohmann::json& tree) {
        for (auto& component : tree["components"]) {
            // Swapping the type in place keeps the component's other settings and its position in
            // the list.
            if (component.value("type", "") == "ForwardStateController") component["type"] = "QueueAccumulateController";
        }
        DropStump(tree);
    });
    nlohmann::json level = Shipped(kLevel);
    // Relies on the scene context being the first component of the first object. The added name
    // matches no installer, which makes the context fail.
    level["objects"][0]["components"][0]["installers"].push_back("NoSuchInstaller");
    road.Write(kLevel, level.dump());
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    // The result isn't asserted, since this load is meant to fail; the checks below look at the
    // state it leaves.
    road.LoadLevel(300);
    // Gives the already started queue frames in which to end after the refusal.
    road.Step(60);
    EXPECT_EQ(road.LevelContainer(), nullptr) << road.LevelState();
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Menu) << "the level is refused";
}

// What spawning states and drops make: an object made in Gameplay has its
// way announced, becomes available, and a tap on it is worked.
TEST_F(TargetsGoneTest, ATreeMadeMidPlayIsTappedAndWorked) {
    Play();
    if (HasFatalFailure()) return;
    road.Step(30);
    platform::di::DiContainer& level = *road.LevelContainer();
    auto& stock = level.Resolve<level::ResourceManager>();
    // The sapling brings its own context, a collider for the click to hit, a working state that
    // gives 2, and a stump that can't be worked as its last state.
    const auto tree = platform::engine::Template::Parse(R"({"objects": [{"name": "Sapling",
        "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                       {"type": "ForwardStateController", "GoalTag": "sapling"}, {"type": "BoxCollider2D", "size": [1, 2]}],
        "children": [
          {"name": "Grown", "components": [{"type": "BaseState",
            "BalanceSettings": {"Give": [{"ResourceType": 1, "ResourceCount": 2}], "InteractionTime": 1,
                                "WorkerCount": 1, "WorkerType": 0}}]},
          {"name": "Stump", "components": [{"type": "BaseState", "Interactable": false,
                                            "PathSettings": {"Attached": false}}]}]}]})",
                                                           "sapling");
    const platform::engine::Vector3 at{-4, 0, 0};
    // Made through the level's container, so that its components get the level's services.
    platform::engine::SceneObject& made = level.InstantiatePrefab(tree, nullptr, at);
    auto* controller = made.GetComponent<level::StateController>();
    ASSERT_NE(controller, nullptr);
    // The object needs frames to start before its path can be announced.
    road.Step(2);
    EXPECT_TRUE(controller->IsPathAvailable()) << "its way was announced";

    const int woodBefore = stock.GetResourceCount(level::EResourceType::Wood);
    road.Input().Click(at);
    road.Step(2);
    EXPECT_NE(level.Resolve<level::TaskManager>().GetTaskForTarget(*controller), nullptr) << "the tap made a task";
    // Leaves at the first change in stock, so the exact +2 below also shows that the yield arrives
    // in one delivery.
    for (int i = 0; i < 60 * 20 && stock.GetResourceCount(level::EResourceType::Wood) == woodBefore; ++i) road.Step();
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), woodBefore + 2) << "the work was done";
}

}  // namespace
