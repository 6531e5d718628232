// The mouse variant: hover, clicks, worker drags and droppable targets, with
// the signal order per frame.

#include "tests/app/InputFixture.h"

#include "app/input/MouseInputManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the mouse manager in host frames. Each helper queues one device change and steps once, so
// the log can be read frame by frame.
class MouseInputTest : public InputFixture {
protected:
    void SetUp() override {
        Build();
        manager = &container->Resolve<app::MouseInputManager>();
    }
    void ExtraBindings(platform::di::DiContainer& c) override {
        // Bound under its own class so that SetUp can resolve it, and under the lifecycle
        // interfaces so that the container can start, tick and dispose it.
        c.BindInterfacesAndSelfTo<app::MouseInputManager, platform::di::IInitializable, platform::di::ITickable,
                                  platform::di::IDisposable>()
            .AsSingle();
    }
    void MoveTo(float x, float y) {
        host().Input().QueueMousePosition(ScreenOf(x, y));
        Step();
    }
    void Button(bool pressed) {
        host().Input().QueueMouseButton(0, pressed);
        Step();
    }
    app::MouseInputManager* manager = nullptr;
};

TEST_F(MouseInputTest, HoverAndClickOnBuilding) {
    Place("house", 2, 2);
    MoveTo(2, 2);
    Button(true);
    Step();  // held
    Button(false);
    MoveTo(-4, -4);
    // By frame: arriving gives Over, the press PreDown, the held frame PreMoved, the release
    // PreUp, Down and Up together, and leaving gives Out.
    EXPECT_THAT(log, ElementsAre("Over:house", "PreDown:house", "PreMoved:house", "PreUp:house", "Down:house",
                                 "Up:house", "Out:house"));
    EXPECT_EQ(manager->activeGameObject().Get(), nullptr);
}

TEST_F(MouseInputTest, WorkerDragLocksUntilRelease) {
    Place<WorkerTarget>("worker", 0, 0);
    Place("house", 3, 3);
    MoveTo(0, 0);  // workers are not hovered
    EXPECT_THAT(log, IsEmpty());
    Button(true);
    EXPECT_TRUE(manager->isWorkerBlocked());
    MoveTo(3, 3);  // held over the house: the drag keeps the worker
    Button(false);
    // Over comes with the press, as hovering raised nothing. The drag ends in Out, with no Down or
    // Up, so letting go over the house is not a click on either.
    EXPECT_THAT(log, ElementsAre("Over:worker", "PreDown:worker", "PreMoved:worker", "Moved:worker",
                                 "PreUp:worker", "Out:worker"));
    EXPECT_FALSE(manager->isWorkerBlocked());
}

TEST_F(MouseInputTest, DroppableTargetIsTakenOnlyByThePress) {
    DroppableTarget& crate = Place<DroppableTarget>("crate", 0, 0);
    MoveTo(0, 0);
    EXPECT_THAT(log, IsEmpty());
    Button(true);
    Button(false);
    EXPECT_THAT(log, ElementsAre("Over:crate", "PreDown:crate", "PreUp:crate", "Down:crate", "Up:crate"));
    crate.droppable = false;  // now an ordinary target: hovered... and left
    log.clear();
    MoveTo(5, 5);
    MoveTo(0, 0);
    // The crate was still the active target after its click, so moving away raises Out first.
    // Coming back raises Over without a press.
    EXPECT_THAT(log, ElementsAre("Out:crate", "Over:crate"));
}

TEST_F(MouseInputTest, PointerDownOnlyInThePressFrame) {
    host().Input().QueueMouseButton(0, true);
    Step();
    // Nothing lies under the pointer, so the answer depends on the button alone, and it turns
    // false on the next frame although the button is still held.
    EXPECT_TRUE(manager->IsPointerDown());
    Step();
    EXPECT_FALSE(manager->IsPointerDown());
}

}  // namespace
}  // namespace app_test
