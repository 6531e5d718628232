// The feedback of taps that make no task, through the real handlers, the
// arrow and knob pools and the failed-task markers: the reactions of
// targets and blockers, the 1.5 s hold on repeated arrows, knob counts and
// delays, the provider highlight, and the markers' lives.

#include "devtools/DevHideUISignal.h"
#include "fx/effects/signs/FXArrowInstaller.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "fx/effects/tasks/FXTaskMarkerFailedInstaller.h"
#include "fx/effects/tasks/FXTaskMarkerFailedManager.h"
#include "fx/effects/tasks/TaskFailedNotifyHandler.h"
#include "fx/effects/tasks/TaskNotEnoughResourcesHandler.h"
#include "fx/effects/tasks/TaskPathBlockedHandler.h"
#include "fx/effects/tasks/TaskStartNotifyHandler.h"
#include "level/interactables/providers/ETaskFailedReason.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/providers/IResourceAttentionProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/Path.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Template.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/StubInteractableTarget.h"
#include "tests/support/StubTaskTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using level::EResourceType;
using level::ResourceStack;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// A map object: a task target and interactable that records its reactions.
class Thing : public platform::engine::Behaviour,
              public test_support::StubTaskTarget,
              public test_support::StubInteractableTarget,
              public level::IPlayerNotifyController,
              public level::ITaskMarkerPositionProvider {
public:
    // The reactions in the order they came, so a test can compare order and number at once.
    std::vector<std::string> heard;
    bool markerPlace = true;

    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
    void NotifyStartTask() override { heard.push_back("start"); }
    void NotifyPathBlocked() override { heard.push_back("blocked"); }
    void NotifyCanProvideResources(bool soft) override { heard.push_back(soft ? "provide soft" : "provide"); }
    void NotifyFailedTask(level::ETaskFailedReason reason) override {
        // Records both the number and the name of the reason, so that reordering the enum fails
        // the test just as renaming an entry does.
        heard.push_back("failed " + std::to_string(static_cast<int>(reason)) + " " + core::EnumToString(reason));
    }
    void NotifyHighlightGoal() override {}
    void NotifyHighlightEntity() override {}
    const level::HighlightSettings* GetHighlightSettings() override { return nullptr; }
    // Two units above the object: a tree at (1, 0, 0) expects its marker at (1, 2, 0).
    Vector3 GetTaskMarkerPosition() override { return transform().position() + Vector3{0, 2, 0}; }
    Vector3 GetCancelButtonPosition() override { return {}; }
};

// A thing that also offers and uses resources, for the choice of which provider to highlight. Both
// queries for consumed resources give the same list, so the result does not depend on which one is
// asked.
class Provider final : public Thing, public level::IResourceAttentionProvider, public level::IResourceConsumer {
public:
    level::ResourceStacks provides;
    level::ResourceStacks consumes;
    level::ResourceStacks GetProvidedResourcesForAttention() override { return provides; }
    level::ResourceStacks GetConsumedResources() override { return consumes; }
    level::ResourceStacks GetAllConsumedResources() override { return consumes; }
};

