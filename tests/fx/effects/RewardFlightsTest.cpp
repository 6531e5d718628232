// The project-wide reward icon flights through frames of the headless host:
// spawn counts, the pacing of small and large lists, the registered landing
// points and their fallbacks, parking and completing later, clearing on a
// change of game state, and the icon texts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Text.h"
#include "tests/core/LogTestSupport.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "tests/support/HostFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using fx::FXDroppableItem;
using fx::UIDisplayElementType;
using platform::engine::SceneObject;
using platform::engine::Vector3;
using ::testing::ElementsAre;

// Plays the reward flights against a container the fixture wires up itself. Spawn takes icons from
// the pool through the manager, CompleteItem and MoveItem start their work on the AsyncManager
// runner, and the Step calls move time on. The callbacks write into locals of the test, which are
// then compared with the manager's alive count and the pool's active count. Landing points reach
// the manager through signals on the container's bus, so a test registers them before it starts a
// flight that needs them.
class Texts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    // Joins key and arguments with colons, so a test sees both the key chosen and the values
    // passed: "ui.common.countdown.minutes" with "1" gives "ui.common.countdown.minutes:1".
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        std::string text(key);
        for (const auto& arg : args) text += ":" + arg;
        return text;
    }
};

// A base class rather than two fields of the fixture: bases are built in the order listed, so the
// recorder listens before HostFixture is constructed and until after it is destroyed. Within it,
// recorder must stay declared before scopedLog, which is initialised from it.
struct LogState {
    LogState() : recorder(std::make_shared<core_test::HostRecorder>()), scopedLog(recorder) {}
    std::shared_ptr<core_test::HostRecorder> recorder;
    platform::log::ScopedLogHandler scopedLog;
};

class RewardFlightsTest : protected LogState, public test_support::HostFixture {
protected:
    // The component types are registered before the icon template is loaded, and signals and
    // bindings are all in place before Build.
    RewardFlightsTest() {
        platform::ui::RegisterComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
        runner = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        container.DeclareSignal<fx::UIDisplayEffectRegisterSignal>();
        container.DeclareSignal<fx::UIDisplayEffectUnregisterSignal>();
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.Bind<app::AsyncManager>().FromInstance(*runner);
        container.Bind<core::ILocalizationSystem>().FromInstance(texts);
        // Three icons are made in advance. The pacing test asks for 10 and 11 at once, so the pool
        // also has to grow beyond its initial size.
        container.BindMemoryPool<FXDroppableItem::Pool>()
            .WithInitialSize(3)
            .FromComponentInNewPrefab(platform::engine::Template::Load("fx/FXDroppableItem"))
            .UnderTransformGroup("Icons");
        container.BindInterfacesAndSelfTo<fx::FXDroppableItemManager>().AsSingle();
        container.Build();
    }
    // The container goes before the scenes: its manager stops its routines
    // on the runner.
    void TearDown() override {
        container.Dispose();
        test_support::HostFixture::TearDown();
    }
    fx::FXDroppableItemManager& Manager() { return container.Resolve<fx::FXDroppableItemManager>(); }
    FXDroppableItem::Pool& Pool() { return container.Resolve<FXDroppableItem::Pool>(); }
    // Uses default Settings, which leave the count label off; the text test calls SpawnItem itself
    // to set them.
    std::vector<FXDroppableItem*> Spawn(int count, Vector3 at = {}) {
        return Manager().SpawnItem(at, count, FXDroppableItem::Settings{}, true);
    }
    // The reaction keeps the raw pointer, so the counter must outlive every flight that can still
    // land on this element.
    void Register(UIDisplayElementType type, Vector3 position, int* reactions) {
        auto params = std::make_shared<fx::UIDisplayEffectParams>();
        params->Position = position;
        params->OnComplete = [reactions] { ++*reactions; };
        container.Bus().Fire(fx::UIDisplayEffectRegisterSignal{type, params});
    }
    // Keeps errors and drops other log levels, so a test can match the whole list and notice an
    // extra error as well as a missing one.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : recorder->Lines) {
            if (line.Type == platform::log::LogType::Error) errors.push_back(line.Message);
        }
        return errors;
    }

    // Declared before the container, and so destroyed after it, because the container is bound to
    // this very object.
    Texts texts;
    app::AsyncManager* runner = nullptr;
    platform::di::DiContainer container;
};

TEST_F(RewardFlightsTest, SpawnOfNothingIsEmptyAndItsCompletionStillEnds) {
    EXPECT_TRUE(Spawn(0).empty());
    EXPECT_TRUE(Spawn(-2).empty());
    int all = 0;
    // No icon will ever land here, so the end callback cannot depend on a last landing; without it
    // a caller waiting for the end would hang.
    Manager().CompleteItem({}, Vector3(5, 5, 0), {}, {}, [&] { ++all; });
    Step(2);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(Pool().NumActive(), 0);
}

