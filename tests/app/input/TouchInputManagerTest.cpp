// Touch input: the signal order of scripted touch sequences through host
// frames, the hit-test order, filters, the script toggle, delays, interface
// blockers and the game-state rules.

#include "tests/app/InputFixture.h"

#include "app/input/EventSystemManager.h"
#include "app/input/InputProxy.h"
#include "app/input/TouchInputManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

namespace app_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::engine::TouchPhase;
using platform::engine::Vector2;
using save::GameState;

// Plays scripted touches and reads the log as signal and target. A tap gives PreDown on the press,
// then PreUp, Down and Up on the release. A hold of over half a second adds Over and ends with
// PreUp and Out, without Down or Up. Moved appears for worker drags, while PreMoved accompanies
// every handled report of a finger that stays down.
class TouchInputTest : public InputFixture {
protected:
    void SetUp() override {
        Build();
        manager = &container->Resolve<app::TouchInputManager>();
    }
    app::TouchInputManager* manager = nullptr;
};

TEST_F(TouchInputTest, TapOnBuilding) {
    Place("house", 2, 2);
    Frame(0, TouchPhase::Began, 2, 2);
    Frame(0, TouchPhase::Stationary, 2, 2);
    Frame(0, TouchPhase::Moved, 2.2f, 2.1f);
    Frame(0, TouchPhase::Ended, 2.2f, 2.1f);
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreMoved:house", "PreMoved:house", "PreUp:house", "Down:house",
                                 "Up:house"));
    // The entry for finger 0 remains after the release, since at(0) would throw without it, but
    // its target is cleared so that a later touch starts clean.
    EXPECT_EQ(manager->touchStates().at(0).ActiveTarget.Get(), nullptr);
}

TEST_F(TouchInputTest, HoldOnBuildingEndsWithoutTap) {
    Place("house", 2, 2);
    Frame(0, TouchPhase::Began, 2, 2);
    StepSeconds(0.6f);  // the finger stays down without reports
    Frame(0, TouchPhase::Ended, 2, 2);
    // Once Over has been raised, the release closes it with Out. Down and Up are missing, so a
    // long hold does not act as a tap.
    EXPECT_THAT(log, ElementsAre("PreDown:house", "Over:house", "PreUp:house", "Out:house"));
}

TEST_F(TouchInputTest, OverFiresOnlyPastHalfASecond) {
    Place("house", 2, 2);
    Frame(0, TouchPhase::Began, 2, 2);  // the press frame counts its own time
    Step(28, 1.0f / 60.0f);             // 29 frames: 0.483 s
    EXPECT_THAT(log, ElementsAre("PreDown:house"));
    Step(2, 1.0f / 60.0f);  // 31 frames: 0.517 s
    EXPECT_THAT(log, ElementsAre("PreDown:house", "Over:house"));
    Step(30);
    // Another half second adds no entry: Over is raised once for each hold and not on every frame
    // after the limit.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchInputTest, HeldWorkerBecomesDrag) {
    Place<WorkerTarget>("worker", 0, 0);
    Frame(0, TouchPhase::Began, 0, 0);
    StepSeconds(0.6f);
    Frame(0, TouchPhase::Moved, 3, 3);  // off the worker: the drag keeps its target
    Frame(0, TouchPhase::Ended, 3, 3);
    // The position (3, 3) has no worker, yet both move signals name it, because a drag does not
    // look for a new target under the finger.
    EXPECT_THAT(log, ElementsAre("PreDown:worker", "Over:worker", "PreMoved:worker", "Moved:worker",
                                 "PreUp:worker", "Out:worker"));
}

TEST_F(TouchInputTest, SlideOntoWorkerDragsAtOnce) {
    Place<WorkerTarget>("worker", 3, 0);
    // The press lands on empty ground, so the finger has no target when it reaches the worker.
    Frame(0, TouchPhase::Began, -3, 0);
    Frame(0, TouchPhase::Moved, 3, 0);
    Frame(0, TouchPhase::Moved, 5, 0);
    StepSeconds(1.0f);  // a drag raises no hover
    Frame(0, TouchPhase::Ended, 5, 0);
    // Two reports of movement give two pairs of PreMoved and Moved, and the first pair comes as
    // soon as the worker is reached, without the half second of holding. The release is that of a
    // drag, PreUp and Out.
    EXPECT_THAT(log, ElementsAre("PreDown:none", "PreMoved:worker", "Moved:worker", "PreMoved:worker",
                                 "Moved:worker", "PreUp:worker", "Out:worker"));
}