// Builds the real handlers with the signals they live on, and has helpers to place objects,
// waypoints and blocked paths. The tests speak to the handlers through the bus and read the result
// from the objects' records, the pools and the marker manager.
class TaskNotificationsTest : public fx_effects_test::EffectsWorld {
protected:
    static constexpr float kDt = 0.05f;
    void SetUp() override {
        Build({"FXArrow"}, [](platform::di::DiContainer& c) {
            c.DeclareSignal<level::TaskCreatedSignal>();
            c.DeclareSignal<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
            c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
            c.DeclareSignal<level::TaskCreationFailedNotEnoughWorkersSignal>();
            c.DeclareSignal<level::TaskCreationFailedPathBlockedSignal>();
            c.DeclareSignal<level::InteractableCreatedSignal>();
            c.DeclareSignal<level::InteractableDestroyedSignal>();
            c.DeclareSignal<level::DroppableTargetCreatedSignal>();
            c.DeclareSignal<devtools::DevHideUISignal>();
            c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle();
            c.Install<fx::FXArrowInstaller>(platform::engine::Template::Load("fx/FXArrow"));
            // The handlers here are made with the container because no test resolves them; created
            // lazily, they would not exist to hear the signals.
            c.BindInterfacesAndSelfTo<fx::TaskStartNotifyHandler>().AsSingle().NonLazy();
            // Both knob pools are told apart by an id, and KnobsOut has to resolve them with the
            // same ids.
            c.BindMemoryPool<fx::TaskPathBlockedHandler::WhiteKnobPool>()
                .WithId("WhiteKnob")
                .WithInitialSize(2)
                .FromComponentInNewPrefab(platform::engine::Template::Load("fx/PathBlockedKnobWhite"))
                .NonLazy();
            c.BindMemoryPool<fx::TaskPathBlockedHandler::GreenKnobPool>()
                .WithId("GreenKnob")
                .WithInitialSize(2)
                .FromComponentInNewPrefab(platform::engine::Template::Load("fx/PathBlockedKnobGreen"))
                .NonLazy();
            c.BindInterfacesAndSelfTo<fx::TaskPathBlockedHandler>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<fx::TaskNotEnoughResourcesHandler>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<fx::TaskFailedNotifyHandler>().AsSingle().NonLazy();
            c.Install<fx::FXTaskMarkerFailedInstaller>(platform::engine::Template::Load("fx/FXTaskMarkerFailed"));
        });
    }
    // Creates a map object and announces it as the game would. The scene object is placed before
    // the signal goes out, so listeners already find it in position.
    template <class T = Thing>
    T& Make(const char* name, Vector3 at) {
        auto& object = SceneObject::Create(name);
        object.transform().SetPosition(at);
        auto& thing = object.AddComponent<T>();
        container->Bus().Fire(level::InteractableCreatedSignal{&thing});
        return thing;
    }
    level::WayPoint& Point(Vector3 at, SceneObject* standing = nullptr) {
        auto& object = SceneObject::Create("P");
        object.transform().SetPosition(at);
        auto& point = object.AddComponent<level::WayPoint>();
        // What stands on a waypoint is given by this list and not by distance, so an object may be
        // connected to a point it is not near.
        if (standing != nullptr) point.ConnectedGameObjects.emplace_back(standing);
        return point;
    }
    // Announces a failed task with a blocked path through the given points. The points are taken
    // by value, so a test can pass the same list several times, and an empty list is allowed.
    void Blocked(Thing& target, std::vector<level::WayPoint*> points) {
        auto path = std::make_shared<level::Path>(level::Path::EPathStatus::Blocked, std::move(points));
        container->Bus().Fire(level::TaskCreationFailedPathBlockedSignal{&target, path});
    }
    // The shortest way to a failed-task marker: this signal needs neither a path nor resources.
    void Fail(Thing& target) {
        container->Bus().Fire(level::TaskCreationFailedNotEnoughWorkersSignal{&target, level::EWorkerType::Worker});
    }
    fx::FXArrowManager::Pool& Arrows() { return container->Resolve<fx::FXArrowManager::Pool>(); }
    // Sums both colours, since the tests care how many knobs are out and not how they are split
    // between white and green.
    int KnobsOut() {
        return container->Resolve<fx::TaskPathBlockedHandler::WhiteKnobPool>("WhiteKnob").NumActive() +
               container->Resolve<fx::TaskPathBlockedHandler::GreenKnobPool>("GreenKnob").NumActive();
    }
    fx::FXTaskMarkerFailedManager& Markers() { return container->Resolve<fx::FXTaskMarkerFailedManager>(); }
};

TEST_F(TaskNotificationsTest, TargetsGiveTheirStartAndFailureReactionsWithEachReason) {
    auto& tree = Make("Tree", {0, 0, 0});
    auto task = std::make_shared<level::Task>(tree, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false, level::ETaskType::Sync);
    container->Bus().Fire(level::TaskCreatedSignal{task});
    auto& bus = container->Bus();
    bus.Fire(level::TaskCreationFailedNotEnoughFreeWorkersSignal{&tree, level::EWorkerType::Worker});
    bus.Fire(level::TaskCreationFailedNotEnoughResourcesSignal{&tree, {ResourceStack(1, EResourceType::Wood)}});
    bus.Fire(level::TaskCreationFailedNotEnoughWorkersSignal{&tree, level::EWorkerType::Worker});
    // With no waypoints there is nothing to blame for the block, but the target still has to hear
    // of the failure.
    Blocked(tree, {});
    // With the numbers that reports and stored data carry.
    EXPECT_EQ(tree.heard, (std::vector<std::string>{"start", "failed 0 NotEnoughFreeWorkers", "failed 1 NotEnoughResources",
                                                    "failed 2 NotEnoughWorkers", "failed 3 PathBlocked"}));
}

