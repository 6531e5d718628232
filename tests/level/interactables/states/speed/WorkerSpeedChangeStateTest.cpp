// The worker speed change state: stretches of the walk graph get its
// multiplier while it is in force, the interactable's own waypoint never;
// two states over shared waypoints give back only what each wrote.

#include "app/flow/GameSignals.h"
#include "level/interactables/states/speed/WorkerSpeedChangeState.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "tests/level/interactables/states/waiting/TaskLevelStatesFixture.h"

#include <gtest/gtest.h>

namespace waiting_test {
namespace {

using level::WayPoint;
using level::WorkerSpeedChangeState;

class WorkerSpeedChangeStateTest : public TaskLevelStatesFixture {
protected:
    // wp0 .. wp4 in a line; wp5 stands apart, joined to nothing.
    void Build() {
        // wayPointList holds just these five points, so Speeds doesn't report lone and a test has
        // to read it separately.
        Line(5);
        lone = &AddWayPoint({0, 5, 0});
        BuildTaskLevel();
    }
    // A link is stored at both ends. It is appended because the walk tries neighbours in list
    // order, so a link joined later is tried later.
    static void Join(WayPoint& a, WayPoint& b) {
        a.ConnectedWayPoints.emplace_back(&b);
        b.ConnectedWayPoints.emplace_back(&a);
    }
    // The interactable's own waypoint is wp0. The callback holds name and multiplier by reference
    // and so has to run before this returns. The probe state behind the speed state gives the
    // controller somewhere to go once it is served.
    WorkerSpeedChangeState& Mud(const std::string& name, std::vector<WayPoint*> ends, float multiplier = 0.4f,
                                bool inverse = false) {
        auto& controller = MakeInteractable<level::StateController>(
            name, {0, 0, 0},
            {State<WorkerSpeedChangeState>([&, ends](WorkerSpeedChangeState& s) {
                 s.BalanceSettings = Costing({});
                 s.SpeedMultiplier = multiplier;
                 s.InverseBehavior = inverse;
                 // A null end is passed on as it is, which lets a test leave an end point missing.
                 for (WayPoint* end : ends) s.EndPoints.emplace_back(end);
                 auto& effect = SceneObject::Create(name + "_fx");
                 effect.transform().SetParent(&s.transform());
                 s.Effects.emplace_back(&effect.AddComponent<platform::engine::ParticleSystem>());
             }),
             WithBalance<ProbeState>(Costing({}))});
        return *dynamic_cast<WorkerSpeedChangeState*>(controller.States.front());
    }
    std::vector<float> Speeds() const {
        std::vector<float> speeds;
        for (WayPoint* point : wayPointList) speeds.push_back(point->SpeedMultiplier);
        return speeds;
    }
    static platform::engine::ParticleSystem& Effect(WorkerSpeedChangeState& state) { return *state.Effects.front().Get(); }

