// The cloud's taps and the tap component of a map object, with real workers
// and the real task manager: which target a tap gives work to, and when a
// tap is ignored.

#include "tests/level/workers/handlers/TaskLevel.h"

#include "level/interactables/providers/IDroppableTarget.h"
#include "level/workers/handlers/CloudInputHandler.h"
#include "level/workers/handlers/WorkerTapInputHandler.h"
#include "level/workers/worker/WorkerModel.h"
#include "platform/engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace worker_test {
namespace {

using level::EWorkerType;

// Worker type and willingness are plain fields, so a test can change a target's answers between
// two presses.
class TypedTarget : public Target {
public:
    EWorkerType type = EWorkerType::Cloud;
    bool interactable = true;
    EWorkerType GetWorkerType() override { return type; }
    bool IsInteractable() override { return interactable; }
};

// Adds the droppable role to a typed target and reports itself ready for a drop at any time.
class DropTarget : public TypedTarget, public level::IDroppableTarget {
public:
    bool IsDroppableState() const override { return true; }
};

// Waypoints 0..4 one unit apart; the cloud floats at x = 1.
class CloudInputHandlerTest : public TaskLevel {
protected:
    void SetUp() override {
        Line(5);
        BuildTaskLevel();
        container.Bus().DeclareSignal<app::WorkerDropedSignal>();
        // The cloud stands on waypoint 1, so a target on waypoint n is |n - 1| units away. The
        // distances in the tests below follow from that.
        cloud = &MakeWorker(points[1]->transform().position());
        cloud->WorkerType = EWorkerType::Cloud;
        Workers().RegisterWorker(*cloud);
    }
    // Places the target without announcing it, sets its fields, and announces it last, so that
    // listeners see the final worker type and path setting.
    TypedTarget& AddTarget(int wayPoint, const std::string& name, EWorkerType type = EWorkerType::Cloud) {
        auto& target = Place<TypedTarget>(wayPoint, name, false);
        target.type = type;
        target.checkPath = false;
        Announce(target);
        return target;
    }
    // Called by each test itself, because the moment matters: targets added before it are there
    // for the first choice, later ones arrive as changes.
    void StartHandler() {
        handler = std::make_unique<level::CloudInputHandler>(
            gameState, container.Resolve<app::GamePauseManager>(), Interactables(), container.Bus(), *cloud, nullptr,
            &Tasks());
        handler->Initialize();
    }
    // The press lands on the cloud's own object; which target gets the work is up to the handler.
    void Press() { container.Bus().Fire(app::InputPreDownSignal{&cloud->gameObject(), {}}); }
    void TearDown() override {
        if (handler) handler->Dispose();
    }

