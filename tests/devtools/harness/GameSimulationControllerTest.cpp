// The level played by itself: each tick taps the first interactable that has
// no task, can be served now, is worth collecting and has a free worker; a
// time-out is answered with extra time and the fail window closes.

#include "app/async/AsyncManager.h"
#include "app/cameras/CameraEffectView.h"
#include "app/cameras/MainCamera.h"
#include "devtools/harness/GameSimulationController.h"
#include "devtools/harness/TestInputManager.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace devtools_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Builds a small level with a line of waypoints, a branch, a home and one worker, then drives the
// simulation by hand through Tick and reads the tap from the pointer's position. The simulation
// gets the level's services from the scene container and shares its signal bus with the tests.
// Interactables are made first and Play is called after them. The pointer stays where it last
// clicked, so a test that ticks again first moves it to a spot where nothing stands.
class GameSimulationControllerTest : public kinds_test::RealWorkersFixture {
protected:
    void SetUp() override {
        // The order of creation fixes the indices Link uses: 0 to 6 lie on the line at the x of
        // the same number, and the branch points added after them are 7 and 8.
        for (int i = 0; i <= 6; ++i) AddWayPoint({static_cast<float>(i), 0, 0});
        for (int i = 1; i <= 6; ++i) Link(i - 1, i);
        // A branch up from x 2, so objects there and on the line do not stand in each other's way.
        AddWayPoint({2, 1, 0});
        AddWayPoint({2, 2, 0});
        Link(2, 7);
        Link(7, 8);
        // The waypoints and links are complete before the level is built. The two signals are
        // declared on its bus here because the simulation and the tests use them later.
        BuildWorkersLevelWithTasks([](platform::di::DiContainer& c) {
            auto& bus = c.Bus();
            bus.DeclareSignal<level::TimeoutSignal>();
            bus.DeclareSignal<ui::IncreaseLevelTimeSignal>();
        });
        auto& homeObject = SceneObject::Create("home");
        home = &homeObject.AddComponent<worker_test::Home>();
        Buildings().RegisterBuilding(*home);
        // The home is attached to waypoint 0, the left end of the line, which makes it part of the
        // path graph.
        auto* first = wayPoints->transform().GetChild(0).gameObject().GetComponent<level::WayPoint>();
        scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(first, &homeObject, true);
        Workers().RegisterWorker(NewWorker(0));

        auto& cameraObject = SceneObject::Create("camera");
        view = &cameraObject.AddComponent<app::CameraEffectView>();
        // Each object is built from the ones before it: the camera from the view, the tapper from
        // the camera and runner, the simulation from the tapper.
        camera = std::make_unique<app::MainCamera>(*view, LevelBus());
        runner = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        tapper = std::make_unique<devtools::TestInputManager>(LevelBus(), *camera, *runner);
        simulation = std::make_unique<devtools::GameSimulationController>(*tapper, gameState, LevelBus(), windows.level);
        // The simulation takes the fixture's window manager, while everything inside the level
        // reaches it through the scene container injected next.
        simulation->InjectSceneContext(*scene);
    }
    // The interactables are made: the level starts.
    void Play() {
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
    }
    void TearDown() override {
        // The simulation is disposed of and freed while the level it refers to still exists;
        // DestroyScenes comes last. The time-out test has already called Dispose itself, so a
        // second call has to be harmless.
        simulation->Dispose();
        simulation.reset();
        DestroyScenes();
    }
    // Takes child indices under the waypoints' root and writes the connection into a's list alone,
    // not into b's.
    void Link(int a, int b) {
        auto& points = *wayPoints;
        auto* from = points.transform().GetChild(a).gameObject().GetComponent<level::WayPoint>();
        auto* to = points.transform().GetChild(b).gameObject().GetComponent<level::WayPoint>();
        from->ConnectedWayPoints.emplace_back(to);
    }
    level::StateController& Bush(const char* name, float x, EResourceType gives = EResourceType::Wood) {
        // The yield is two units of the given resource, wood unless a test asks for another, and
        // the list before it is empty.
        auto balance = Costing({}, {ResourceStack(2, gives)});
        balance->FloatParam0 = 5;
        balance->InteractionTime = 1;
        return MakeInteractable<level::StateController>(name, {x, 0, 0},
                                                        {State<level::RestoreableState>([balance](level::RestoreableState& s) {
                                                            s.BalanceSettings = balance;
                                                            // The state gets two child objects, one for each
                                                            // look.
                                                            for (const char* look : {"grown", "cut"}) {
                                                                SceneObject::Create(look).transform().SetParent(&s.transform());
                                                            }
                                                        })});
    }
    level::ResourceManager& Stock() { return scene->Resolve<level::ResourceManager>(); }
    // Where the last tap went, or nothing since the marker.
    bool Tapped(const Vector3& at) const {
        // Compares x and y exactly and leaves z out. It tells where the pointer is, not when it
        // got there, so an old tap on the same spot would also pass.
        const Vector3 p = tapper->GetPointerPosition();
        return p.x == at.x && p.y == at.y;
    }

