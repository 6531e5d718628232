// A worker building's icons and figures follow its workers going in, out,
// busy and free; the free-truck and free-woodpile tallies follow the
// controllers' announcements from the start of play, once per level.

#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/components/counters/WoodpileCounterComponent.h"
#include "level/interactables/components/counters/WorkerCounter.h"
#include "level/interactables/components/counters/WorkerCounterInstaller.h"
#include "level/interactables/components/workericons/IconStack.h"
#include "level/interactables/components/workericons/WorkerIcon.h"
#include "level/interactables/components/workericons/WorkerIconController.h"
#include "level/interactables/components/workericons/WorkerIconControllerInstaller.h"
#include "level/interactables/kinds/storage/FarmTruckStateController.h"
#include "level/interactables/kinds/storage/WoodpileStateController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/log/Debug.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/handlers/ComposedHandlersFixture.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using ::testing::ElementsAre;
using level::WorkerIcon;

// Supplies the pair of sprite names that the icon tests expect to find on the renderers, which
// shows that an icon's look comes from its worker. The returned pointer refers to a member, so it
// is valid as long as the worker is.
class IconWorker : public tasks_test::FakeWorker {
public:
    const level::IconStack* GetIconStack() const override { return &icons; }
    level::IconStack icons{"on", "off"};
};