    level::WorkerFacade* cloud = nullptr;
    std::unique_ptr<level::CloudInputHandler> handler;
};

// Waypoint 0 is nearest at 1 unit but wants another worker type. The two targets on waypoint 3 are
// 2 units away and "far" is 3, so the tie goes to the one announced first.
TEST_F(CloudInputHandlerTest, PressGivesTheNearestCloudTargetItsTask) {
    AddTarget(0, "near but for workers", EWorkerType::Worker);
    TypedTarget& far = AddTarget(4, "far");
    TypedTarget& first = AddTarget(3, "first");
    AddTarget(3, "equally near");
    StartHandler();
    EXPECT_EQ(handler->ChosenTarget(), &first);
    // No droppable target in the level: the cloud cannot be grabbed.
    EXPECT_FALSE(cloud->GetCollider()->enabled());

    Press();
    EXPECT_NE(Tasks().GetTaskForTarget(first), nullptr);
    EXPECT_EQ(Tasks().GetTaskForTarget(far), nullptr);
}

TEST_F(CloudInputHandlerTest, PressIsIgnoredWhileBusyOutOfPlayOrWhenTheTargetRefuses) {
    TypedTarget& target = AddTarget(2, "rain");
    StartHandler();
    struct Case {
        const char* name;
        save::GameState state;
        bool busy;
        bool interactable;
        bool paused;
    };
    // Each row breaks exactly one condition and keeps the others right, so an ignored press can be
    // blamed on that condition.
    for (const Case c : {Case{"busy", save::GameState::Gameplay, true, true, false},
                         Case{"menu", save::GameState::Menu, false, true, false},
                         Case{"paused", save::GameState::Gameplay, false, true, true},
                         Case{"refuses", save::GameState::Gameplay, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // All four settings are written in each round, so nothing carries over from the row
        // before.
        gameState.state = c.state;
        cloud->GetWorkerModel()->SetWorkerState(c.busy ? level::EWorkerState::Busy : level::EWorkerState::Free);
        target.interactable = c.interactable;
        container.Resolve<app::GamePauseManager>().SetGamePaused(c.paused);
        Press();
        EXPECT_EQ(Tasks().GetTaskForTarget(target), nullptr);
    }
    // With every obstacle removed the same target gets its task, which shows the refusals above
    // came from the conditions and not from the setup. It also shows that PreGameplay counts as
    // play.
    container.Resolve<app::GamePauseManager>().SetGamePaused(false);
    gameState.state = save::GameState::PreGameplay;
    cloud->GetWorkerModel()->SetWorkerState(level::EWorkerState::Free);
    target.interactable = true;
    Press();
    EXPECT_NE(Tasks().GetTaskForTarget(target), nullptr);
}

TEST_F(CloudInputHandlerTest, ChoiceIsRenewedWhenADropTargetAppearsOrPlayBegins) {
    StartHandler();
    EXPECT_EQ(handler->ChosenTarget(), nullptr);
    // The first droppable target switches the cloud's tap area on and is chosen.
    auto& drop = Place<DropTarget>(3, "pond", false);
    Announce(drop);
    EXPECT_EQ(handler->ChosenTarget(), &drop);
    EXPECT_TRUE(cloud->GetCollider()->enabled());

    // This target is at distance 0 against 2 for the pond, yet announcing an ordinary target does
    // not reopen a choice already made.
    TypedTarget& nearer = AddTarget(1, "nearer");
    EXPECT_EQ(handler->ChosenTarget(), &drop);  // nothing asked for a new choice yet
    // The signal alone triggers the new choice, as the fixture's own game state is left untouched.
    // The nearer target then wins over the droppable one.
    container.Bus().Fire<app::GameStateChangedSignalPtr>(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::PreGameplay, save::GameState::LevelLoading}));
    EXPECT_EQ(handler->ChosenTarget(), &nearer);
}

TEST_F(CloudInputHandlerTest, DropLeavesTheCloudStanding) {
    StartHandler();
    // Dancing is set first, so that Staying afterwards can only come from the drop signal.
    cloud->GetAnimationController().SetState(level::EAIAnimationState::Dancing, false);
    container.Bus().Fire(app::WorkerDropedSignal{});
    EXPECT_EQ(cloud->GetAnimationController().GetState(), level::EAIAnimationState::Staying);
}

// A chosen target whose object is destroyed: a later press must not reach it.
TEST_F(CloudInputHandlerTest, DestroyedChoiceIsForgotten) {
    TypedTarget& target = AddTarget(2, "rain");
    StartHandler();
    // The signal goes out while the target still exists, and the object is destroyed after it. The
    // handler has to let go of its pointer at the signal, since the press below comes when the
    // object is gone.
    container.Bus().Fire(level::InteractableDestroyedSignal{&target});
    platform::engine::Object::DestroyImmediate(&target.gameObject());
    Press();
    EXPECT_TRUE(Tasks().GetTasks().empty());
    EXPECT_EQ(handler->ChosenTarget(), nullptr);
}

// The tap component on a map object that is its own task target.
class TapComponentTest : public TaskLevel {
protected:
    void SetUp() override {
        Line(3);
        BuildTaskLevel();
        container.Bus().DeclareSignal<app::InputDownSignal>();
        target = &Place<TypedTarget>(2, "chest", false);
        target->type = EWorkerType::Worker;
        // The component sits on the same object as the target and gets its services from the
        // container, so the container has to be built first.
        container.Inject(target->gameObject().AddComponent<level::workers::InputHandler>());
    }
    void Tap() { container.Bus().Fire(app::InputDownSignal{&target->gameObject(), false}); }
    // The component unsubscribes from the level bus, which dies before the host.
    void TearDown() override {
        // A test that destroys the object itself sets the pointer to null, which keeps this from
        // destroying it twice.
        if (target != nullptr) platform::engine::Object::DestroyImmediate(&target->gameObject());
    }

    TypedTarget* target = nullptr;
};

// Four taps are ignored in turn: on another object, on an unwilling target, in the menu and during
// a pause. Each obstacle is lifted before the next one is set, and the one empty check after them
// covers all four.
TEST_F(TapComponentTest, TapInPlayOnAnInteractableObjectPushesAnInstantTask) {
    container.Bus().Fire(app::InputDownSignal{&SceneObject::Create("elsewhere"), false});
    target->interactable = false;
    Tap();
    target->interactable = true;
    gameState.state = save::GameState::Menu;
    Tap();
    gameState.state = save::GameState::Gameplay;
    container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    Tap();
    EXPECT_TRUE(Tasks().GetFastTasks().empty());
    container.Resolve<app::GamePauseManager>().SetGamePaused(false);
    Tap();
    // Exactly one task: the ignored taps were not stored up and released when play resumed.
    ASSERT_EQ(Tasks().GetFastTasks().size(), 1u);
    EXPECT_EQ(&Tasks().GetFastTasks()[0]->GetTarget(), target);
}

TEST_F(TapComponentTest, DestroyedComponentStopsListening) {
    auto& bus = container.Bus();
    // Compared with a count taken beforehand, so other listeners to the same signal do not disturb
    // the check.
    const std::size_t before = bus.SubscriberCount<app::InputDownSignal>();
    platform::engine::Object::DestroyImmediate(&target->gameObject());
    // Tells TearDown that the object is already gone.
    target = nullptr;
    EXPECT_EQ(bus.SubscriberCount<app::InputDownSignal>(), before - 1);
}

}  // namespace
}  // namespace worker_test