TEST_F(TouchInputTest, SlideOffBuildingLosesTarget) {
    Place("house", 2, 2);
    Frame(0, TouchPhase::Began, 2, 2);
    Frame(0, TouchPhase::Moved, -4, -4);
    Frame(0, TouchPhase::Ended, -4, -4);
    // Sliding off before the hover drops the target without Out, as there was no Over to close.
    // The release then raises nothing, not even PreUp.
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreMoved:none"));
}

TEST_F(TouchInputTest, SlideOffAfterHoverFiresOut) {
    Place("house", 2, 2);
    Frame(0, TouchPhase::Began, 2, 2);
    StepSeconds(0.6f);
    Frame(0, TouchPhase::Moved, -4, -4);
    Frame(0, TouchPhase::Ended, -4, -4);
    // The hover is closed before the move is reported, so listeners have left the house by the
    // time PreMoved arrives with no target.
    EXPECT_THAT(log, ElementsAre("PreDown:house", "Over:house", "Out:house", "PreMoved:none"));
}

TEST_F(TouchInputTest, TwoFingersStopAtFirstPressOfTheFrame) {
    Place("house", 2, 2);
    Place<WorkerTarget>("worker", -2, -2);
    Touch(0, TouchPhase::Began, 2, 2);
    Touch(1, TouchPhase::Began, -2, -2);
    Step();  // the second press is not looked at in this frame
    EXPECT_THAT(log, ElementsAre("PreDown:house"));
    Touch(0, TouchPhase::Stationary, 2, 2);
    // Finger 1 reports Began again because its first press was passed over. Finger 0 comes first
    // in the list but is merely held, so this time the walk goes on to the press.
    Touch(1, TouchPhase::Began, -2, -2);
    Step();  // a report of a moving finger does not stop the walk
    Touch(0, TouchPhase::Ended, 2, 2);
    Touch(1, TouchPhase::Ended, -2, -2);
    Step();  // the first release ends the walk
    // Sent a second time, as the walk stopped at the release of finger 0 and did not get to this
    // one.
    Touch(1, TouchPhase::Ended, -2, -2);
    Step();
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreMoved:house", "PreDown:worker", "PreUp:house", "Down:house",
                                 "Up:house", "PreUp:worker", "Down:worker", "Up:worker"));
}

TEST_F(TouchInputTest, WorkerOverBuildingTakesThePress) {
    // The larger house lies under the worker, so the press hits both, and the worker must win on a
    // direct hit.
    Place("house", 0, 0, 2.0f);
    Place<WorkerTarget>("worker", 0, 0);
    Frame(0, TouchPhase::Began, 0, 0);
    Frame(0, TouchPhase::Ended, 0, 0);
    EXPECT_THAT(log, ElementsAre("PreDown:worker", "PreUp:worker", "Down:worker", "Up:worker"));
}

TEST_F(TouchInputTest, WorkerWalkingUnderFingerDoesNotStealTheTap) {
    Place("house", 0, 0, 2.0f);
    WorkerTarget& worker = Place<WorkerTarget>("worker", 5, 5);
    Frame(0, TouchPhase::Began, 0, 0);
    // The worker steps under the finger between press and release. The tap still belongs to the
    // house, as the release keeps the target chosen by the press instead of testing for hits
    // again.
    worker.gameObject().transform().SetPosition(platform::engine::Vector3(0, 0, 0));
    Frame(0, TouchPhase::Ended, 0, 0);
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreUp:house", "Down:house", "Up:house"));
}

TEST_F(TouchInputTest, RadiusPickPrefersBuildings) {
    Place("house", 0.8f, 0);
    Place<WorkerTarget>("worker", -0.8f, 0);
    Frame(0, TouchPhase::Began, 0, 0);  // 0.3 from both boxes, inside the 0.5 radius
    // Both are equally far from the finger, so the kind of target decides. The order is the
    // reverse of a direct hit, where WorkerOverBuildingTakesThePress lets the worker win.
    EXPECT_THAT(log, ElementsAre("PreDown:house"));
}

TEST_F(TouchInputTest, ProxyHitCountsAsItsTarget) {
    MapTarget& controller = Place("controller", 5, 5);
    MapTarget& state = Place("state", 0, 0);
    // The finger hits the state object at the origin, but the proxy on it hands the touch to the
    // controller at (5, 5), which is nowhere near the finger.
    state.gameObject().AddComponent<app::InputProxy>().Target = controller.gameObject();
    Frame(0, TouchPhase::Began, 0, 0);
    Frame(0, TouchPhase::Ended, 0, 0);
    EXPECT_THAT(log, ElementsAre("PreDown:controller", "PreUp:controller", "Down:controller", "Up:controller"));
}

