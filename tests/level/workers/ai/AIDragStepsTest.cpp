// The player's drag of a worker and the release without a drop target.

#include "AIFixture.h"

#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/input/InputSignals.h"
#include "level/workers/ai/drag/AIDragTask.h"
#include "level/workers/ai/drag/AIDropTask.h"

#include <gtest/gtest.h>

namespace ai_test {
namespace {

// A pointer that is held down, over no UI and allowed on any object, so the position is the one
// thing a test has to set.
class FakePointer : public app::IInputManager {
public:
    Vector3 GetPointerPosition() const override { return pointer; }
    bool IsPointerDown() const override { return true; }
    bool IsObjectAllowed(const SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
    Vector3 pointer;
};

class AIDragStepsTest : public AIFixture {
protected:
    // The base fixture has already built the bus. The drag and drop signals are declared on it
    // before the two subscriptions, which record the dragged facade and count the drops.
    AIDragStepsTest() {
        bus.DeclareSignal<app::InputPreMovedSignal>();
        bus.DeclareSignal<app::InputPreUpSignal>();
        bus.DeclareSignal<app::WorkerDragedSignal>();
        bus.DeclareSignal<app::WorkerDropedSignal>();
        dragged = bus.Subscribe<app::WorkerDragedSignal>([this](const app::WorkerDragedSignal& s) { draggedFacade = s.Facade; });
        dropped = bus.Subscribe<app::WorkerDropedSignal>([this] { ++drops; });
    }
    FakePointer input;
    app::InputManagerSettings settings;
    platform::signals::SubscriptionToken dragged, dropped;
    level::IAIFacade* draggedFacade = nullptr;
    int drops = 0;
};

TEST_F(AIDragStepsTest, DraggedWorkerFollowsTheFingerUntilReleased) {
    worker->transform().SetPosition({2, 1, 5});
    // The worker stands at (2, 1), which makes the grab offset (1, 0).
    input.pointer = {1, 1};
    controller->PushTask(std::make_unique<level::AIDragTask>(worker, bus, input));
    Step();
    EXPECT_EQ(draggedFacade, worker);
    EXPECT_EQ(worker->state, level::EAIAnimationState::Dancing);
    // The grab offset (1, 0) has shrunk by 0.8 once.
    bus.Fire(app::InputPreMovedSignal{{}, {4, 4}});
    // The finger at 4 plus the shrunken offset 0.8 gives x = 4.8. The y follows the finger and z
    // keeps the worker's own 5.
    EXPECT_EQ(worker->transform().position(), Vector3(4.8f, 4, 5));
    bus.Fire(app::InputPreUpSignal{});
    // The release signal alone does not empty the queue. The step ends on the next frame, and its
    // stop restores the Staying state.
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    EXPECT_EQ(worker->state, level::EAIAnimationState::Staying);
    // A subscription left behind would call into a step that has been freed.
    EXPECT_EQ(bus.SubscriberCount<app::InputPreMovedSignal>(), 0);
}

TEST_F(AIDragStepsTest, ReleaseWithoutATargetCarriesTheWorkerBack) {
    worker->transform().SetPosition({3, 0, 2});
    controller->PushTask(std::make_unique<level::AIDropTask>(Vector2(0, 0), settings, input, nullptr, bus));
    // From x = 3 the first frame covers 2 units and reaches 1.
    Step(1, 0.1f);  // 2 units per 0.1 s
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(worker->transform().position(), Vector3(1, 0, 2));
    Step(1, 0.1f);
    // Only 1 unit is left of the possible 2, so the worker lands on the target without
    // overshooting and the step ends. Its z stays 2 throughout.
    EXPECT_EQ(worker->transform().position(), Vector3(0, 0, 2));
    EXPECT_EQ(controller->GetTaskCount(), 0);
}

}  // namespace
}  // namespace ai_test