TEST_F(TaskNotificationsTest, ABlockerReactsEachTimeButItsArrowAndKnobsWaitOneAndAHalfSeconds) {
    auto& target = Make("Target", {5, 0, 0});
    auto& rock = Make("Rock", {2, 0, 0});
    // The log stands at (3, 0, 0) but is connected to the last waypoint, at (4, 0, 0).
    auto& log = Make("Log", {3, 0, 0});
    std::vector<level::WayPoint*> path{&Point({0, 0, 0}), &Point({1, 0, 0}), &Point({2, 0, 0}, &rock.gameObject()),
                                       &Point({3, 0, 0}), &Point({4, 0, 0}, &log.gameObject())};
    // The last waypoint is not looked at: the rock is the blocker.
    Blocked(target, path);
    EXPECT_EQ(rock.heard, (std::vector<std::string>{"blocked"}));
    EXPECT_TRUE(log.heard.empty());
    EXPECT_EQ(Arrows().NumActive(), 1);
    const int knobs = KnobsOut();
    // The expected number comes from the path's own stepping at a distance of 1, so the test does
    // not depend on how the path rounds its steps. There is one knob fewer than there are steps.
    const auto steps = level::Path(level::Path::EPathStatus::Blocked, path).GetSteppedPathFull(1.0f).size();
    EXPECT_EQ(knobs, static_cast<int>(steps) - 1);

    StepSeconds(1.3f, kDt);  // the first arrow's 1.2 s are over
    Blocked(target, path);
    // The blocker's own reaction is not held back; the wait applies to the arrow and knobs.
    EXPECT_EQ(rock.heard.size(), 2u);
    // The first arrow has ended and the second call came at 1.3 s, inside the 1.5 s hold, so no
    // arrow is out.
    EXPECT_EQ(Arrows().NumActive(), 0);  // held back

    // 1.6 s after the first arrow but 0.3 s after the refused call. An arrow now shows that a
    // refused call does not start the wait again.
    StepSeconds(0.3f, kDt);
    Blocked(target, path);
    EXPECT_EQ(Arrows().NumActive(), 1);  // more than 1.5 s of real time later
}

TEST_F(TaskNotificationsTest, KnobsLightUpTwentyMillisecondsApartAndLiveTwoSeconds) {
    auto& target = Make("Target", {6, 0, 0});
    auto& rock = Make("Rock", {0, 0, 0});
    auto path = std::make_shared<level::Path>(
        level::Path::EPathStatus::Blocked,
        std::vector<level::WayPoint*>{&Point({0, 0, 0}, &rock.gameObject()), &Point({6, 0, 0})});
    const auto steps = path->GetSteppedPathFull(1.0f);
    // Three steps give at least two knobs, so there is a delay to measure. It also keeps size() -
    // 2 below from wrapping round, as size() is unsigned.
    ASSERT_GE(steps.size(), 3u);
    container->Bus().Fire(level::TaskCreationFailedPathBlockedSignal{&target, path});
    const int count = KnobsOut();
    EXPECT_EQ(count, static_cast<int>(steps.size()) - 1);
    // One short frame before the timed stretch, so the knobs have started when the measuring
    // begins.
    Step(1, 0.01f);
    // Stops about 0.05 s before the last knob goes out. With seven steps, for example, there are
    // six knobs; the last lights up after 5 x 0.02 = 0.1 s and lasts until 2.1 s, and this runs
    // 2.05 s.
    StepSeconds(2.0f + (steps.size() - 2) * 0.02f - 0.05f, 0.01f);
    EXPECT_GT(KnobsOut(), 0);  // the last is still on
    // Carries the time to about 0.05 s past the end of the last knob, when both pools must be
    // empty again.
    StepSeconds(0.1f, 0.01f);
    EXPECT_EQ(KnobsOut(), 0);
}

TEST_F(TaskNotificationsTest, TheProviderConsumingLeastOfThoseProvidingAMissingTypeIsHighlighted) {
    auto& target = Make("Target", {0, 0, 0});
    auto& busy = Make<Provider>("Busy", {1, 0, 0});
    // Busy offers five wood, enough for the three that are missing, and Idle just one. The amount
    // offered must not decide; what they consume does.
    busy.provides = {ResourceStack(5, EResourceType::Wood)};
    busy.consumes = {ResourceStack(1, EResourceType::Food), ResourceStack(1, EResourceType::Bone)};
    auto& idle = Make<Provider>("Idle", {2, 0, 0});
    idle.provides = {ResourceStack(1, EResourceType::Wood)};
    idle.consumes = {ResourceStack(1, EResourceType::Food)};
    // Consumes least of the three, so it would win if the type it provides were not checked first.
    auto& other = Make<Provider>("Other", {3, 0, 0});
    other.provides = {ResourceStack(1, EResourceType::Food)};  // provides nothing missing, consumes nothing
    container->Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{&target, {ResourceStack(3, EResourceType::Wood)}});
    EXPECT_TRUE(busy.heard.empty());
    // Plain "provide" means that the handler asked for the full reaction and not the soft one.
    EXPECT_EQ(idle.heard, (std::vector<std::string>{"provide"}));
    EXPECT_TRUE(other.heard.empty());
}