// The wait restarts at the frame in which the previous one ended. 0.02 s is 1.6 frames of 12.5 ms,
// so each gap rounds up to 2 frames and icon 9 starts in frame 18. Counting from the call instead
// would put icon 3 at 4.8 frames, that is in frame 5 and not 6. A 1 ms gap is shorter than a
// frame, so the bursts come in successive frames.
TEST_F(RewardFlightsTest, SmallListsTrickleAndLargeOnesStartInBurstsOfFive) {
    struct Case {
        int icons;
        std::vector<int> startFrames;  // frames of 12.5 ms after the call
    };
    // 0.02 s apart; from 11 icons on: icon 0, then 1-5, then 6-10, 1 ms apart.
    const std::vector<Case> cases = {
        {10, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
        {11, {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        const auto items = Spawn(c.icons);
        std::vector<int> began;
        // Stays 0 during the call itself, so a recorded 0 means the icon started inside
        // CompleteItem, before a frame had passed.
        int frame = 0;
        Manager().CompleteItem(items, Vector3(100, 0, 0), [&](FXDroppableItem*) { began.push_back(frame); });
        // The loop uses the captured variable, raised before its Step, so the callback notes the
        // number of the frame now running. 30 frames leave room after the latest expected start,
        // 18.
        for (frame = 1; frame <= 30; ++frame) Step(1, 0.0125f);
        EXPECT_EQ(began.size(), c.startFrames.size()) << c.icons;
        EXPECT_EQ(began, c.startFrames) << c.icons << " icons";
        // A further 1.25 s lets the last icons land, so the next case begins with none alive.
        Step(100, 0.0125f);
        EXPECT_EQ(Manager().AliveCount(), 0);
    }
}

TEST_F(RewardFlightsTest, CompletionLandsEveryIconOnceThenRunsTheEndOnce) {
    const auto items = Spawn(3, {0, 0, 0});
    std::vector<FXDroppableItem*> landed;
    int all = 0;
    Manager().CompleteItem(items, Vector3(200, 100, 0), {}, [&](FXDroppableItem* item) {
        // Checked inside the callback because the landing point can be seen only there: afterwards
        // the icon goes back to the pool and its position is reset.
        EXPECT_EQ(item->transform().position(), Vector3(200, 100, 0));
        landed.push_back(item);
    }, [&] { ++all; }, 2.0f);
    StepSeconds(0.5f);
    EXPECT_TRUE(landed.empty());
    StepSeconds(1.0f);
    // Compares order as well as content: the icons land in the order of the list.
    EXPECT_EQ(landed, items);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(Pool().NumActive(), 0);
    EXPECT_EQ(items[0]->transform().position(), Vector3()) << "back in the pool at the origin";
}

TEST_F(RewardFlightsTest, UnregisteredElementFallsBackToTheMainMenuThenToTheOrigin) {
    int menu = 0;
    int coins = 0;
    Register(UIDisplayElementType::MainMenu, {10, 20, 0}, &menu);
    Register(UIDisplayElementType::CoinCounter, {1, 1, 0}, &coins);
    Register(UIDisplayElementType::CoinCounter, {30, 40, 0}, &coins);  // replaces the first
    // Unregistering a type that was never registered must leave the other entries alone.
    container.Bus().Fire(fx::UIDisplayEffectUnregisterSignal{UIDisplayElementType::Play});  // none: nothing

    std::vector<Vector3> ends;
    const auto record = [&](FXDroppableItem* item) { ends.push_back(item->transform().position()); };
    // LifeCounter has no entry, so both icons go to the main menu's point. The error expected
    // below appears once for the list, not once per icon.
    Manager().CompleteItem(Spawn(2), UIDisplayElementType::LifeCounter, {}, record);
    Manager().CompleteItem(Spawn(1), UIDisplayElementType::CoinCounter, {}, record);
    StepSeconds(2.0f);
    // Two flights run side by side, so the order of their landings is left open.
    EXPECT_THAT(ends, ::testing::UnorderedElementsAre(Vector3(10, 20, 0), Vector3(10, 20, 0), Vector3(30, 40, 0)));
    EXPECT_EQ(menu, 2) << "the main menu reacts once per icon";
    EXPECT_EQ(coins, 1);
    EXPECT_THAT(Errors(), ElementsAre("[Error] [FXDroppableItemManager] Unknown display element type LifeCounter, complete to MainMenu"));

    container.Bus().Fire(fx::UIDisplayEffectUnregisterSignal{UIDisplayElementType::MainMenu});
    // Play is not registered and the main menu has just been removed, so both lookups fail. The
    // icon still lands, and the menu counter stays at 2 because its reaction went with its entry.
    Manager().CompleteItem(Spawn(1), UIDisplayElementType::Play, {}, record);
    StepSeconds(2.0f);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(ends.back(), Vector3(0, 0, 0)) << "no target at all: the screen origin";
}

TEST_F(RewardFlightsTest, ParkedIconsStayAliveAndCompleteLaterFromWhereTheyWait) {
    const auto items = Spawn(2);
    int parked = 0;
    // Unlike CompleteItem, this leaves the icons out of the pool at the target. The last argument
    // is the scale they end with, and the end callback runs once for the list of two.
    Manager().MoveItem(items, Vector3(50, 50, 0), {}, {}, [&] { ++parked; }, 1.5f);
    StepSeconds(1.5f);
    EXPECT_EQ(parked, 1);
    EXPECT_EQ(Manager().AliveCount(), 2);
    EXPECT_EQ(items[1]->transform().position(), Vector3(50, 50, 0));
    EXPECT_FLOAT_EQ(items[1]->transform().localScale().x, 1.5f);

    std::vector<Vector3> starts;
    int all = 0;
    // Reading the position as the flight starts shows that it sets out from the parking place and
    // not from the spawn point.
    Manager().CompleteItem(items, Vector3(0, 300, 0), [&](FXDroppableItem* item) { starts.push_back(item->transform().position()); },
                           {}, [&] { ++all; });
    StepSeconds(1.5f);
    EXPECT_THAT(starts, ElementsAre(Vector3(50, 50, 0), Vector3(50, 50, 0)));
    EXPECT_EQ(all, 1);
    EXPECT_EQ(Manager().AliveCount(), 0);
}

TEST_F(RewardFlightsTest, GameStateChangeClearsEveryIconAndNoOldFlightMovesARespawnedOne) {
    const auto items = Spawn(3);
    int landed = 0;
    int all = 0;
    Manager().CompleteItem(items, Vector3(500, 0, 0), {}, [&](FXDroppableItem*) { ++landed; }, [&] { ++all; });
    // All three have started by now, at 0, 0.02 and 0.04 s plus rounding, and none has landed.
    StepSeconds(0.3f);
    container.Bus().Fire(std::make_shared<app::GameStateChangedSignal>());
    // No Step in between: the clearing happens while the signal is being fired.
    EXPECT_EQ(Manager().AliveCount(), 0);
    EXPECT_EQ(Pool().NumActive(), 0);

    // The pool can hand out the same objects again. A flight that survived the clearing would pull
    // them from (7, 7, 0) towards (500, 0, 0) during the next 2 s.
    const auto again = Spawn(3, {7, 7, 0});
    StepSeconds(2.0f);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(all, 0) << "an interrupted routine never ends";
    for (FXDroppableItem* item : again) EXPECT_EQ(item->transform().position(), Vector3(7, 7, 0));

    // These icons were never sent anywhere; ForceComplete takes them back all the same.
    Manager().ForceComplete();
    EXPECT_EQ(Pool().NumActive(), 0);
}

TEST_F(RewardFlightsTest, AListWithIconsNoLongerAliveStillEnds) {
    const auto first = Spawn(2);
    int all = 0;
    Manager().CompleteItem(first, Vector3(10, 0, 0));
    StepSeconds(2.0f);
    const auto second = Spawn(1);
    // Since `second` may reuse an icon from `first`, the list can hold one pointer twice besides
    // one that is idle in the pool. The end must still run, and once.
    std::vector<FXDroppableItem*> mixed = first;
    mixed.push_back(second[0]);
    // The first two were returned (and one may be out again as `second`).
    Manager().CompleteItem(mixed, Vector3(20, 0, 0), {}, {}, [&] { ++all; });
    StepSeconds(2.0f);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(Pool().NumActive(), 0);
}

TEST_F(RewardFlightsTest, IconTextsFollowTheirFormat) {
    struct Case {
        FXDroppableItem::FXDroppableItemCountFormat format;
        float count;
        std::string text;
    };
    // Whole counts print without decimals and fractions keep theirs. 90 seconds split into 1
    // minute and 30 seconds, each through its own key.
    const std::vector<Case> cases = {
        {FXDroppableItem::FXDroppableItemCountFormat::PlusCount, 5, "+5"},
        {FXDroppableItem::FXDroppableItemCountFormat::XCount, 2.5f, "x2.5"},
        {FXDroppableItem::FXDroppableItemCountFormat::Time, 90,
         "ui.common.countdown.minutes:1 ui.common.countdown.seconds:30"},
    };
    for (const Case& c : cases) {
        FXDroppableItem::Settings settings;
        settings.ShowCount = true;
        settings.Count = c.count;
        settings.CountFormat = c.format;
        FXDroppableItem* item = Manager().SpawnItem({}, 1, settings, true)[0];
        EXPECT_EQ(item->CountLabel()->text(), c.text);
        EXPECT_TRUE(item->CountLabel()->gameObject().activeSelf());
        // Returns the icon before the next case, so a reused one must have its text written
        // afresh.
        Manager().ForceComplete();
    }
    // The pool may supply an icon whose label was visible a moment ago, so spawning has to switch
    // the label off and not merely leave it alone.
    FXDroppableItem::Settings hidden;
    FXDroppableItem* item = Manager().SpawnItem({}, 1, hidden, true)[0];
    EXPECT_FALSE(item->CountLabel()->gameObject().activeSelf());
}

}  // namespace
