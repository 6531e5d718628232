// Resource drops, spends and rising amounts through frames of the headless
// host: icon counts, visible types, the flight to the counter, the stack's
// one sound, the pause rules, disposal stopping every routine, the task
// spends (none without a providing building), the quick-resources box and
// its swirl.

#include <gtest/gtest.h>

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/resources/FXDropResourcesInstaller.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResourcesInstaller.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "fx/effects/resources/FXQuickResourcesBox.h"
#include "fx/effects/resources/FXSwirlImageEffect.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FakeAudioLoader.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/StubTaskTarget.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fx_effects_test {
namespace {

using namespace fx;

using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Sends resource drops, spends, rising amounts, the box and the swirl through a level's container
// and counts what is on screen as frames pass. Build has to run first in each test, because it
// creates the container that the managers, pools and canvas are resolved from. A test then calls a
// manager or fires a signal, steps time, and reads pool counts, visible texts or playing clips.
// The game state is a plain field behind the interface the container hands out, so a test can
// change it midway.
class FixedState final : public app::IGameStateSource {
public:
    save::GameState state = save::GameState::Gameplay;
    save::GameState GetCurrentState() const override { return state; }
};

class ResourceDropsTest : public EffectsWorld {
protected:
    // Takes the resource types the level shows, so a test can hide one; Club is not among the
    // default three and serves as the hidden type. Two of the names passed on below are looked up
    // again under the canvas, to find the icons and the rising amounts.
    void Build(std::vector<EResourceType> visible = {EResourceType::Food, EResourceType::Wood, EResourceType::Bone},
               const std::string& boxTemplate = "fx/FXQuickResourcesBox") {
        EffectsWorld::Build({"FXDroppableResources", "FXFloatingResources", "FXQuickResourcesBox"},
                            [&](platform::di::DiContainer& c) {
            c.DeclareSignal<app::GamePauseChangedSignal>();
            c.DeclareSignal<level::LevelSettingsInitializedSignal>();
            c.DeclareSignal<BonusAudioPlaySignal>();
            c.DeclareSignal<level::TaskFirstWorkerAssignedSignal>();
            c.DeclareSignal<level::TaskResourcesBorrowedSignal>();
            tokens.push_back(c.Bus().Subscribe<BonusAudioPlaySignal>([this](const BonusAudioPlaySignal&) { ++bonusSounds; }));
            auto& canvas = c.Resolve<ui::UIGameCanvas>();
            SceneObject& panelObject = SceneObject::Create("GamePlayPanel");
            panelObject.SetParent(&canvas.gameObject(), false);
            // Set after the parenting, so that joining the canvas can't shift the panel away from
            // kPanel, the point the drops are measured against.
            panelObject.transform().SetPosition(kPanel);
            panelObject.AddComponent<ui::GamePlayPanel>();
            c.Bind<app::AsyncManager>().FromInstance(SceneObject::Create("Async").AddComponent<app::AsyncManager>());
            // Copies the visible types, because the factory may run after Build has returned, when
            // its parameter no longer exists.
            c.Bind<level::LevelSettingsManager>().FromMethod([visible](platform::di::DiContainer& container) {
                auto manager = std::make_unique<level::LevelSettingsManager>(container.Bus());
                level::LevelSettings settings;
                settings.VisibleResourceTypes = visible;
                // Applied inside the factory, so nothing can resolve a manager that has no visible
                // types yet.
                manager->SetLevelSettings(settings);
                return manager;
            }).AsSingle();
            c.Bind<app::IGameStateSource>().FromInstance(state);
            c.Bind<IAudioLoader>().FromInstance(loader);
            c.Bind<AudioManager>().FromInstance(audio.Manager());
            c.Bind<level::BuildingManager>().AsSingle();
            c.Install<FXFloatingResourcesInstaller>(platform::engine::Template::Load("fx/FXFloatingResource"),
                                                    platform::engine::Template::Load("fx/FXNegativeFloatingResource"));
            c.Install<FXDropResourcesInstaller>(platform::engine::Template::Load("fx/FXDroppableResource"),
                                                platform::engine::Template::Load(boxTemplate),
                                                platform::engine::Template::Load("fx/FXSwirlImageEffect"));
        });
    }
    FXDropResourcesManager& Drops() { return container->Resolve<FXDropResourcesManager>(); }
    FXFloatingResourcesManager& Floating() { return container->Resolve<FXFloatingResourcesManager>(); }
    // Icons out of the pool at this moment, not icons spawned so far: one that has landed no
    // longer counts.
    int Icons() { return container->Resolve<FXDroppableResource::Pool>().NumActive(); }
    // The texts of the rising amounts shown now, sorted.
    std::vector<std::string> Amounts() {
        std::vector<std::string> texts;
        SceneObject* list = container->Resolve<ui::UIGameCanvas>().GetChildTransform("FXFloatingResources");
        for (int i = 0; i < list->childCount(); ++i) {
            SceneObject& child = list->GetChild(i);
            // An amount that has ended can stay in the list as an inactive child, so its old text
            // must be left out.
            if (child.activeSelf()) texts.push_back(child.GetComponentInChildren<platform::ui::Text>(true)->text());
        }
        // Sorted, so that a comparison doesn't depend on the order of the children in the list.
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    void Pause(bool paused) { container->Bus().Fire(app::GamePauseChangedSignal{paused}); }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& sound : audio.Playing()) n += sound.Clip == clip ? 1 : 0;
        return n;
    }

