// The drop-target building that advances up to its maximum state and
// reports its producing state's yield to the building queries.

#include "level/interactables/components/controllers/DroppableProducingBuilding.h"
#include "level/interactables/states/droppable/DroppableProducingProviderState.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IResourceProviderBuilding.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace kinds_test {
namespace {

using level::DroppableProducingBuilding;
using level::EResourceType;
using level::ResourceStack;

class DroppableProducingBuildingTest : public KindsFixture {
protected:
    DroppableProducingBuilding& Building(std::vector<std::function<level::BaseState&(SceneObject&)>> states,
                                         int maximum) {
        return MakeInteractable<DroppableProducingBuilding>(
            "Workshop", {0, 0, 0}, std::move(states),
            [maximum](DroppableProducingBuilding& b, SceneObject&) { b.MaximumState = maximum; });
    }
    // Each call makes a balance of its own that gives 2 Wood. The returned maker holds it through
    // the captured shared pointer, so it outlives this function until a state takes it.
    static std::function<level::BaseState&(SceneObject&)> Producing() {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Give = {ResourceStack(2, EResourceType::Wood)};
        balance->FloatParam0 = 5;
        return State<level::DroppableProducingProviderState>(
            [balance](level::DroppableProducingProviderState& s) { s.BalanceSettings = balance; });
    }
    // Goes through the provider interface, as code that knows only that interface would. Comparing
    // it with a direct call on the building shows that both routes give the same yield.
    static level::ResourceStacks BuildingYield(level::IResourceProviderBuilding& building) {
        return building.GetGiveResources();
    }
};

TEST_F(DroppableProducingBuildingTest, MaximumStateIsLoweredToTheLastIndexAndTheBuildingRegisters) {
    BuildKindsLevel();
    struct Case {
        int maximum;
        int expected;
    };
    // Three states end at index 2, so 0 and 7 both become 2, while 1 is within range and stays.
    for (const Case& c : {Case{0, 2}, Case{7, 2}, Case{1, 1}}) {
        auto& building = Building({State<ProbeState>(), State<ProbeState>(), State<ProbeState>()}, c.maximum);
        EXPECT_EQ(building.GetMaxState(), c.expected) << c.maximum;
        // Holds for a maximum of 1 too: the maximum limits how far the building can go but does
        // not start it there.
        EXPECT_FALSE(building.States[1]->GetGameObject()->activeSelf());
    }
    // All three buildings share the name Workshop and still count as three, so registration does
    // not depend on the name.
    EXPECT_EQ(Buildings().GetAllBuildings().size(), 3u);
    EXPECT_EQ(Buildings().GetResourceProvider().size(), 3u);
}

TEST_F(DroppableProducingBuildingTest, FinishedWorkAdvancesUpToTheMaximumWhichThenHoldsTheBuilding) {
    BuildKindsLevel();
    auto& building = Building({State<ProbeState>(), Producing(), Producing(), State<ProbeState>()}, 2);
    EXPECT_TRUE(BuildingYield(building).empty());  // no producing state yet
    // With no producing state the time is the largest float, which compares as later than any real
    // time.
    EXPECT_EQ(building.GetLastTime(), std::numeric_limits<float>::max());

    building.OnInteractionFinished(1);  // the build task
    ASSERT_EQ(building.GetCurrentStateIndex(), 1);
    building.OnInteractionStarted();
    building.OnInteractionStarted();  // two workers dropped in
    // Each started interaction adds the state's 2 Wood, so two workers make 4.
    EXPECT_EQ(BuildingYield(building), (level::ResourceStacks{ResourceStack(4, EResourceType::Wood)}));
    EXPECT_EQ(building.GetGiveResources(), BuildingYield(building));

    building.OnInteractionFinished(1);  // a worker taken out before the maximum moves the building on
    // One finish is enough to move on, although two interactions were started.
    ASSERT_EQ(building.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(building.IsLastState());
    building.OnInteractionStarted();
    building.OnInteractionFinished(1);
    // State 3 exists, but the maximum of 2 holds the building: finished work here no longer
    // advances it.
    EXPECT_EQ(building.GetCurrentStateIndex(), 2);
}

}  // namespace
}  // namespace kinds_test