TEST_F(TouchInputTest, FiltersRestrictTapsAndMarkPriority) {
    MapTarget& allowed = Place("allowed", 2, 2, 3.0f);
    Place("other", -3, -3);
    MapTarget& inner = Place("inner", 4.5f, 4.5f, 0.5f);
    inner.gameObject().transform().SetParent(&allowed.gameObject().transform());
    // The filter names one object; inner is accepted as well because it is a child of that object.
    bus().Fire(app::InputFilterSignal{{allowed.gameObject()}});

    Frame(0, TouchPhase::Began, -3, -3);
    Frame(0, TouchPhase::Ended, -3, -3);
    // A press outside the filter is still announced, with no target, and its release raises
    // nothing.
    EXPECT_THAT(log, ElementsAre("PreDown:none"));
    log.clear();
    Frame(0, TouchPhase::Began, 1, 1);
    Frame(0, TouchPhase::Ended, 1, 1);
    Frame(0, TouchPhase::Began, 4.5f, 4.5f);
    Frame(0, TouchPhase::Ended, 4.5f, 4.5f);
    // The priority mark appears on Down alone, and inner is reported under its own name and not
    // that of its parent.
    EXPECT_THAT(log, ElementsAre("PreDown:allowed", "PreUp:allowed", "Down:allowed:priority", "Up:allowed",
                                 "PreDown:inner", "PreUp:inner", "Down:inner:priority", "Up:inner"));

    inner.gameObject().SetActive(false);
    // An inactive object is refused even though its parent is still in the filter.
    EXPECT_FALSE(manager->IsObjectAllowed(&inner.gameObject()));
    // An empty list means no restriction, not that nothing is allowed. The tap that follows is an
    // ordinary one and carries no priority mark.
    bus().Fire(app::InputFilterSignal{});  // lifted
    log.clear();
    Frame(0, TouchPhase::Began, -3, -3);
    Frame(0, TouchPhase::Ended, -3, -3);
    EXPECT_THAT(log, ElementsAre("PreDown:other", "PreUp:other", "Down:other", "Up:other"));
}

TEST_F(TouchInputTest, ToggleOffUntilPreGameplayOrToggledOn) {
    Place("house", 2, 2);
    auto tap = [this] {
        Frame(0, TouchPhase::Began, 2, 2);
        Frame(0, TouchPhase::Ended, 2, 2);
    };
    // True switches input off. The press is then announced without a target, as with a filter,
    // instead of being dropped.
    bus().Fire(app::InputToggleSignal{true});
    tap();
    EXPECT_THAT(log, ElementsAre("PreDown:none"));
    bus().Fire(app::InputToggleSignal{false});
    log.clear();
    tap();
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreUp:house", "Down:house", "Up:house"));

    bus().Fire(app::InputToggleSignal{true});
    // Entering PreGameplay clears the toggle by itself, so a script that never switches input back
    // on cannot leave it off for the next level.
    ChangeState(GameState::Gameplay, GameState::PreGameplay);
    EXPECT_FALSE(manager->inputToggle());
}

TEST_F(TouchInputTest, DelayIgnoresInputUntilRunOut) {
    Place("house", 2, 2);
    // Each frame takes away 1/60, about 0.0167, so 0.05 lasts three frames. The third press is
    // still ignored, because some delay was left when its frame began; the fourth is taken.
    bus().Fire(app::InputDelaySignal{0.05f});
    Frame(0, TouchPhase::Began, 2, 2);  // 0.05 -> 0.033
    Frame(0, TouchPhase::Began, 2, 2);  // -> 0.017
    Frame(0, TouchPhase::Began, 2, 2);  // -> ~0
    EXPECT_THAT(log, IsEmpty());
    Frame(0, TouchPhase::Began, 2, 2);
    EXPECT_THAT(log, ElementsAre("PreDown:house"));
    // Repeated subtraction of floats need not end at exactly zero, so the check accepts a value
    // slightly below it.
    EXPECT_LE(manager->delay(), 0.0f);
}

TEST_F(TouchInputTest, DelayStandsStillOutsidePlay) {
    bus().Fire(app::InputDelaySignal{1.0f});
    gameState.state = GameState::Menu;
    Step(10);
    // Ten frames in Menu take nothing off, so a delay set before play begins is still whole when
    // play starts.
    EXPECT_FLOAT_EQ(manager->delay(), 1.0f);
}

