/*
 * These tests cover the storage building, the store and trader controllers and the truck, woodpile
 * and farm truck containers on a small level. The controllers come from `Make`, which gives them
 * plain probe states, so a test can drive them with finished interactions and read back the state
 * index. The tests then check three things: when a falling count moves the state on, what happens
 * at zero, and which signals announce a change. `BuildKindsLevel` comes before any controller is
 * made, and a way point is added before that call.
 */
#include "level/interactables/kinds/storage/FarmTruckStateController.h"
#include "level/interactables/kinds/storage/StorageBuilding.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "level/interactables/kinds/storage/TruckStateController.h"
#include "level/interactables/kinds/storage/WoodpileStateController.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "ui/hud/hints/UIHint.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;

class StorageAndTradersTest : public KindsFixture {
protected:
    // Makes a controller of kind T with `states` probe states. `configure` sees only the
    // controller, so the lambda drops the scene object, and an empty `configure` is skipped
    // because calling an empty std::function throws.
    template <class T>
    T& Make(int states, std::function<void(T&)> configure = {}) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<T>("Store", {0, 0, 0}, makers, [configure](T& c, SceneObject&) {
            if (configure) configure(c);
        });
    }
};

// A need passes when a gift of the same type is at least as large: 3 wood covers 2, while 1 wood
// does not. An empty need passes, and 1 bone cannot cover 2 bones even with wood beside it.
TEST_F(StorageAndTradersTest, AStorageBuildingAcceptsNeedsThatOneOfItsGiftsCovers) {
    BuildKindsLevel();
    struct Case {
        ResourceStacks gives;
        ResourceStacks need;
        bool accepted;
    };
    const ResourceStack wood2(2, EResourceType::Wood);
    const std::vector<Case> cases = {
        {{ResourceStack(1, EResourceType::Wood)}, {wood2}, false},
        {{ResourceStack(3, EResourceType::Wood)}, {wood2}, true},
        {{ResourceStack(3, EResourceType::Wood)}, {}, true},
        // Two gifts: each need is covered by the gift of its own type.
        {{ResourceStack(3, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)}, {wood2}, true},
        {{ResourceStack(3, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)},
         {wood2, ResourceStack(1, EResourceType::Bone)},
         true},
        {{ResourceStack(3, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)},
         {ResourceStack(2, EResourceType::Bone)},
         false},
        // Nothing given covers no need.
        {{}, {wood2}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The gives are the second argument of `Costing`; the first, the cost, stays empty.
        auto gift = Costing({}, cases[i].gives);
        auto& storage = MakeInteractable<level::StorageBuilding>("Storage", {0, 0, 0}, {WithBalance<ProbeState>(gift)});
        EXPECT_EQ(storage.CheckResources(cases[i].need), cases[i].accepted) << "case " << i;
    }
    // The buildings of earlier cases stay registered, so the list has grown by one for each case.
    EXPECT_EQ(Buildings().GetAllBuildings().size(), cases.size());
}

TEST_F(StorageAndTradersTest, AStoreCountsPortionsFromItsActiveStateAndStepsAtHalfAndEmpty) {
    BuildKindsLevel();
    // With `ActiveFromState` at 1, state 0 is a lead-in whose finished interactions take no
    // portion.
    auto& store = Make<level::StorageStateController>(4, [](auto& s) { s.ActiveFromState = 1; });
    // Half of the 5 portions is rounded down to 2.
    EXPECT_EQ(store.GetHalfResourceCount(), 2);
    store.OnInteractionFinished(1);  // state 0 does not count
    EXPECT_EQ(store.Count, 5);
    // Portions count from here on, as state 1 is the first active one.
    store.SetState(1);
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
        store.OnInteractionFinished(1);
        states.push_back(store.GetCurrentStateIndex());
    }
    // The count runs 4, 3, 2, 1, 0. The state moves on when it reaches the half mark of 2 and
    // again at 0, which gives 1, 1, 2, 2, 3.
    EXPECT_EQ(states, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(store.Count, 0);
}

TEST_F(StorageAndTradersTest, ATraderStepsAtHalfAndLeavesTheGraphWhenDone) {
    auto& point = AddWayPoint({0, 0, 0});
    BuildKindsLevel();
    auto& trader = Make<level::TraderStateController>(3);
    // The trader has to stand on the way point first, or the check that it has left would prove
    // nothing.
    trader.AttachToPath();
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) {
        trader.OnInteractionFinished(1);
        states.push_back(trader.GetCurrentStateIndex());
    }
    // The second finish brings the step to state 1. The third uses up the trades but does not
    // step, although a state 2 exists.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(trader.CountTrading, 0);
    EXPECT_FALSE(point.IsAttached(&trader.gameObject()));

    // The hammer takes the last trade without a worker.
    auto& other = Make<level::TraderStateController>(3, [](auto& t) {
        t.CountTrading = 1;
        // With this flag the last trade also moves the state on, unlike the first trader, which
        // stayed where it was.
        t.SwitchToNextStateAfterFinish = true;
    });
    other.ForceDecreaseCount();
    EXPECT_EQ(other.CountTrading, 0);
    EXPECT_EQ(other.GetCurrentStateIndex(), 1);
}

