// The level's list of interactables follows their creation and destruction
// signals, and the first drop target is announced once.

#include "tests/level/tasks/support/TaskDoubles.h"

#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableManagerInstaller.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/di/DiContainer.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace tasks_test {
namespace {

using level::IInteractableTarget;
using platform::engine::SceneObject;

// Exercises the registry through signals alone: tests fire creation and destruction on the
// container's bus, then read the list back from the registry. What the registry fires in return,
// the announcement of a drop target, is collected in the announced list. The constructor installs,
// builds and only then subscribes, all before a test can fire anything, so no announcement is
// missed.
class InteractableManagerTest : public test_support::HostFixture {
protected:
    InteractableManagerTest() {
        container.Install<level::InteractableManagerInstaller>();
        container.Build();
        token = container.Bus().Subscribe<level::DroppableTargetCreatedSignal>(
            [this](const level::DroppableTargetCreatedSignal& s) { announced.push_back(s.InteractableTarget); });
    }
    // Disposing in the destructor body comes before the members are destroyed, so the list that
    // the callback writes to still exists at that point.
    ~InteractableManagerTest() override { container.Dispose(); }

    void Created(IInteractableTarget& target) { container.Bus().Fire(level::InteractableCreatedSignal{&target}); }
    void Destroyed(IInteractableTarget& target) { container.Bus().Fire(level::InteractableDestroyedSignal{&target}); }
    level::InteractableManager& Registry() { return container.Resolve<level::InteractableManager>(); }

    platform::di::DiContainer container;
    platform::signals::SubscriptionToken token;
    std::vector<IInteractableTarget*> announced;
    // These initialisers run before the constructor body builds the container, so a target enters
    // the list only when a test fires Created for it.
    FakeTarget& tree = SceneObject::Create("tree").AddComponent<FakeTarget>();
    FakeDropTarget& well = SceneObject::Create("well").AddComponent<FakeDropTarget>();
    FakeDropTarget& pond = SceneObject::Create("pond").AddComponent<FakeDropTarget>();
};

TEST_F(InteractableManagerTest, KeepsRegistrationOrderWithRepeats) {
    Created(tree);
    Created(well);
    Created(tree);
    EXPECT_EQ(Registry().GetInteractableTargets(), (std::vector<IInteractableTarget*>{&tree, &well, &tree}));
    // One destruction removes one entry, the earliest: tree, well, tree becomes well, tree.
    Destroyed(tree);
    EXPECT_EQ(Registry().GetInteractableTargets(), (std::vector<IInteractableTarget*>{&well, &tree}));
    Destroyed(pond);  // never registered: nothing changes
    EXPECT_EQ(Registry().GetInteractableTargets().size(), 2u);
}

TEST_F(InteractableManagerTest, FirstDropTargetIsAnnouncedOnceAndRemembered) {
    Created(tree);
    // An ordinary target does not count as a drop target, so the flag is still false.
    EXPECT_FALSE(Registry().IsDroppableTargets());
    Created(well);
    Created(pond);
    EXPECT_EQ(announced, std::vector<IInteractableTarget*>{&well});
    Destroyed(well);
    Destroyed(pond);
    // The flag is remembered and not worked out from the list: it stays true although both drop
    // targets are gone and only tree is left.
    EXPECT_TRUE(Registry().IsDroppableTargets());
    EXPECT_EQ(Registry().GetInteractableTargets(), std::vector<IInteractableTarget*>{&tree});
}

}  // namespace
}  // namespace tasks_test