    // The raw pointers refer to components owned by their scene objects; the objects held by
    // unique_ptr belong to the fixture.
    worker_test::Home* home = nullptr;
    app::CameraEffectView* view = nullptr;
    std::unique_ptr<app::MainCamera> camera;
    app::AsyncManager* runner = nullptr;
    std::unique_ptr<devtools::TestInputManager> tapper;
    // Declared before the simulation, which is given its level windows, and so destroyed after it.
    test_support::StandaloneWindows windows;
    std::unique_ptr<devtools::GameSimulationController> simulation;
};

// Both bushes could be served, so the tap shows that the one made first wins. The simulation
// counts as finished once the state changes to Victory.
TEST_F(GameSimulationControllerTest, TapsTheFirstInteractableThatCanBeServedOncePerTick) {
    auto& first = Bush("First", 3);
    Bush("Second", 5);
    Play();
    simulation->Tick();
    EXPECT_TRUE(Tapped(first.transform().position()));
    EXPECT_EQ(simulation->LastTapped(), &first.gameObject());
    EXPECT_FALSE(simulation->IsSimulationFinished());
    ChangeGameState(save::GameState::Victory);
    EXPECT_TRUE(simulation->IsSimulationFinished());
}

// The walk follows the registry: a source removed during play is never
// looked at again, and the next one is tapped.
TEST_F(GameSimulationControllerTest, ASourceRemovedDuringPlayIsPassedOver) {
    Workers().RegisterWorker(NewWorker(0));  // a second worker, free for the next source
    auto& first = Bush("First", 3);
    auto& next = Bush("Next", 5);
    Play();
    simulation->Tick();
    ASSERT_TRUE(Tapped(first.transform().position()));
    Step(1);

    // The source is removed after the level has started, and the step lets its object go, so a
    // walk that still held it would reach a dead object.
    first.SafeDestroy();
    Step(1);  // its object is gone now
    // Moves the pointer away from the bushes, so the check after the tick can only pass through a
    // new tap.
    tapper->Click(Vector3(-9, -9, 0));
    simulation->Tick();
    EXPECT_TRUE(Tapped(next.transform().position()));
}

TEST_F(GameSimulationControllerTest, ASourceWhoseYieldIsHeldMoreThanAHundredTimesIsSkipped) {
    Bush("First", 3);
    auto& second = MakeInteractable<level::StateController>("Field", {2, 2, 0}, {State<kinds_test::ProbeState>()});
    Play();
    // The limit is on units held, not on multiples of the yield: 101 wood is enough to skip First,
    // although the bush gives two at a time.
    Stock().Push({ResourceStack(101, EResourceType::Wood)});
    simulation->Tick();
    EXPECT_TRUE(Tapped(second.transform().position()));

    tapper->Click(Vector3(-9, -9, 0));
    Stock().Pop({ResourceStack(1, EResourceType::Wood)});  // exactly 100 held: still worth it
    // First was made before Field, so once its yield is worth collecting again the walk stops at
    // it.
    simulation->Tick();
    EXPECT_TRUE(Tapped({3, 0, 0}));
}

TEST_F(GameSimulationControllerTest, WithNothingToServeNoTapIsMade) {
    auto& bush = Bush("First", 3);
    // Switches off the only interactable through its current state, which has to be cast to the
    // type that carries the flag.
    dynamic_cast<level::BaseState*>(bush.CurrentState())->Interactable = false;
    Play();
    tapper->Click(Vector3(-9, -9, 0));
    simulation->Tick();
    // The pointer is still at the marker and LastTapped is null, so the tick neither clicked nor
    // chose a target.
    EXPECT_TRUE(Tapped({-9, -9, 0}));
    EXPECT_EQ(simulation->LastTapped(), nullptr);
}

TEST_F(GameSimulationControllerTest, ATimeOutIsAnsweredWithFifteenSecondsAndTheFailWindowCloses) {
    Play();
    std::vector<ui::IncreaseLevelTimeSignal> grants;
    // Collects every grant of extra time, so the test can check both the values and that there is
    // just one.
    auto token = LevelBus().Subscribe<ui::IncreaseLevelTimeSignal>(
        [&grants](const ui::IncreaseLevelTimeSignal& s) { grants.push_back(s); });
    test_support::RecordingWindowIn<ui::FailWindow>(windows.level, windows.Bus());
    windows.level.Show<ui::FailWindow>();
    // Asserted before the time-out, since a window that never opened would also count as closed
    // afterwards.
    ASSERT_TRUE(windows.level.IsShowingWindow<ui::FailWindow>());
    // The checks follow without a step, so the grant and the closing must both happen before Fire
    // returns.
    LevelBus().Fire(level::TimeoutSignal{});
    EXPECT_FALSE(windows.level.IsShowingWindow<ui::FailWindow>());
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Value, 15.0f);
    EXPECT_FALSE(grants[0].LogAnalytics);
    // After Dispose a further time-out must go unanswered: the count of grants stays at one.
    simulation->Dispose();
    LevelBus().Fire(level::TimeoutSignal{});
    EXPECT_EQ(grants.size(), 1u) << "unsubscribed";
}

}  // namespace
}  // namespace devtools_test