class WorkerIconsTest : public ComposedHandlersFixture {
protected:
    // A worker building with `slots` icons at offsets (i, 1) and `figures` skeletal figures.
    level::WorkerBuilding& Building(int slots, int figures) {
        // The building stands at x = 10, so the icon in slot i belongs at (10 + i, 1, 0) in the
        // world. The callback also fills the fixture's lists, so a test is expected to call this
        // once.
        return MakeInteractable<level::WorkerBuilding>(
            "Home", {10, 0, 0}, {State<ProbeState>(), State<ProbeState>()},
            [slots, figures, this](level::WorkerBuilding& b, SceneObject& root) {
                root.AddComponent<level::WorkerIconControllerInstaller>();
                root.AddComponent<level::WorkerCounterInstaller>();
                root.AddComponent<level::WorkerIconController>();
                for (int i = 0; i < slots; ++i) {
                    // One slot offset is added for each icon object, which keeps the number of
                    // slots equal to the number of icons.
                    b.WorkerBuildingSettings.WorkerIcons.push_back({static_cast<float>(i), 1, 0});
                    auto& icon = Child(root, "icon" + std::to_string(i));
                    auto& component = icon.AddComponent<WorkerIcon>();
                    // The two looks are separate child objects with a renderer each. Tests read
                    // their active flags to tell a free worker from a busy one, and an unused icon
                    // has both switched off.
                    component._enable = &Child(icon, "enable");
                    component._disable = &Child(icon, "disable");
                    component._enable->AddComponent<platform::engine::SpriteRenderer>();
                    component._disable->AddComponent<platform::engine::SpriteRenderer>();
                    // Kept in creation order. Which worker holds an icon has to be asked of the
                    // controller, since sorting changes the slots.
                    icons.push_back(&component);
                }
                // The counter object is made even with no figures, and it is remembered because
                // its parent changes with the building's state.
                auto& counter = Child(root, "figures");
                counterObject = &counter;
                counter.AddComponent<level::WorkerCounter>();
                for (int i = 0; i < figures; ++i) {
                    figureList.push_back(&Child(counter, "figure" + std::to_string(i)).AddComponent<platform::anim::SkeletonAnimation>());
                }
            });
    }
    static SceneObject& Child(SceneObject& parent, const std::string& name) {
        auto& child = SceneObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    IconWorker& MakeWorker(const std::string& name) {
        return SceneObject::Create(name).AddComponent<IconWorker>();
    }
    level::IWorker* Owner(WorkerIcon* icon, level::WorkerIconController& controller,
                          const std::vector<level::IWorker*>& workers) {
        for (auto* worker : workers) {
            if (controller.GetIcon(*worker) == icon) return worker;
        }
        return nullptr;
    }
    // Returns positions in figureList in ascending order, so a result of 0, 1 means that the first
    // two figures are on. It reads the object's own active flag and does not look at its parents.
    std::vector<int> ShownFigures() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < figureList.size(); ++i) {
            if (figureList[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    std::vector<WorkerIcon*> icons;
    std::vector<platform::anim::SkeletonAnimation*> figureList;
    SceneObject* counterObject = nullptr;
};

// The expected orders fit one rule: a newcomer joins at the end, the list is reversed, then free
// workers are moved ahead of busy ones. Entering A, B and C gives A, then B A, then C A B. When A
// becomes busy, the reversal gives B A C, and moving the free ones forward gives B C A.
TEST_F(WorkerIconsTest, FreeWorkersTakeTheFirstSlotsAndEverySortReversesThem) {
    BuildComposedLevel();
    auto& home = Building(3, 0);
    auto& controller = *home.GetComponent<level::WorkerIconController>();
    for (WorkerIcon* icon : icons) {
        EXPECT_FALSE(icon->_enable->activeSelf());
        EXPECT_FALSE(icon->_disable->activeSelf());
    }
    auto& a = MakeWorker("A");
    auto& b = MakeWorker("B");
    auto& c = MakeWorker("C");
    home.WorkerEnter(a);
    home.WorkerEnter(b);
    home.WorkerEnter(c);
    EXPECT_THAT(controller.GetWorkersInSlotOrder(), ElementsAre(&c, &a, &b));
    // C came in last but holds slot 0 after the reversal, so its icon stands at the building's x
    // of 10 with no offset.
    WorkerIcon* icon = controller.GetIcon(c);
    EXPECT_EQ(icon->transform().position(), (Vector3{10, 1, 0}));
    EXPECT_EQ(icon->_enable->GetComponent<platform::engine::SpriteRenderer>()->sprite(), "on");
    EXPECT_EQ(icon->_disable->GetComponent<platform::engine::SpriteRenderer>()->sprite(), "off");

    // The signal is enough to disable the icon; A has not been taken out through WorkerExit, and
    // it keeps its icon while busy.
    LevelBus().Fire(level::WorkerBusySignal{&a});
    EXPECT_THAT(controller.GetWorkersInSlotOrder(), ElementsAre(&b, &c, &a));
    EXPECT_EQ(controller.GetIcon(a)->State, WorkerIcon::EState::Disable);
    EXPECT_TRUE(controller.GetIcon(a)->_disable->activeSelf());
    EXPECT_FALSE(controller.GetIcon(a)->_enable->activeSelf());
    // Slot 2 adds 2 to the building's x of 10, so the icon has moved along with the new order.
    EXPECT_EQ(controller.GetIcon(a)->transform().position(), (Vector3{12, 1, 0}));

    home.WorkerEnter(a);  // back home: enabled again, no new icon
    // B C A is reversed to A C B. A is free again, so there is nobody left to move behind the
    // others.
    EXPECT_THAT(controller.GetWorkersInSlotOrder(), ElementsAre(&a, &c, &b));
    auto& stranger = MakeWorker("D");
    // D has not entered this building. Its signals must neither create an icon nor cause a sort,
    // because even a sort with no other change would reverse the order to B C A.
    LevelBus().Fire(level::WorkerBusySignal{&stranger});
    LevelBus().Fire(level::WorkerFreeSignal{&stranger});
    EXPECT_EQ(controller.GetIcon(stranger), nullptr);
    EXPECT_THAT(controller.GetWorkersInSlotOrder(), ElementsAre(&a, &c, &b));
}

TEST_F(WorkerIconsTest, AWorkerBeyondTheLastSlotGetsNoIcon) {
    BuildComposedLevel();
    auto& home = Building(1, 0);
    auto& controller = *home.GetComponent<level::WorkerIconController>();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& a = MakeWorker("A");
    auto& b = MakeWorker("B");
    home.WorkerEnter(a);
    // A holds slot 0, so B would need slot 1, which a building with one slot lacks. The controller
    // logs the slot number and the building's path and leaves B out of the order, so A keeps its
    // place.
    home.WorkerEnter(b);
    EXPECT_THAT(controller.GetWorkersInSlotOrder(), ElementsAre(&a));
    ASSERT_FALSE(log->entries.empty());
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("No icon slot 1"));
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("/Home"));
}

TEST_F(WorkerIconsTest, FiguresShowTheWorkersInsideAndFollowTheCurrentState) {
    BuildComposedLevel();
    // Zero icon slots are enough here, because the figures depend on how many workers are inside
    // and not on their icons.
    auto& home = Building(0, 2);
    EXPECT_TRUE(ShownFigures().empty());
    auto& a = MakeWorker("A");
    auto& b = MakeWorker("B");
    auto& c = MakeWorker("C");
    home.WorkerEnter(a);
    EXPECT_THAT(ShownFigures(), ElementsAre(0));
    home.WorkerEnter(b);
    home.WorkerEnter(c);
    EXPECT_THAT(ShownFigures(), ElementsAre(0, 1));  // more workers than figures
    // A and B leave and C stays, yet figure 0 is the one shown: figures are filled from the front
    // by count and are not tied to particular workers.
    home.WorkerExit(a);
    home.WorkerExit(b);
    EXPECT_THAT(ShownFigures(), ElementsAre(0));

    // The counter object is moved below the object of the new current state, so the figures go
    // along when the building changes state.
    home.NextState();
    EXPECT_EQ(counterObject->transform().parent(), &home.CurrentState()->GetGameObject()->transform());
}

class FreeTalliesTest : public ComposedHandlersFixture {
protected:
    // Leaves the level in PreGameplay, so that a test can place its counters, trucks and piles
    // first and then start play itself. Entering Gameplay is the moment the tallies begin to
    // count.
    void SetUpLevel() {
        Line(3);
        BuildComposedLevel([](platform::di::DiContainer& c) {
            // These signals are declared while the level's container is being built, before the
            // trucks, piles and tallies that use them are created.
            c.DeclareSignal<level::FarmTruckStateChangedSignal>();
            c.DeclareSignal<level::CheckFreeTruckSignal>();
            c.DeclareSignal<level::WoodpileStateChangedSignal>();
            c.DeclareSignal<level::CheckFreeWoodpileSignal>();
        });
        Home({0, 0, 0});
        Worker({0, 0, 0});
        ChangeGameState(save::GameState::PreGameplay);
    }
    template <class TCounter>
    level::StateController& WithCounter(const std::string& name) {
        // Starts in state 0, the one with a balance, here with an empty cost. There are three
        // states so that a jump to the last one (2) can be told from a single step (1).
        return MakeInteractable<level::StateController>(
            name, {2, 0, 0}, {WithBalance<ProbeState>(Costing({})), State<ProbeState>(), State<ProbeState>()},
            [](level::StateController&, SceneObject& root) { root.AddComponent<TCounter>(); });
    }
    // `full` is true when a truck stops being free, which takes one off the tally, and false when
    // it becomes free, which adds one.
    void Announce(bool full) { LevelBus().Fire(level::FarmTruckStateChangedSignal{full}); }
    // Leaves play and enters it again in the same level, which is what would expose a second
    // subscription or a second count.
    void ExtraTime() {
        ChangeGameState(save::GameState::Comics);
        ChangeGameState(save::GameState::Gameplay);
    }
};

TEST_F(FreeTalliesTest, TheLastFreeTruckGoingFullCancelsTheBedsTask) {
    SetUpLevel();
    auto& bed = WithCounter<level::TruckCounterComponent>("Bed");
    auto& tally = *bed.GetComponent<level::TruckCounterComponent>();
    Announce(false);  // before play: not counted
    ChangeGameState(save::GameState::Gameplay);
    EXPECT_EQ(tally.GetTruckCounter(), 0);
    // The push succeeds while the tally is 0. It is the change from one free truck to none that
    // cancels the task, not the zero itself.
    ASSERT_TRUE(Tasks().TryPushTask(bed, level::ETaskPriority::Low, false));
    // Fetched before the cancellation, so both status checks below look at the same task.
    auto task = Tasks().GetTaskForTarget(bed);
    Announce(false);
    Announce(false);
    // Two free and one full leave 1, so a truck is still available and the task must survive. The
    // next full one brings the tally to 0.
    Announce(true);
    EXPECT_EQ(tally.GetTruckCounter(), 1);
    EXPECT_TRUE(tally.IsTruckAvailable());
    EXPECT_NE(task->GetStatus(), level::ETaskStatus::Cancelled);
    Announce(true);
    EXPECT_FALSE(tally.IsTruckAvailable());
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);
}

