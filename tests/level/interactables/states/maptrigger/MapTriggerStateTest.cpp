/*
 * These tests cover a state that keeps map zones and objects out of sight until a trigger is
 * entered. When the game leaves LevelLoading the state moves its zones and objects far down;
 * entering it raises the zones, brings the objects back, plays an effect and may move the trigger
 * to an exit point. The usual order is therefore to build the level, make the zones, hut and
 * trigger, change the game state and then call NextState(). The path and outline signals are
 * recorded from the moment the level is built.
 */
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/states/maptrigger/MapTriggerState.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::MapTriggerState;

// Hiding hangs on a change of game state and showing on entering the state, so the tests can leave
// out or repeat either step.
class MapTriggerStateTest : public StatesFixture {
protected:
    void BuildTriggerLevel() {
        // The two signals are declared while the container is being set up, before Record()
        // subscribes to the outline signal below.
        BuildStatesLevel([](platform::di::DiContainer& c) {
            c.DeclareSignal<fx::OutlineUpdatedSignal>();
            c.DeclareSignal<level::SubLevelChangedSignal>();
        });
        paths = Record<level::PathChangedSignal>();
        outlines = Record<fx::OutlineUpdatedSignal>();
        // The hiding happens on the way out of LevelLoading, so each test has to start in that
        // state.
        gameState.state = save::GameState::LevelLoading;
    }
    // A zone at the position with a sprite below it.
    SceneObject& Zone(const std::string& name, const Vector3& at) {
        // The sprite must be the zone's first child, because Alpha() reads child 0.
        auto& zone = SceneObject::Create(name);
        zone.transform().SetPosition(at);
        auto& sprite = SceneObject::Create(name + "_sprite");
        sprite.transform().SetParent(&zone.transform());
        sprite.AddComponent<platform::engine::SpriteRenderer>();
        return zone;
    }
    level::StateController& Hut() { return MakeInteractable<level::StateController>("Hut", {0, 12, 0}, {State<interactables_test::ProbeState>()}); }
    // The map trigger state is second in the list, so building the trigger does not enter it;
    // NextState() or SetState(1) does. Without an exit the trigger stays where it is.
    level::StateController& Trigger(std::vector<SceneObject*> zones, std::vector<SceneObject*> objects,
                                    platform::engine::Transform* exit = nullptr) {
        return MakeInteractable<level::StateController>(
            "Trigger", {2, 0, 0},
            {State<level::BaseState>(), State<MapTriggerState>([=](MapTriggerState& s) {
                 s.HiddenZones = zones;
                 s.ObjectsInHiddenZone = objects;
                 s.ExitPoint = exit;
                 s.ZoneShowTime = 1.0f;
                 s.FXSettings.OnStarted = "reveal";
             })});
    }
    static float Alpha(SceneObject& zone) {
        return zone.transform().GetChild(0).gameObject().GetComponent<platform::engine::SpriteRenderer>()->color().a;
    }
    // This counts every "reveal" effect since the level was built, so a later check that still
    // finds 1 proves that no second one was played.
    int Reveals() {
        const auto names = EffectTemplates();
        return static_cast<int>(std::count(names.begin(), names.end(), "reveal"));
    }

    std::shared_ptr<std::vector<level::PathChangedSignal>> paths;
    std::shared_ptr<std::vector<fx::OutlineUpdatedSignal>> outlines;
};

TEST_F(MapTriggerStateTest, LeavingLoadingHidesTheZonesAndEnteringRaisesThemAndBringsTheObjectsBack) {
    BuildTriggerLevel();
    auto& zoneA = Zone("ZoneA", {0, 10, 0});
    auto& zoneB = Zone("ZoneB", {5, 10, 0});
    auto& hut = Hut();
    auto& exit = SceneObject::Create("Exit");
    exit.transform().SetPosition({6, 0, 0});
    // The null object ahead of the hut must be skipped without keeping the hut from being hidden.
    auto& trigger = Trigger({&zoneA, &zoneB}, {nullptr, &hut.gameObject()}, &exit.transform());
    trigger.gameObject().SetStatic(true);

    ChangeGameState(save::GameState::BoosterApplying);
    // Everything hidden goes down by 50: the zones from 10 to -40 and the hut from 12 to -38.
    EXPECT_EQ(zoneA.transform().position(), Vector3(0, -40, 0));
    EXPECT_EQ(zoneB.transform().position(), Vector3(5, -40, 0));
    EXPECT_EQ(hut.transform().position(), Vector3(0, -38, 0));
    EXPECT_FALSE(hut.gameObject().activeSelf());
    // The position kept by the hut's state has to follow the object, both here and when it comes
    // back.
    EXPECT_EQ(hut.CurrentState()->GetPosition(), Vector3(0, -38, 0));
    // One signal covers the whole hiding, however many zones and objects are moved.
    EXPECT_EQ(paths->size(), 1u);
    // A later change of game state hides nothing more.
    ChangeGameState(save::GameState::Gameplay);
    // A second shift would put the zone at -90, so the hiding must happen once only.
    EXPECT_EQ(zoneA.transform().position(), Vector3(0, -40, 0));

    trigger.NextState();
    // Entering clears the static flag set above, ahead of the trigger's move to the exit.
    EXPECT_FALSE(trigger.gameObject().isStatic());
    StepSeconds(0.3f, 0.05f);
    EXPECT_FALSE(hut.gameObject().activeSelf());
    // The zone does not travel all the way from -40. It is placed 0.5 below its resting height,
    // fully transparent, and rises and fades in from there.
    EXPECT_NEAR(zoneA.transform().position().y, 9.5f, 1e-4);
    EXPECT_FLOAT_EQ(Alpha(zoneA), 0.0f);

    StepSeconds(3.0f, 0.05f);
    EXPECT_EQ(zoneA.transform().position(), Vector3(0, 10, 0));
    EXPECT_EQ(zoneB.transform().position(), Vector3(5, 10, 0));
    EXPECT_FLOAT_EQ(Alpha(zoneA), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(zoneB), 1.0f);
    // The hut returns only after the zones have risen; at 0.3 s it was still inactive.
    EXPECT_TRUE(hut.gameObject().activeSelf());
    EXPECT_EQ(hut.transform().position(), Vector3(0, 12, 0));
    EXPECT_EQ(hut.CurrentState()->GetPosition(), Vector3(0, 12, 0));
    EXPECT_EQ(trigger.transform().position(), Vector3(6, 0, 0));
    EXPECT_EQ(Reveals(), 1);
    ASSERT_EQ(outlines->size(), 1u);
    // The recorded target is compared as an IOutlineProvider pointer, so the controller is cast to
    // that base to get the matching address.
    EXPECT_EQ(outlines->front().Target, static_cast<level::IOutlineProvider*>(&hut));

    // Entered again: nothing is hidden, so nothing is shown.
    trigger.SetState(0);
    // Index 0 is visited first so that this is a real second entry.
    trigger.SetState(1);
    StepSeconds(2.0f, 0.05f);
    EXPECT_EQ(zoneA.transform().position(), Vector3(0, 10, 0));
    EXPECT_EQ(Reveals(), 1);
}

