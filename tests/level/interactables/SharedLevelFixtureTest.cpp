// Loads the shared small level and plays one work on each kind of object.

#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

// Differs from InteractableFixture in that the objects come from a scene document on disk, while
// the signals and services come from the same TestLevelInstaller.
class SharedLevel : public ::testing::Test, public test_support::HostHarness {
protected:
    SharedLevel() : HostHarness(test_support::FixtureDir("level")) {
        level::RegisterInteractableComponents(host().Components());
        platform::di::RegisterContextComponents(host().Components());
        // Registered only if the name is still free, as one of the calls above may already have
        // added it.
        if (!host().Components().Contains("WayPoint")) host().Components().Register<level::WayPoint>("WayPoint");
        // Loading comes after the registrations, because the objects in the document are made from
        // component types known by name.
        platform::engine::Scenes::LoadScene("level_small");
        // The scene must have a root called WayPoints, since the result of Find is dereferenced at
        // once; the same holds for the three names below.
        installer = std::make_unique<TestLevelInstaller>(gameState, *Find("WayPoints"));
        scene.Install(*installer);
        scene.Build();
        for (const char* name : {"Home", "Tree", "Bell"}) scene.InjectGameObject(*Find(name));
    }
    // The level's objects go before the container they were injected from.
    void TearDown() override { DestroyScenes(); }
    // Looks at root objects only, so a child such as a single waypoint is not found and gives
    // null.
    static SceneObject* Find(const char* name) {
        for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
            if (root->name() == name) return root;
        }
        return nullptr;
    }

    SettableGameState gameState;
    std::unique_ptr<TestLevelInstaller> installer;
    // Declared last and so destroyed first, while the installer and game state its bindings refer
    // to still exist.
    platform::di::DiContainer scene;
};

TEST_F(SharedLevel, InteractablesComeUpFromTheDocumentAndPlay) {
    auto* tree = Find("Tree")->GetComponent<level::ForwardStateController>();
    auto* home = Find("Home")->GetComponent<level::WorkerBuilding>();
    auto* bell = Find("Bell")->GetComponent<level::StateController>();
    // These are ASSERTs because the lines below dereference the pointers; a missing component ends
    // the test here instead of crashing it.
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(bell, nullptr);

    EXPECT_EQ(tree->GetGoalTag(), "tree");
    EXPECT_EQ(tree->GetWorkerCount(), 1);
    EXPECT_EQ(tree->GetProvidedResources().size(), 2u);
    ASSERT_NE(tree->GetWayPoint(), nullptr);
    EXPECT_EQ(tree->GetWayPoint()->gameObject().name(), "wp2");
    EXPECT_TRUE(tree->IsPathWillUnblocked());
    // One finished work leaves the tree at index 1, where it no longer accepts interaction. The
    // plain StateController would stay at its index.
    tree->OnInteractionFinished(1);
    EXPECT_EQ(tree->GetCurrentStateIndex(), 1);
    EXPECT_FALSE(tree->IsInteractable());

    EXPECT_EQ(home->GetMaxState(), 2);
    EXPECT_EQ(home->GetRequireResourceStack(), (level::ResourceStacks{level::ResourceStack(3, level::EResourceType::Wood)}));
    // The building advances on a finish as well, to index 1, which is below its maximum of 2.
    home->OnInteractionFinished(1);
    EXPECT_EQ(home->GetCurrentStateIndex(), 1);

    int rung = 0;
    auto token = bell->GetSignalBus().Subscribe<level::InteractionFinishedSignal>([&] { ++rung; });
    // The tap is fired on the level bus but the result is heard on the bell's own bus, so this
    // covers the whole way from input to a finished interaction.
    scene.Bus().Fire(app::InputDownSignal{&bell->gameObject(), false});
    EXPECT_EQ(rung, 1);
}

}  // namespace
}  // namespace interactables_test