TEST_F(TaskNotificationsTest, AMarkerLastsOneSecondFromItsFirstFailureAndATaskRemovesItEarly) {
    auto& tree = Make("Tree", {1, 0, 0});
    Fail(tree);
    fx::FXTaskMarkerFailed* marker = Markers().GetMarker(&tree);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(marker->gameObject().name(), "FXTaskMarkerFailed");
    Step(10, kDt);
    // 0.5 s into the marker's life. A second failure must neither make a second marker nor
    // lengthen the first one's time.
    Fail(tree);  // keeps its marker and its time
    EXPECT_EQ(Markers().GetMarker(&tree), marker);
    // 1.05 s from the first failure but 0.55 s from the second: the marker is gone, so its time
    // ran from the first.
    Step(11, kDt);
    EXPECT_EQ(Markers().GetMarker(&tree), nullptr);

    auto& hut = Make("Hut", {2, 0, 0});
    Fail(hut);
    // Kept because the manager forgets the marker as soon as the task is made, while the object
    // itself goes on fading.
    fx::FXTaskMarkerFailed* hutMarker = Markers().GetMarker(&hut);
    auto task = std::make_shared<level::Task>(hut, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false, level::ETaskType::Sync);
    container->Bus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(Markers().GetMarker(&hut), nullptr);
    EXPECT_TRUE(hutMarker->gameObject().activeSelf());  // fading
    // 0.35 s, just over the 0.3 s fade.
    Step(7, kDt);
    EXPECT_FALSE(hutMarker->gameObject().activeSelf());
}

TEST_F(TaskNotificationsTest, AFadingMarkerGoesBackToItsPoolOnceAndAtOnceOnDisposal) {
    auto& tree = Make("Tree", {1, 0, 0});
    auto& hut = Make("Hut", {2, 0, 0});
    Fail(tree);
    Fail(hut);
    fx::FXTaskMarkerFailed* treeMarker = Markers().GetMarker(&tree);
    fx::FXTaskMarkerFailed* hutMarker = Markers().GetMarker(&hut);
    // 1.125 s takes both countdowns below zero in the ninth frame. One marker is removed per
    // frame, starting with the latest added, so the tree's has to wait for the next.
    Step(9, 0.125f);  // both expire: the hut's goes first
    ASSERT_EQ(Markers().GetMarker(&hut), nullptr);
    ASSERT_NE(Markers().GetMarker(&tree), nullptr);
    Step(1, 0.15f);  // half of the hut's 0.3 s: 1 - OutQuad(0.5); the tree's starts
    // Halfway through, OutQuad has reached 0.75, so a quarter of the alpha is left.
    EXPECT_NEAR(hutMarker->SpriteRenderer.Get()->color().a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(treeMarker->SpriteRenderer.Get()->color().a, 1);
    // The hut's fade is complete at 0.3 s, while the tree's, begun a frame later, is half done and
    // its marker still active.
    Step(1, 0.15f);
    EXPECT_FALSE(hutMarker->gameObject().activeSelf());
    EXPECT_TRUE(treeMarker->gameObject().activeSelf());
    // Catches the tree's marker in the middle of its fade, which must end now instead of running
    // on.
    Markers().Dispose();
    EXPECT_FALSE(treeMarker->gameObject().activeSelf());
    Step(3, 0.125f);  // nothing is returned twice (the pool throws on that)
    EXPECT_FALSE(treeMarker->gameObject().activeSelf());
}

TEST_F(TaskNotificationsTest, MarkersExpiringTogetherGoOnConsecutiveFramesAndHidingShowsNone) {
    auto& a = Make("A", {0, 0, 0});
    auto& b = Make("B", {1, 0, 0});
    auto& c = Make("C", {2, 0, 0});
    Fail(a);
    Fail(b);
    Fail(c);
    // Frames of 1/8 s add up exactly: 1 s is not below zero after eight.
    Step(8, 0.125f);
    EXPECT_EQ(Markers().Count(), 3u);
    // The ninth frame takes all three below zero, but only one marker goes; the other two follow
    // one by one in the next frames.
    Step(1, 0.125f);
    EXPECT_EQ(Markers().Count(), 2u);
    Step(1, 0.125f);
    EXPECT_EQ(Markers().Count(), 1u);
    Step(1, 0.125f);
    EXPECT_EQ(Markers().Count(), 0u);

    // An object whose marker has expired can get a new one, which gives the hide signal something
    // to remove.
    Fail(a);
    container->Bus().Fire(devtools::DevHideUISignal{true});
    // Dropped within the signal itself, without a frame in between.
    EXPECT_EQ(Markers().Count(), 0u);
    Fail(b);
    EXPECT_EQ(Markers().Count(), 0u);
    container->Bus().Fire(devtools::DevHideUISignal{false});
    // Neither a's removed marker nor b's failure while hidden comes back when the interface
    // returns.
    EXPECT_EQ(Markers().Count(), 0u);
    // A fresh failure is needed, and it shows that hiding was a pause and not the end of the
    // manager's work.
    Fail(b);
    EXPECT_EQ(Markers().Count(), 1u);
}

}  // namespace