TEST_F(TouchInputTest, InterfaceBlockersSuspendInputUntilUnblockedOrPlayEnds) {
    Place("house", 2, 2);
    bus().Fire(app::InputUIBlockedSignal{nullptr});  // none counts like any element
    // Blocking twice with the same element and unblocking once must leave input free, so the
    // blockers are held as a set and not as a count.
    bus().Fire(app::InputUIBlockedSignal{nullptr});
    Frame(0, TouchPhase::Began, 2, 2);
    EXPECT_THAT(log, IsEmpty());
    // The finger did go down in this frame, but a blocked interface hides it here too, and not
    // just from the map signals.
    EXPECT_FALSE(manager->IsPointerDown());
    bus().Fire(app::InputUIUnblockedSignal{nullptr});
    EXPECT_FALSE(manager->IsUIBlocked());  // kept once
    Frame(0, TouchPhase::Began, 2, 2);
    EXPECT_THAT(log, ElementsAre("PreDown:house"));
    EXPECT_TRUE(manager->IsPointerDown());

    bus().Fire(app::InputUIBlockedSignal{nullptr});
    // The end of play clears the blockers as well as the fingers. An element that was never
    // unblocked would otherwise stop input in the next level.
    ChangeState(GameState::Gameplay, GameState::Victory);
    EXPECT_FALSE(manager->IsUIBlocked());
    EXPECT_THAT(manager->touchStates(), IsEmpty());
}

TEST_F(TouchInputTest, OnlyPreGameplayAndGameplayTakeInput) {
    Place("house", 2, 2);
    for (GameState state : {GameState::Empty, GameState::Menu, GameState::LevelLoading, GameState::Victory}) {
        // The state is set directly, with no change announced, so the manager has to ask for the
        // current state while handling touches.
        gameState.state = state;
        Frame(0, TouchPhase::Began, 2, 2);
        Frame(0, TouchPhase::Ended, 2, 2);
    }
    EXPECT_THAT(log, IsEmpty());
    gameState.state = GameState::PreGameplay;
    Frame(0, TouchPhase::Began, 2, 2);
    EXPECT_THAT(log, ElementsAre("PreDown:house"));
}

TEST_F(TouchInputTest, EnteringMenuForgetsFingers) {
    Place("house", 2, 2);
    Frame(0, TouchPhase::Began, 2, 2);
    // The finger is still down at this point. Its entry would otherwise carry the house as a
    // target into the menu.
    ChangeState(GameState::PreGameplay, GameState::Menu);
    EXPECT_THAT(manager->touchStates(), IsEmpty());
}

TEST_F(TouchInputTest, ListenerEndingPlayDuringTapIsSafe) {
    Place("house", 2, 2);
    // The listener ends play in the middle of the release, which empties the finger map while one
    // of its entries is being handled. Up must still follow with the right target, so the target
    // cannot be read from the map after Down is raised.
    auto token = bus().Subscribe<app::InputDownSignal>(
        [this] { ChangeState(GameState::Gameplay, GameState::Victory); });
    Frame(0, TouchPhase::Began, 2, 2);
    Frame(0, TouchPhase::Ended, 2, 2);
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreUp:house", "Down:house", "Up:house"));
    EXPECT_THAT(manager->touchStates(), IsEmpty());
}

TEST_F(TouchInputTest, ListenerEndingPlayDuringHoverIsSafe) {
    Place("house", 2, 2);
    Place("shed", -2, -2);
    auto token = bus().Subscribe<app::InputOverSignal>(
        [this] { ChangeState(GameState::Gameplay, GameState::GameOver); });
    Touch(0, TouchPhase::Began, 2, 2);
    Step();
    // Pressed one frame later, since a press ends the walk over the touches of its frame.
    Touch(1, TouchPhase::Began, -2, -2);
    Step();
    StepSeconds(0.6f);
    // After 0.6 s both fingers are past the half second, but the listener of the first Over ends
    // play and clears the map. The shed therefore gets no Over, and the walk over the held fingers
    // must not go on over cleared entries.
    EXPECT_THAT(log, ElementsAre("PreDown:house", "PreDown:shed", "Over:house"));
}