    WayPoint* lone = nullptr;
};

TEST_F(WorkerSpeedChangeStateTest, TheWayIsSlowedUntilServedAndTheOwnWaypointKeepsItsSpeed) {
    Build();
    auto& mud = Mud("Mud", {wayPointList[3], lone});
    // The stretch runs from wp1 up to and including the end point wp3. wp4 lies behind the end and
    // keeps 1.
    EXPECT_EQ(Speeds(), (std::vector<float>{1, 0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(lone->SpeedMultiplier, 1);  // unreachable: no stretch
    // Two end points give one pathway, because lone can't be reached.
    EXPECT_EQ(mud.GetPathways().size(), 1u);
    EXPECT_TRUE(Effect(mud).isPlaying());

    auto& controller = *mud.transform().parent()->gameObject().GetComponent<level::StateController>();
    controller.OnInteractionFinished(1);
    // Being served puts the old speeds back and forgets the pathways, so a later reset has nothing
    // left to restore.
    EXPECT_EQ(Speeds(), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(Effect(mud).isStopped());
    EXPECT_TRUE(mud.GetPathways().empty());
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(mud.Interactable);
}

TEST_F(WorkerSpeedChangeStateTest, TheInverseBehaviourSlowsTheWayOnlyOnceServedAndKeepsIt) {
    Build();
    auto& snow = Mud("Snow", {wayPointList[2]}, 0.4f, true);
    EXPECT_EQ(Speeds(), (std::vector<float>{1, 1, 1, 1, 1}));
    auto& controller = *snow.transform().parent()->gameObject().GetComponent<level::StateController>();
    controller.OnInteractionFinished(1);
    // The controller has left the state by now, yet the speeds stay written: with the inverse
    // behaviour, leaving applies them instead of taking them back.
    EXPECT_EQ(Speeds(), (std::vector<float>{1, 0.4f, 0.4f, 1, 1}));
    EXPECT_TRUE(Effect(snow).isPlaying());
}

struct Overlap {
    bool firstEndsFirst;
    std::vector<float> between;  // after one of the two ended
};
// GoogleTest finds this by its name and uses it to print the parameter in test output; without it
// the struct would be shown as raw bytes.
void PrintTo(const Overlap& o, std::ostream* out) { *out << (o.firstEndsFirst ? "first ends first" : "second ends first"); }

class OverlapTest : public WorkerSpeedChangeStateTest, public ::testing::WithParamInterface<Overlap> {};

TEST_P(OverlapTest, EachStateGivesBackOnlyWhatItWrote) {
    Build();
    // Has to be set before the states are built, since they write over it at once and must give
    // this value back at the end.
    wayPointList[2]->SpeedMultiplier = 0.8f;  // the designer's own value
    auto& mud = Mud("Mud", {wayPointList[3]}, 0.4f);
    // Covers wp1 to wp4, while Mud covers wp1 to wp3. The second end, wp2, lies on the way to the
    // first, so the state's own ways overlap as well.
    auto& snow = Mud("Snow", {wayPointList[4], wayPointList[2]}, 0.5f);
    EXPECT_EQ(Speeds(), (std::vector<float>{1, 0.5f, 0.5f, 0.5f, 0.5f}));  // written, not multiplied
    auto& first = GetParam().firstEndsFirst ? mud : snow;
    auto& second = GetParam().firstEndsFirst ? snow : mud;
    first.ResetSpeed();
    EXPECT_EQ(Speeds(), GetParam().between);
    second.ResetSpeed();
    EXPECT_EQ(Speeds(), (std::vector<float>{1, 1, 0.8f, 1, 1}));
}

// If Mud ends first, Snow's later 0.5 is still in force and nothing changes. If Snow ends first,
// wp1 to wp3 fall back to Mud's 0.4 and wp4 to 1. Restoring a plain copy of the earlier speeds
// would fail the first order, leaving 0.4 behind after both have ended.
INSTANTIATE_TEST_SUITE_P(Orders, OverlapTest,
                         ::testing::Values(Overlap{true, {1, 0.5f, 0.5f, 0.5f, 0.5f}},
                                           Overlap{false, {1, 0.4f, 0.4f, 0.4f, 1}}));

TEST_F(WorkerSpeedChangeStateTest, TheWayIsTheFirstTheDepthFirstWalkMeetsNotTheShortest) {
    // wp0 - wp1 - wp2 - wp3 - wp4 and a short cut wp0 - wp4 listed after wp1.
    Build();
    // wp0 now lists wp1 before wp4, so the walk goes down the line and reaches wp4 that way before
    // it tries the direct link.
    Join(*wayPointList[0], *wayPointList[4]);
    std::vector<WayPoint*> found;
    std::vector<WayPoint*> visited;
    ASSERT_TRUE(WorkerSpeedChangeState::FindWay(wayPointList[0], wayPointList[4], found, visited));
    // The way is listed from the end back to the start and leaves the start out, which is why a
    // state's own waypoint isn't slowed.
    EXPECT_EQ(found, (std::vector<WayPoint*>{wayPointList[4], wayPointList[3], wayPointList[2], wayPointList[1]}));
    // The caller owns both lists. Without clearing, the four points of the first search could
    // still be in found when it is checked for being empty.
    found.clear();
    visited.clear();
    EXPECT_FALSE(WorkerSpeedChangeState::FindWay(wayPointList[0], lone, found, visited));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(WorkerSpeedChangeState::FindWay(nullptr, lone, found, visited));
}

TEST_F(WorkerSpeedChangeStateTest, ThePauseHoldsTheEffectsEvenAfterTheStateWasLeft) {
    Build();
    auto& mud = Mud("Mud", {wayPointList[1]}, 0.4f, true);
    auto& controller = *mud.transform().parent()->gameObject().GetComponent<level::StateController>();
    // With the inverse behaviour the effect starts playing here, as the controller moves on, so
    // the pause signals below arrive when the state is no longer the current one.
    controller.OnInteractionFinished(1);
    LevelBus().Fire(app::GamePauseChangedSignal{true});
    EXPECT_TRUE(Effect(mud).isPaused());
    LevelBus().Fire(app::GamePauseChangedSignal{false});
    EXPECT_TRUE(Effect(mud).isPlaying());
}

TEST_F(WorkerSpeedChangeStateTest, AMissingEndPointIsLoggedAndTheOthersStillSlow) {
    Build();
    // The missing end comes first, so the check on wp1 shows that the loop goes on after logging
    // it. The logged index counts from 0.
    Mud("Mud", {nullptr, wayPointList[1]});
    EXPECT_EQ(Errors("/Mud/Mud_state0", "End point 0"), 1);
    EXPECT_EQ(wayPointList[1]->SpeedMultiplier, 0.4f);
}

}  // namespace
}  // namespace waiting_test