TEST_F(FreeTalliesTest, ReenteringGameplayKeepsOneSubscriptionAndDoesNotRecountTheTrucks) {
    SetUpLevel();
    auto& bed = WithCounter<level::TruckCounterComponent>("Bed");
    // The trucks are placed after the counter but before play starts, so their own announcements
    // at the start are what the tally picks up.
    MakeInteractable<level::FarmTruckStateController>("Truck0", {1, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    MakeInteractable<level::FarmTruckStateController>("Truck1", {1, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    auto& tally = *bed.GetComponent<level::TruckCounterComponent>();
    ChangeGameState(save::GameState::Gameplay);
    EXPECT_EQ(tally.GetTruckCounter(), 2);  // both trucks announced themselves free
    Announce(true);
    // Were the trucks counted again on return, the tally would go from 1 to 3.
    ExtraTime();
    EXPECT_EQ(tally.GetTruckCounter(), 1);
    // One announcement must take off exactly one. A subscription doubled by the second entry would
    // handle it twice.
    Announce(true);
    EXPECT_EQ(tally.GetTruckCounter(), 0);
}

TEST_F(FreeTalliesTest, TheStumpGoesToItsLastStateOnlyWhenTheSecondWoodpileIsFull) {
    SetUpLevel();
    auto& stump = WithCounter<level::WoodpileCounterComponent>("Stump");
    MakeInteractable<level::WoodpileStateController>("Pile0", {1, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    MakeInteractable<level::WoodpileStateController>("Pile1", {1, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    auto& tally = *stump.GetComponent<level::WoodpileCounterComponent>();
    ChangeGameState(save::GameState::Gameplay);
    EXPECT_EQ(tally.GetWoodpileCounter(), 2);
    // The order matters: the first signal lowers the tally, and the check that follows has to see
    // the new value.
    auto full = [this] {
        LevelBus().Fire(level::WoodpileStateChangedSignal{true});
        LevelBus().Fire(level::CheckFreeWoodpileSignal{});
    };
    full();
    // One pile is still free, so the check leaves the stump alone.
    EXPECT_EQ(stump.GetCurrentStateIndex(), 0);
    ExtraTime();
    EXPECT_EQ(tally.GetWoodpileCounter(), 1);
    EXPECT_EQ(stump.GetCurrentStateIndex(), 0);
    // The tally goes from 1 to 0, and the stump jumps from state 0 to state 2 without stopping at
    // 1.
    full();
    EXPECT_EQ(stump.GetCurrentStateIndex(), 2);
}

}  // namespace
}  // namespace handlers_test
