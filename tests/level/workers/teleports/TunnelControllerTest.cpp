// The grouped tunnel (TeleporterController) on interactables: the entry
// drives the others, only the entry can be tapped, and a worker passes
// hidden with the entrance effect only when it comes from outside.

#include "tests/level/interactables/InteractableFixture.h"

#include "tests/support/EffectsRig.h"
#include "level/workers/teleports/TeleportBaseState.h"
#include "level/workers/teleports/TeleportComponents.h"
#include "level/workers/teleports/TeleporterController.h"
#include "level/workers/worker/IAIFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::TeleportBaseState;
using level::TeleporterController;
using ::testing::ElementsAre;

// A worker that is only where the test says, and records its visibility.
class StandInWorker : public level::IAIFacade,
                      public level::IAIMovementController,
                      public level::IAIViewController,
                      public level::IAIAnimationController {
public:
    // The three getters all return this same object, so whatever the tunnel asks of any controller
    // lands in the two fields below.
    level::IAIMovementController& GetMovementController() override { return *this; }
    level::IAIViewController& GetViewController() override { return *this; }
    level::IAIAnimationController& GetAnimationController() override { return *this; }

    void Reset() override {}
    void MoveTo(SceneObject&, bool) override {}
    void MoveTo(const Vector3&, bool) override {}
    bool IsMoving() const override { return false; }
    // Returns whatever Reach stored last; the previous waypoint stays null, so code under test can
    // learn nothing from it.
    level::WayPoint* GetLatestWayPoint() const override { return latest; }
    level::WayPoint* GetPreviousWayPoint() const override { return nullptr; }
    platform::engine::Vector2 GetMoveVector() const override { return {}; }
    void SetBetweenSubLevel(bool) override {}
    bool IsBetweenSubLevel() const override { return false; }

    // This is the one setter that keeps its argument. The others are empty, so a test sees hiding
    // and showing but not, say, a changed animation state.
    void SetVisibility(bool flag) override { visible = flag; }
    void SetDirection(level::eDirection) override {}
    Vector3 GetPosition() const override { return {}; }
    void ShowTeleportationEffect() override {}
    void ShowBoosterEffect(const Vector3&) override {}
    void SetSkin(const level::SkeletonSkin&) override {}

    void SetInteractAnimation(float) override {}
    void SetDirection(float, float) override {}
    void SetState(level::EAIAnimationState, bool) override {}
    void SetMoveType(float) override {}
    void SetIgnorePause(bool) override {}
    level::EAIAnimationState GetState() const override { return level::EAIAnimationState::Staying; }

    // Points into the fixture's waypoints without owning them, and is null until the first Reach.
    level::WayPoint* latest = nullptr;
    // Starts true, so a true before any entrance shows only that nothing has hidden the worker
    // yet.
    bool visible = true;
};

// Waypoints x = 0..6: entrances 1 and 5, inside 2..4. Two interactables
// under the tunnel, each an entrance state then a plain one.
class TunnelControllerTest : public InteractableFixture {
protected:
    // The order matters: waypoints and links exist before the level is built, and the controller
    // is injected last, when both doors are children of the tunnel and both entrances are attached
    // to it.
    void SetUp() override {
        level::RegisterTeleportComponents(host().Components());
        for (int i = 0; i < 7; ++i) points.push_back(&AddWayPoint(Vector3(static_cast<float>(i), 0, 0)));
        // Adds one direction only, so each connection is listed from both ends: link(0, {1}) needs
        // the 0 in link(1, {0, 2}) to be walkable back.
        auto link = [this](int at, std::initializer_list<int> neighbours) {
            for (int n : neighbours) points[at]->ConnectedWayPoints.emplace_back(points[n]);
        };
        link(0, {1});
        link(1, {0, 2});
        link(2, {1, 3});
        link(3, {2, 4});
        link(4, {3, 5});
        link(5, {4, 6});
        link(6, {5});
        // These four names must match the ones given to the doors below.
        BuildLevel([this](platform::di::DiContainer& c) { effects.Install(c, {"west_in", "west_out", "east_in", "east_out"}); });
        for (int at : {1, 5}) {
            auto& made = MakeInteractable<level::StateController>(
                at == 1 ? "West" : "East", points[at]->transform().position() + Vector3(0, 0.5f, 0),
                {State<TeleportBaseState>([at](TeleportBaseState& s) {
                     // Each end has its own pair of names, so the played list tells which end an
                     // effect belongs to and not just its kind.
                     s.FXSettings.OnStarted = at == 1 ? "west_in" : "east_in";
                     s.FXSettings.OnFinished = at == 1 ? "west_out" : "east_out";
                 }),
                 State<level::BaseState>()});
            // The loop visits 1 and then 5, so doors[0] is West and doors[1] is East; the tests
            // index by that order.
            doors.push_back(&made);
        }
        SceneObject& tunnel = SceneObject::Create("Tunnel");
        for (auto* door : doors) door->transform().SetParent(&tunnel.transform());
        auto& graph = scene->Resolve<level::IPathGraph>();
        graph.ToggleGameObjectAttachment(points[1], &tunnel, true);
        graph.ToggleGameObjectAttachment(points[5], &tunnel, true);
        controller = &tunnel.AddComponent<TeleporterController>();
        scene->Inject(*controller);
    }
    void Reach(int at) {
        // Set before the call, so that a query for the latest waypoint made during it gives the
        // point just reached.
        worker.latest = points[at];
        points[at]->TryTeleporting(worker);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& play : effects.Played()) names.push_back(play.Template);
        return names;
    }

    std::vector<level::WayPoint*> points;
    std::vector<level::StateController*> doors;
    TeleporterController* controller = nullptr;
    test_support::EffectsRig effects;
    StandInWorker worker;
};

