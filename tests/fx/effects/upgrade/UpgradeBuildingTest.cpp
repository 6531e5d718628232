// The upgrade-buildings booster's effect and the start pack's pop-up through
// host frames of 1/60 s: the icons' flights, the two task announcements, the
// dust and the callback at their times, several buildings at once, and a
// building that is not a task target.

#include "fx/audio/IAudioLoader.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/resources/FXDustInstaller.h"
#include "fx/effects/resources/FXDustManager.h"
#include "fx/effects/upgrade/FXStartPack.h"
#include "fx/effects/upgrade/FXStartPackInstaller.h"
#include "fx/effects/upgrade/FXUpgradeBuilding.h"
#include "fx/effects/upgrade/FXUpgradeBuildingInstaller.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/buildings/IBuilding.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/Routines.h"
#include "platform/ui/graphics/Image.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "ui/hud/bars/workers/FXUpgradeBuildingSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// A building that is not a map object of the task system.
class PlainBuilding : public level::IBuilding {
public:
    // Makes the scene object in the active scene and keeps only a reference. Nothing here destroys
    // it with the wrapper, so it can outlive the building.
    explicit PlainBuilding(Vector3 at) : object(SceneObject::Create("Hut")) { object.transform().SetPosition(at); }
    SceneObject& GetGameObject() const override { return object; }
    // Public so that a test can destroy the scene object while the building itself stays alive.
    SceneObject& object;
};

// One that is: its upgrade is announced to the interaction bars.
class TargetBuilding final : public PlainBuilding, public level::ITaskTarget {
public:
    using PlainBuilding::PlainBuilding;
    using PlainBuilding::GetGameObject;
    // Overrides the task target's non-const accessor, which differs from the building's const one
    // in constness and in returning a pointer. Declaring it would hide the inherited overload,
    // which the using line above keeps visible.
    SceneObject* GetGameObject() override { return &object; }
    // The answers from here to the achievement tag are fillers: the tests look only at a target's
    // address and at the task's status and create time.
    level::EWorkerType GetWorkerType() override { return {}; }
    level::EHandleType GetHandleType() override { return {}; }
    level::ESubLevelType GetSubLevelType() override { return {}; }
    std::int32_t GetWorkerCount() override { return 0; }
    level::ResourceStacks GetRequireResourceStack() override { return {}; }
    bool IsInputAvailable() override { return true; }
    std::string GetAchievementTag() override { return {}; }
};

// Installs the pools and effects, then records each announcement with the number of the frame it
// came in. Tests start a routine with Run and move time with Frames, so 60 frames are one second
// and the times they expect can be read as frame counts.
class UpgradeBuildingTest : public fx_effects_test::EffectsWorld {
protected:
    void SetUp() override {
        Build({}, [](platform::di::DiContainer& c) {
            c.DeclareSignal<ui::FXUpgradeBuildingSignal>();
            // Three icons are ready from the start, as many as the largest test has in flight at
            // once.
            c.BindMemoryPool<fx::FXDroppableResource::Pool>()
                .WithInitialSize(3)
                .FromComponentInNewPrefab(platform::engine::Template::Load("fx/FXDroppableResource"))
                .UnderTransformGroup("Resources");
            c.Install<fx::FXDustInstaller>(platform::engine::Template::Load("fx/FXDust"));
            c.Install<fx::FXStartPackInstaller>();
            c.Install<fx::FXUpgradeBuildingInstaller>();
        });
        // Must follow Build, whose bindings declare the signal.
        token = container->Bus().Subscribe<ui::FXUpgradeBuildingSignal>([this](const ui::FXUpgradeBuildingSignal& s) {
            announced.push_back({frame, s.Status, &s.Task->GetTarget()});
            // Checked inside the handler, so it covers the Running and the Finished signal alike.
            // The 2 s agree with the gap between the two, about frames 120 and 240.
            EXPECT_FLOAT_EQ(s.Task->GetCreateTime(), 2.0f);
        });
    }
    fx::FXDroppableResource::Pool& Icons() { return container->Resolve<fx::FXDroppableResource::Pool>(); }
    fx::FXDustManager& Dust() { return container->Resolve<fx::FXDustManager>(); }
    platform::routines::RoutineHandle Run(platform::routines::Routine routine) {
        return platform::routines::StartRoutine(*runner, std::move(routine));
    }
    // Gives null for no icon and also for several, so a test that gets a pointer knows that
    // exactly one is in use. It relies on the search leaving out the idle icons of the pool.
    static fx::FXDroppableResource* OnlyIcon() {
        auto active = platform::engine::Object::FindObjectsOfType<fx::FXDroppableResource>();
        return active.size() == 1 ? active[0] : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a callback in the first step sees 1 and one at two
            // seconds sees about 120; 0 means before any step.
            ++frame;
            Step(1, 1.0f / 60.0f);
        }
    }

    struct Announced {
        int frame;
        level::ETaskStatus status;
        // Used only to compare identity with the test's own buildings.
        level::ITaskTarget* target;
    };
    std::vector<Announced> announced;
    int frame = 0;
    // Declared last and so destroyed first, before the list and the counter that the handler
    // reaches through this.
    platform::signals::SubscriptionToken token;
};

