// The walking-time estimate of a level without qualifying states is 0, not
// the NaN of an average over nothing.

#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/timer/AdditionalTimeHandler.h"
#include "tests/level/tasks/support/TaskLevelFixture.h"

#include <gtest/gtest.h>

namespace {

class AdditionalTimeHandlerTest : public tasks_test::TaskLevelFixture {};

TEST_F(AdditionalTimeHandlerTest, NothingToWalkForIsZero) {
    container.DeclareSignal<level::InteractableCreatedSignal>();
    container.DeclareSignal<level::InteractableDestroyedSignal>();
    container.DeclareSignal<level::DroppableTargetCreatedSignal>();
    level::InteractableManager registry(Bus());
    registry.Initialize();
    AddWorker();
    level::AdditionalTimeHandler handler(&Graph(), &registry, &buildings, taskWorkers.get());
    EXPECT_EQ(handler.GetAdditionalTime(), 0.0f) << "empty registry";

    // Interactables that are not state controllers have no states to count.
    Bus().Fire(level::InteractableCreatedSignal{&Target("Tree")});
    EXPECT_EQ(handler.GetAdditionalTime(), 0.0f);
    registry.Dispose();
}

}  // namespace