TEST_F(TouchInputTest, PointerPositionWithAndWithoutTouches) {
    // With no touch there is no position to give, so the answer is the lowest float, far from
    // anything on the map.
    EXPECT_EQ(manager->GetPointerPosition().x, -std::numeric_limits<float>::max());
    EXPECT_FALSE(manager->IsPointerOverUI());
    // Finger 1 is queued ahead of finger 0 on purpose, which shows that place in the list decides
    // and not the finger number.
    Touch(1, TouchPhase::Began, 3, -1);
    Touch(0, TouchPhase::Began, -2, 2);
    Step();  // the first touch in the host's list counts
    EXPECT_NEAR(manager->GetPointerPosition().x, 3.0f, 1e-3);
    EXPECT_NEAR(manager->GetPointerPosition().y, -1.0f, 1e-3);
    EXPECT_EQ(manager->GetPointerPosition().z, 0.0f);
}

TEST_F(TouchInputTest, UnknownPhaseFails) {
    EXPECT_THROW(
        {
            try {
                manager->HandleTouch(0, static_cast<TouchPhase>(9), {});
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Unknown touch phase");
                // Thrown again so that EXPECT_THROW sees the type after the text has been checked.
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(TouchInputTest, FingerOverInterfaceSuspendsMapInput) {
    Place("house", 2, 2);
    Place("shed", -2, -2);
    auto& canvas = platform::engine::SceneObject::Create("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    auto& panel = platform::engine::SceneObject::Create("Panel");
    panel.SetParent(&canvas);
    auto& layout = panel.AddComponent<platform::ui::RectTransform>();
    const Vector2 at = ScreenOf(2, 2);
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({0, 0});
    layout.SetPivot({0, 0});
    // With anchors and pivot at zero this is the lower left corner; 50 less on each axis centres
    // the 100 by 100 panel on the house's screen position.
    layout.SetAnchoredPosition({at.x - 50, at.y - 50});
    layout.SetSizeDelta({100, 100});
    panel.AddComponent<platform::ui::Image>();
    Step();

    Frame(0, TouchPhase::Began, 2, 2);
    EXPECT_TRUE(manager->IsPointerOverUI());
    Frame(0, TouchPhase::Ended, 2, 2);
    EXPECT_THAT(log, IsEmpty());
    // Only the first finger counts for the interface test.
    Touch(0, TouchPhase::Began, -2, -2);
    // This finger is on the panel but comes second, so it does not block the press on the shed
    // made in the same frame.
    Touch(1, TouchPhase::Began, 2, 2);
    Step();
    EXPECT_FALSE(manager->IsPointerOverUI());
    EXPECT_THAT(log, ElementsAre("PreDown:shed"));
}

TEST_F(TouchInputTest, NoEventSystemMeansNoHit) {
    Place("house", 2, 2);
    // DestroyImmediate removes the object at once, so the very next frame runs without an event
    // system. The press is then announced with no target, although the house is under the finger.
    platform::engine::Object::DestroyImmediate(container->Resolve<app::EventSystemManager>().GetHostObject());
    Frame(0, TouchPhase::Began, 2, 2);
    EXPECT_THAT(log, ElementsAre("PreDown:none"));
}

TEST_F(TouchInputTest, ZeroRadiusPicksOnlyExactHits) {
    // The radius is a setting given to Build, so the container from SetUp has to go first, along
    // with the subscriptions made on its bus.
    container->Dispose();
    container.reset();
    tokens.clear();
    app::InputManagerSettings settings;
    settings.RaycastRadius = 0.0f;
    Build(settings);
    // Resolved again, because the pointer from SetUp refers to the manager of the disposed
    // container.
    manager = &container->Resolve<app::TouchInputManager>();
    Place("house", 0.8f, 0);
    // The house is 0.3 from the finger, which the 0.5 radius used in RadiusPickPrefersBuildings
    // would reach.
    Frame(0, TouchPhase::Began, 0, 0);
    EXPECT_THAT(log, ElementsAre("PreDown:none"));
}

TEST(EventSystemManagerTest, KeepsExactlyOneEventSystem) {
    test_support::HostHarness harness;
    platform::ui::RegisterComponents(harness.host().Components());
    // The stray exists before the manager is created, so the manager has to deal with an event
    // system that is already there. The count of one below shows that the stray's component is
    // gone, and the current one is the manager's own.
    auto& stray = platform::engine::SceneObject::Create("stray");
    stray.AddComponent<platform::ui::EventSystem>();
    app::EventSystemManager manager;
    harness.Step();
    EXPECT_EQ(platform::ui::EventSystem::current(),
              manager.GetHostObject()->GetComponent<platform::ui::EventSystem>());
    EXPECT_EQ(platform::engine::Object::FindObjectsOfType<platform::ui::EventSystem>(true).size(), 1u);
    EXPECT_EQ(manager.GetHostObject()->name(), "EventSystemManager");
}

}  // namespace
}  // namespace app_test