TEST_F(MapTriggerStateTest, EnteringBeforeAnythingWasHiddenShowsNothingAndDoesNotHop) {
    BuildTriggerLevel();
    auto& zoneA = Zone("ZoneA", {0, 10, 0});
    auto& hut = Hut();
    auto& exit = SceneObject::Create("Exit");
    exit.transform().SetPosition({6, 0, 0});
    auto& trigger = Trigger({&zoneA}, {&hut.gameObject()}, &exit.transform());
    // The game is still in LevelLoading, so nothing has been hidden. Entering then plays no
    // effect, and the trigger stays at x 2 although it has an exit point.
    trigger.NextState();
    StepSeconds(2.0f, 0.05f);
    EXPECT_EQ(trigger.transform().position(), Vector3(2, 0, 0));
    EXPECT_EQ(zoneA.transform().position(), Vector3(0, 10, 0));
    EXPECT_FLOAT_EQ(Alpha(zoneA), 1.0f);
    EXPECT_EQ(Reveals(), 0);
}

TEST_F(MapTriggerStateTest, APauseWhileTheZonesRiseFreezesThemUntilReleased) {
    BuildTriggerLevel();
    auto& zoneA = Zone("ZoneA", {0, 10, 0});
    auto& hut = Hut();
    auto& trigger = Trigger({&zoneA}, {&hut.gameObject()});
    ChangeGameState(save::GameState::Gameplay);
    trigger.NextState();
    // After 0.9 s the zone is part of the way through its last half unit, as the bounds of 9.5 and
    // 10 below confirm.
    StepSeconds(0.9f, 0.05f);
    Pause().SetGamePaused(true);
    // One frame passes under the pause before the position is taken, so the comparison starts from
    // a settled value.
    Step(1, 0.05f);
    const Vector3 frozen = zoneA.transform().position();
    EXPECT_GT(frozen.y, 9.5f);
    EXPECT_LT(frozen.y, 10.0f);
    StepSeconds(3.0f, 0.05f);
    EXPECT_EQ(zoneA.transform().position(), frozen);
    // The objects wait for the rise to end, so the pause holds back the hut as well as the zone.
    EXPECT_FALSE(hut.gameObject().activeSelf());
    Pause().SetGamePaused(false);
    StepSeconds(2.0f, 0.05f);
    EXPECT_EQ(zoneA.transform().position(), Vector3(0, 10, 0));
    EXPECT_TRUE(hut.gameObject().activeSelf());
}

TEST_F(MapTriggerStateTest, ATriggerWithoutZonesRevealsItsObjectsAtOnceAndAnEmptyZoneIsLogged) {
    BuildTriggerLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder has to be in place before the game state changes, since the check for the
    // message comes right after that change.
    platform::log::ScopedLogHandler scope(log);
    auto& hut = Hut();
    auto& trigger = Trigger({nullptr}, {nullptr, &hut.gameObject()});
    ChangeGameState(save::GameState::Gameplay);
    ASSERT_FALSE(hut.gameObject().activeSelf());
    bool logged = false;
    for (const auto& entry : log->entries) {
        // The message must name both the zone's index and the path of the state's object; state1
        // is the second state, the one holding the zones.
        logged = logged || (entry.message.find("hidden zone 0 is empty") != std::string::npos &&
                            entry.message.find("/Trigger/Trigger_state1") != std::string::npos);
    }
    EXPECT_TRUE(logged);
    trigger.NextState();
    // These 0.4 s are shorter than the ZoneShowTime of 1 s, so the hut's return shows that there
    // was no wait for a rise when the only zone is null.
    StepSeconds(0.4f, 0.05f);
    EXPECT_TRUE(hut.gameObject().activeSelf());
    EXPECT_EQ(hut.transform().position(), Vector3(0, 12, 0));
    EXPECT_EQ(Reveals(), 1);
}

}  // namespace
}  // namespace states_test