    static constexpr Vector3 kPanel{40, 30, 0};
    test_support::AudioRig audio;
    test_support::FakeAudioLoader loader;
    FixedState state;
    int bonusSounds = 0;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// The cases run through the same manager one after another, so each has to end with no icon and no
// flight left, or it would spoil the count of the next. Sixty frames are enough even for the drops
// with seven icons.
TEST_F(ResourceDropsTest, IconCountsDependOnTheTypeNeverOnTheAmountAndHiddenTypesDropNothing) {
    Build();
    struct Case {
        const char* what;
        std::function<void(FXDropResourcesManager&)> start;
        int icons;
    };
    // Amounts as far apart as 120 wood and 2 gold food both give seven icons. The visible types
    // limit drops but not spends: a dropped Club gives no icon, a spent one still gives one.
    const std::vector<Case> cases{
        {"120 wood", [](auto& d) { d.DropResources({}, {ResourceStack(120, EResourceType::Wood)}); }, 7},
        {"gold food", [](auto& d) { d.DropResources({}, {ResourceStack(2, EResourceType::Food)}, true); }, 7},
        {"1 bone", [](auto& d) { d.DropResources({}, {ResourceStack(1, EResourceType::Bone)}); }, 1},
        {"50 food spent", [](auto& d) { d.SpendResources({}, {ResourceStack(50, EResourceType::Food)}, 0.5f); }, 6},
        {"a hidden club drop", [](auto& d) { d.DropResources({}, {ResourceStack(9, EResourceType::Club)}); }, 0},
        {"a hidden club spend", [](auto& d) { d.SpendResources({}, {ResourceStack(9, EResourceType::Club)}, 0.5f); }, 1},
        {"the event key", [](auto& d) { d.DropEventItem({}, meta::EItemType::Key); }, 1},
    };
    for (const Case& c : cases) {
        int most = 0;
        c.start(Drops());
        for (int frame = 0; frame < 60; ++frame) {
            // Read before the step, so that icons spawned by the call itself are counted too.
            // Icons start one after another, and the highest count stands for the total because
            // the last one starts before the first has landed.
            most = std::max(most, Icons());
            Step();
        }
        EXPECT_EQ(most, c.icons) << c.what;
        EXPECT_EQ(Icons(), 0) << c.what << ": every flight ended and its icon went back";
        EXPECT_EQ(Drops().Flying(), 0) << c.what;
    }
}

// One icon is out at once and the others follow. The drop point lies about 72 units from the
// counter (60 across and 40 up), so less than 15 left at 0.45 s means that the first icon has
// nearly arrived.
TEST_F(ResourceDropsTest, ADropFliesToItsCounterInHalfASecondAndSoundsOncePerStack) {
    Build();
    Drops().DropResources({-20, -10, 0}, {ResourceStack(3, EResourceType::Wood)});
    ASSERT_EQ(Icons(), 1);
    FXDroppableResource* first = nullptr;
    SceneObject* list = container->Resolve<ui::UIGameCanvas>().GetChildTransform("FXDroppableResources");
    for (int i = 0; i < list->childCount(); ++i) {
        // Keeps the last active child it meets, which is the first icon because the count above
        // has just been asserted to be one.
        if (list->GetChild(i).activeSelf()) first = list->GetChild(i).GetComponent<FXDroppableResource>();
    }
    ASSERT_NE(first, nullptr);
    StepSeconds(0.45f);
    EXPECT_GT(Icons(), 1);
    EXPECT_LT((first->transform().position() - kPanel).magnitude(), 15.0f) << "close to the panel's counter";
    StepSeconds(0.5f);
    EXPECT_EQ(Plays("ResourcesItem/Wood"), 1) << "seven icons, one sound";
    StepSeconds(0.3f);
    EXPECT_EQ(Icons(), 0);
}

// A pause freezes the flights that are under way when its signal arrives. The drop made after the
// signal is not frozen and lands within the second, so the one icon left is the older one.
TEST_F(ResourceDropsTest, APauseFreezesTheFlightsUnlessTheLevelIsWonAndIconsStartedMeanwhileFly) {
    Build();
    Drops().DropResources({-20, -10, 0}, {ResourceStack(3, EResourceType::Bone)});
    Step(3);
    Pause(true);
    Drops().DropResources({-20, -10, 0}, {ResourceStack(3, EResourceType::Bone)});
    StepSeconds(1.0f);
    EXPECT_EQ(Icons(), 1) << "the first icon stands still, the one started in the pause landed";
    Pause(false);
    StepSeconds(0.6f);
    EXPECT_EQ(Icons(), 0);

    // The container holds this very object as its state source, so the change reaches the effects
    // without a new Build. It is made before the drop and the pause, which then no longer stops
    // the icon.
    state.state = save::GameState::Victory;
    Drops().DropResources({-20, -10, 0}, {ResourceStack(3, EResourceType::Bone)});
    Step(3);
    Pause(true);
    StepSeconds(0.6f);
    EXPECT_EQ(Icons(), 0) << "a won level's icons fly on";
}

// Two drops and a spend run side by side, so a manager that remembered just its latest routine
// would leave the other two going after the disposal.
TEST_F(ResourceDropsTest, DisposalStopsEveryDropRoutineNotOnlyTheLastOne) {
    Build();
    Drops().DropResources({}, {ResourceStack(5, EResourceType::Wood)});
    Drops().SpendResources({}, {ResourceStack(5, EResourceType::Food)}, 0.5f);
    Drops().DropResources({}, {ResourceStack(5, EResourceType::Wood)}, true, true);
    Step(2);
    EXPECT_EQ(Drops().Running(), 3);
    auto& pool = container->Resolve<FXDroppableResource::Pool>();
    const int before = pool.NumActive();
    // Taken before Dispose, because the checks after it still read the manager and the pool.
    // Neither reference may be used once container.reset() has run.
    auto& drops = Drops();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    container->Dispose();
    EXPECT_EQ(drops.Running(), 0);
    StepSeconds(0.3f);
    // At most rather than equal: icons may go back during these frames, but none may be added.
    EXPECT_LE(pool.NumActive(), before) << "no routine spawned another icon";
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log->entries.empty()) << "no routine ran into the disposed level: " << log->entries.front().message;
    container.reset();
    StepSeconds(1.0f);  // nothing touches the pools of a level that is gone
}