TEST_F(StorageAndTradersTest, ATraderWithNothingLeftHidesItsFreshHintAtOnce) {
    BuildKindsLevel();
    auto& trader = Make<level::TraderStateController>(2, [](auto& t) { t.CountTrading = 0; });
    auto& object = SceneObject::Create("Hint");
    // The group starts fully visible, so an alpha of 0 later shows that the hint was really
    // hidden.
    object.AddComponent<platform::ui::CanvasGroup>().SetAlpha(1.0f);
    auto& hint = object.AddComponent<ui::UIHint>();
    hint.Construct(nullptr, nullptr, nullptr);
    trader.OnHintShown(&hint);
    Step();
    EXPECT_FLOAT_EQ(hint.Alpha(), 0.0f);
}

TEST_F(StorageAndTradersTest, ContainersAnnounceTheirFillState) {
    BuildKindsLevel();
    // The recorders are in place before the containers are made, so a signal sent while one is
    // being made would show up in the counts.
    auto trucks = Record<level::TruckStateChangedSignal>();
    auto woodpiles = Record<level::WoodpileStateChangedSignal>();
    auto farm = Record<level::FarmTruckStateChangedSignal>();
    auto& truck = Make<level::TruckStateController>(2, [](auto& t) { t.truckType = level::ETruckType::Bread; });
    truck.OnInteractionFinished(1);
    EXPECT_TRUE(trucks->empty());
    // The first finish was silent; the next two bring one signal each to the total of 2, and the
    // earlier of them reports a full truck.
    truck.OnInteractionFinished(1);
    truck.OnInteractionFinished(1);
    ASSERT_EQ(trucks->size(), 2u);
    EXPECT_EQ((*trucks)[0].TruckType, level::ETruckType::Bread);
    EXPECT_TRUE((*trucks)[0].TruckIsFull);
    EXPECT_EQ(truck.GetCurrentStateIndex(), 1);

    auto& woodpile = Make<level::WoodpileStateController>(2);
    Make<level::FarmTruckStateController>(2);
    // Entering gameplay makes the woodpile and the farm truck announce themselves once each,
    // before anybody has worked on them.
    ChangeGameState(save::GameState::Gameplay);
    ASSERT_EQ(woodpiles->size(), 1u);
    EXPECT_FALSE(woodpiles->back().IsWoodpileFull);
    ASSERT_EQ(farm->size(), 1u);
    // With two states a single finish fills the woodpile, and that sends the second signal.
    woodpile.OnInteractionFinished(1);
    ASSERT_EQ(woodpiles->size(), 2u);
    EXPECT_TRUE(woodpiles->back().IsWoodpileFull);
}

}  // namespace
}  // namespace kinds_test