TEST_F(TunnelControllerTest, TheEntryDrivesTheOthersAndAloneCanBeTapped) {
    // Each door has two states but only its first is a TeleportBaseState, so two doors give 2.
    ASSERT_EQ(controller->TeleportStates().size(), 2u);
    auto* entryState = dynamic_cast<level::BaseState*>(doors[0]->GetStates()[0]);
    auto* otherState = dynamic_cast<level::BaseState*>(doors[1]->GetStates()[0]);
    EXPECT_TRUE(entryState->Interactable);
    EXPECT_FALSE(otherState->Interactable);
    // The other one's change moves nothing.
    LevelBus().Fire(level::StateChangedGlobalSignal{doors[1]});
    // Both indices still read 0, which gives the next signal a known start.
    EXPECT_EQ(doors[0]->GetCurrentStateIndex(), 0);
    EXPECT_EQ(doors[1]->GetCurrentStateIndex(), 0);
    // Fired by hand, without any change to the entry itself: its index stays 0 while the other
    // door goes to 1. The tunnel acts on who sent the signal.
    LevelBus().Fire(level::StateChangedGlobalSignal{doors[0]});
    EXPECT_EQ(doors[0]->GetCurrentStateIndex(), 0);
    EXPECT_EQ(doors[1]->GetCurrentStateIndex(), 1);
}

TEST_F(TunnelControllerTest, AWorkerFromOutsideIsHiddenThroughAndShownWithTheEffectsOfBothEnds) {
    std::vector<bool> seen;
    for (int at : {0, 1, 2, 3, 4, 5, 6}) {
        Reach(at);
        seen.push_back(worker.visible);
    }
    // One entry per point: 0 is visible, 1 hides, 2 to 4 stay hidden, 5 shows again and 6 stays
    // visible.
    EXPECT_THAT(seen, ElementsAre(true, false, false, false, false, true, true));
    // Seven points give two effects, since the inner points 2 to 4 play none.
    EXPECT_THAT(Played(), ElementsAre("west_in", "east_out"));
    EXPECT_EQ(controller->TrackedCount(), 1);  // outside, at the far end
}

TEST_F(TunnelControllerTest, AWorkerFromInsideIsHiddenAtOnceAndShownAtTheNextEntrance) {
    // Point 4 is the first one the tunnel sees this worker at, so there is no earlier entrance to
    // have hidden it.
    Reach(4);
    EXPECT_FALSE(worker.visible);
    Reach(5);
    EXPECT_TRUE(worker.visible);
    // No start effect comes before this one: the hiding at point 4 was silent.
    EXPECT_THAT(Played(), ElementsAre("east_out"));
    // Back out at the entrance it came to: shown again at the outer point.
    Reach(6);
    // The worker now comes from 6, outside, so the same entrance that showed it a moment ago hides
    // it.
    Reach(5);
    EXPECT_FALSE(worker.visible);
    Reach(6);
    EXPECT_TRUE(worker.visible);
}

}  // namespace
}  // namespace interactables_test