// HardGem is not visible in this level but is shown all the same, and first, as the last stack.
// Wood follows within 0.21 s. Had the hidden Club between them taken a turn of its own, +5 would
// not be up yet.
TEST_F(ResourceDropsTest, RisingAmountsGoLastStackFirstAndShowMetaResourcesEvenWhenHidden) {
    Build({EResourceType::Wood});
    Floating().DropResources({0, 0, 0}, {ResourceStack(5, EResourceType::Wood), ResourceStack(9, EResourceType::Club),
                                         ResourceStack(2, EResourceType::HardGem)});
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"+2"})) << "the last stack first";
    StepSeconds(0.21f);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"+2", "+5"})) << "hidden club skipped at no cost";
    Floating().SpendResources({0, 0, 0}, {ResourceStack(3, EResourceType::Wood), ResourceStack(0, EResourceType::Wood)});
    Step();
    auto texts = Amounts();
    // A stack of zero shows a word in place of a number, and as the last stack it comes before the
    // -3. The text is searched for rather than compared as a list, since amounts from the drop may
    // still be rising beside it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Free!"), texts.end());
    StepSeconds(0.25f);
    texts = Amounts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-3"), texts.end());
    StepSeconds(2.5f);
    EXPECT_TRUE(Amounts().empty());
}