TEST_F(UpgradeBuildingTest, ThreeBuildingsGetTheirIconDustAnnouncementsAndCallbackAtTwoAndFourSeconds) {
    // Held by pointer so that a building keeps its address while the vector grows: the routines
    // and the recorded targets refer to it.
    std::vector<std::unique_ptr<TargetBuilding>> buildings;
    for (Vector3 at : {Vector3{6, 0, 0}, Vector3{0, 6, 0}, Vector3{-6, -6, 0}}) {
        buildings.push_back(std::make_unique<TargetBuilding>(at));
    }
    // -1 stands for not called, which no frame number can be.
    std::vector<int> calledAt(3, -1);
    std::vector<platform::routines::RoutineHandle> runs;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value; by reference, each callback would see the loop variable
        // after it had moved on.
        runs.push_back(Run(container->Resolve<fx::FXUpgradeBuilding>().Show(*buildings[i], [&, i] { calledAt[i] = frame; })));
    }
    // No frame has passed yet, so a routine has to take its icon as soon as it is started.
    EXPECT_EQ(Icons().NumActive(), 3);  // three fly at once
    EXPECT_EQ(std::count(icons.asked.begin(), icons.asked.end(), "name:Build"), 3);
    Frames(60);  // 1 s: swollen and back, about to fly
    // Frame 110, about 1.83 s: still in flight, so neither landed nor announced.
    Frames(50);
    EXPECT_EQ(Icons().NumActive(), 3);
    EXPECT_TRUE(announced.empty());
    // Frame 125, about 2.08 s.
    Frames(15);  // past 2 s: landed, back in the pool, the bars start, the dust rises
    EXPECT_EQ(Icons().NumActive(), 0);
    ASSERT_EQ(announced.size(), 3u);
    for (const Announced& a : announced) {
        EXPECT_EQ(a.status, level::ETaskStatus::Running);
        EXPECT_NEAR(a.frame, 120, 2);
    }
    EXPECT_EQ(Dust().Shown(), 3);
    // Frame 235, about 3.92 s: just too early for the callback.
    Frames(110);
    EXPECT_EQ(calledAt, (std::vector<int>(3, -1)));
    Frames(20);  // past 4 s
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(calledAt[i], 240, 3) << i;
        EXPECT_FALSE(platform::routines::IsRunning(runs[i])) << i;
    }
    EXPECT_EQ(Dust().Shown(), 0);
    ASSERT_EQ(announced.size(), 6u);
    // The first three entries are the Running ones. The Finished ones must follow in the order the
    // buildings were started, so entry 3 belongs to building 0.
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(announced[i].status, level::ETaskStatus::Finished);
        EXPECT_EQ(announced[i].target, buildings[i - 3].get());
    }
}

TEST_F(UpgradeBuildingTest, TheBuildIconFliesFromTheOriginToTheBuildingAndStaysNamedBuild) {
    TargetBuilding hut({8, 2, 0});
    // Set before the routine starts, so that the icon requests wait and the test can choose the
    // order of their answers.
    icons.Hold = true;
    Run(container->Resolve<fx::FXUpgradeBuilding>().Show(hut, {}));
    icons.ReleaseReversed();  // the spawn's own icon answers last and must not win
    fx::FXDroppableResource* icon = OnlyIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetImage()->sprite(), "name:Build");
    EXPECT_EQ(icon->transform().position(), (Vector3{0, 0, 0}));
    // Half a second: the peak of the swelling.
    Frames(30);
    EXPECT_NEAR(icon->transform().localScale().x, 5.0f, 0.2f);
    Frames(30);
    EXPECT_NEAR(icon->transform().localScale().x, 1.0f, 0.2f);
    // Frame 119, one short of two seconds. A later look would find the icon landed and back in the
    // pool.
    Frames(59);
    EXPECT_NEAR(icon->transform().position().x, 8.0f, 0.5f);
}

TEST_F(UpgradeBuildingTest, ABuildingThatIsNoTaskTargetGetsIconDustAndCallbackWithoutAnnouncement) {
    PlainBuilding shed({3, 0, 0});
    bool called = false;
    auto run = Run(container->Resolve<fx::FXUpgradeBuilding>().Show(shed, [&] { called = true; }));
    // Frame 125 is just past the landing, and the next 125 frames carry the run past the callback
    // at four seconds.
    Frames(125);
    EXPECT_EQ(Dust().Shown(), 1);
    Frames(125);
    EXPECT_TRUE(called);
    EXPECT_FALSE(platform::routines::IsRunning(run));
    EXPECT_TRUE(announced.empty());
}

TEST_F(UpgradeBuildingTest, ABuildingDestroyedMidwayEndsTheRoutineWithoutCallback) {
    PlainBuilding shed({3, 0, 0});
    bool called = false;
    auto run = Run(container->Resolve<fx::FXUpgradeBuilding>().Show(shed, [&] { called = true; }));
    // Frame 150, 2.5 s: after the landing but before the callback is due.
    Frames(150);
    platform::engine::Object::DestroyImmediate(&shed.object);
    // Runs on to frame 270, 4.5 s, where an undisturbed effect would already have called back.
    Frames(120);
    EXPECT_FALSE(called);
    EXPECT_FALSE(platform::routines::IsRunning(run));
}

TEST_F(UpgradeBuildingTest, TheStartPackIconPopsUpToSevenSettlesAtThreeAndIsPooledAfterOneSecond) {
    auto run = Run(container->Resolve<fx::FXStartPack>().Show({}, {}, {1, 2, 0}, {}));
    // The last request is the one that counts, as the spawn asks for an icon of its own first.
    EXPECT_EQ(icons.asked.back(), "name:StartPack");
    fx::FXDroppableResource* icon = OnlyIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform().position(), (Vector3{1, 2, 0}));
    Frames(30);
    EXPECT_NEAR(icon->transform().localScale().x, 7.0f, 0.2f);
    // Frame 59, just under one second, is the last chance to read the settled scale before the
    // icon is pooled; three more frames pass that point.
    Frames(29);
    EXPECT_NEAR(icon->transform().localScale().x, 3.0f, 0.2f);
    Frames(3);
    EXPECT_EQ(Icons().NumActive(), 0);
    EXPECT_FALSE(platform::routines::IsRunning(run));
}

}  // namespace