TEST_F(ResourceDropsTest, TaskSpendsFlyToTheTargetAndABorrowingWithoutAProvidingBuildingFliesNothing) {
    Build();
    // Gives the task a scene object as the place to fly to. Declared before the task, so it is
    // destroyed after it.
    struct Target final : test_support::StubTaskTarget {
        SceneObject* object = &SceneObject::Create("Hut");
        SceneObject* GetGameObject() override { return object; }
    } target;
    auto task = std::make_shared<level::Task>(target, ResourceStacks{ResourceStack(4, EResourceType::Bone)}, 1.0f,
                                              level::ETaskPriority::Low, false, level::ETaskType::Sync);
    // No building was added to the building manager, so this signal must start neither an icon nor
    // an amount.
    container->Bus().Fire(level::TaskResourcesBorrowedSignal{task});
    Step();
    EXPECT_EQ(Icons(), 0) << "no building provides the task's workers";
    container->Bus().Fire(level::TaskFirstWorkerAssignedSignal{task});
    Step();
    EXPECT_EQ(Icons(), 1) << "one bone icon flies from its counter";
    // The exact list covers the borrowing as well, which left no amount of its own. Icon and text
    // count differently: 4 bones are one icon, and the amount is in the text.
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"-4"}));
}

// The checks at 1.1 s and 1.3 s bracket the 1.2 s. By 1.7 s the box has switched itself off,
// without a call to Disable.
TEST_F(ResourceDropsTest, TheBoxRunsItsCallbackAfterOnePointTwoSecondsOnlyWhileItsAnimationLasts) {
    Build();
    int called = 0;
    Drops().DropResourcesBox([&] { ++called; });
    ASSERT_NE(Drops().Box(), nullptr);
    EXPECT_TRUE(Drops().Box()->gameObject().activeSelf());
    EXPECT_EQ(bonusSounds, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(called, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(called, 1);
    StepSeconds(0.4f);
    EXPECT_FALSE(Drops().Box()->gameObject().activeSelf()) << "off when its animation ends";

    // A box whose animation ends first never runs its callback.
    Drops().Box()->Disable();
    // The second run is cut off at 0.5 s, well before its callback is due, and then stepped on to
    // 1.5 s. The count stays at 1, so Disable also drops the callback that was waiting.
    Drops().DropResourcesBox([&] { ++called; });
    StepSeconds(0.5f);
    Drops().Box()->Disable();
    StepSeconds(1.0f);
    EXPECT_EQ(called, 1);
}

// The power is near 0.3 one second after Enable and gone a quarter of a second later. The first
// check has a tolerance because the value may still be moving when it is read; the last one allows
// no remainder, and the object must have switched itself off by then.
TEST_F(ResourceDropsTest, TheSwirlSwellsFromItsStartPowerThenFadesToZeroAndSwitchesOff) {
    Build();
    FXSwirlImageEffect* swirl = Drops().SwirlImage();
    ASSERT_NE(swirl, nullptr);
    EXPECT_FALSE(swirl->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(swirl->Power(), 0.0f) << "disabled at creation";
    swirl->Enable({}, 1.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(swirl->Power(), 0.3f, 0.02f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(swirl->Power(), 0.0f);
    EXPECT_FALSE(swirl->gameObject().activeSelf());
}

}  // namespace
}  // namespace fx_effects_test
