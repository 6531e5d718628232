// Chest items through frames of the headless host: the spawn pacing and slot
// layout, the landings and the endless wiggle, the amount texts by access
// mode, the count doubling, and Reset mid-spawn.

#include <gtest/gtest.h>

#include "app/access/GameAccessManager.h"
#include "app/async/AsyncManager.h"
#include "core/text/EnumExtensions.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "fx/effects/chestitems/FXChestItem.h"
#include "fx/effects/chestitems/FXChestItemInstaller.h"
#include "fx/effects/chestitems/FXChestItemManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/ProfileSaveManager.h"

#include <string>
#include <vector>

namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using platform::engine::SceneObject;
using platform::engine::Vector3;
using CountType = fx::FXChestItemManager::eChestItemCountType;

// A power of two, so frame times add up without rounding: 32 frames are exactly 0.5 s. The exact
// frame numbers expected below depend on it.
constexpr float kDt = 1.0f / 64.0f;

// "key" or "key[arg]", so the tests read which text and which value.
class KeyLocalization final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        std::string text(key);
        for (const std::string& arg : args) text += "[" + arg + "]";
        return text;
    }
};

class ChestItemsTest : public fx_effects_test::EffectsWorld {
protected:
    ChestItemsTest() {
        // Created before Build, because the callback passed to Build runs at once and binds this
        // component as an instance.
        asyncManager = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        Build({}, [this](platform::di::DiContainer& c) {
            c.Bind<app::AsyncManager>().FromInstance(*asyncManager);
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::GameAccessManager>().AsSingle();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<online::ABTestSettingsChangedSignal>();
            c.DeclareSignal<app::GameAccessTypeChangedSignal>();
            c.Install<fx::FXChestItemInstaller>(platform::engine::Template::Load("fx/FXChestItem"));
        });
        // Build must have run first, since the bus belongs to the container. Other clips are
        // ignored, so awardSounds follows the flying sound alone.
        soundToken = container->Bus().Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& signal) {
            if (signal.AudioClip == fx::AudioUIHandler::EUIAudioClip::ChestAwardFlying) ++awardSounds;
        });
    }
    fx::FXChestItemManager& Chest() { return container->Resolve<fx::FXChestItemManager>(); }
    int ActiveItems() { return container->Resolve<fx::FXChestItem::Pool>().NumActive(); }
    int Frame() const { return frame; }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a callback that runs inside the step reads the number of
            // the frame in progress, starting with 1. A direct call to Step would leave Frame()
            // behind.
            ++frame;
            Step(1, kDt);
        }
    }

    KeyLocalization localization;
    test_support::ProfileSaveManager saves;
    app::AsyncManager* asyncManager = nullptr;
    int awardSounds = 0;
    int frame = 0;
    platform::signals::SubscriptionToken soundToken;
};

// The slots differ only in x, so a wrong slot choice shows up in the position checks.
const std::vector<Vector3> kSlots = {{100, 500, 0}, {300, 500, 0}, {500, 500, 0}};

TEST_F(ChestItemsTest, ThreeRewardsStartHalfASecondApartLandInTheirSlotsAndWiggle) {
    std::vector<std::pair<int, ChestSetItemType>> landed;
    int allDoneAt = -1;
    const std::vector<ChestSetItem> rewards = {
        {ChestSetItemType::Coin, 30, 1}, {ChestSetItemType::Medal, 2, 1}, {ChestSetItemType::AccelerationBooster, 1, 1}};
    // The callbacks record frame numbers instead of flags, so the test can check when things
    // happen as well as whether they do. The 1.5 is the scale the items must have at rest.
    Chest().SpawnItem({300, 100, 0}, rewards, kSlots, [&] { allDoneAt = Frame(); }, 1.5f,
                      [&](const ChestSetItem& item) { landed.emplace_back(Frame(), item.ItemType); });
    // 31 frames are 31/64 = 0.484 s, one frame short of the first start.
    StepFrames(31);
    EXPECT_EQ(ActiveItems(), 0) << "nothing before 0.5 s";
    // Frame 33 is one past the first start, and the second item is not due until frame 65, so
    // exactly one item is out.
    StepFrames(2);
    EXPECT_EQ(ActiveItems(), 1);
    EXPECT_EQ(awardSounds, 1);
    StepFrames(200);

    // Starts at 0.5 s (the routine pass of frame 32, whose tween pass already
    // moves it) and then every 0.5 s and a frame (frames 65, 98); each lands
    // 0.5 s (32 frames) later, counting its first frame.
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_EQ(landed[0], std::make_pair(63, ChestSetItemType::Coin));
    EXPECT_EQ(landed[1], std::make_pair(96, ChestSetItemType::Medal));
    EXPECT_EQ(landed[2], std::make_pair(129, ChestSetItemType::AccelerationBooster));
    // The last item starts at frame 98. Its turn lasts 33 frames, to 131, and the closing 0.5 s
    // adds 32 more: 163. That is 34 frames after the last landing at 129.
    EXPECT_EQ(allDoneAt, 163) << "0.5 s after the last item's turn";
    EXPECT_EQ(awardSounds, 3);

    const std::vector<fx::FXChestItem*> items = Chest().GetCurrentItems();
    ASSERT_EQ(items.size(), 3u);
    bool wiggling = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->transform().position(), kSlots[i]);
        EXPECT_FLOAT_EQ(items[i]->transform().localScale().x, 1.5f);
        EXPECT_EQ(items[i]->Item(), rewards[i]);
    }
    // A wiggling item can be at zero angle in a given frame, so one sample would prove nothing.
    // The loop polls for up to 40 frames (0.625 s) and stops at the first item found turned.
    for (int f = 0; f < 40 && !wiggling; ++f) {
        StepFrames(1);
        for (fx::FXChestItem* item : items) wiggling |= item->transform().localEulerAngles().z != 0.0f;
    }
    EXPECT_TRUE(wiggling) << "the landed items keep wiggling";
}

// Both rows run on one fixture, so the Reset at the end of a row must empty the manager and the
// pool before the next row counts its items.
TEST_F(ChestItemsTest, OneRewardTakesTheMiddleSlotAndTwoTakeTheOuterOnes) {
    const struct {
        std::vector<ChestSetItem> rewards;
        std::vector<Vector3> expected;
    } rows[] = {
        {{{ChestSetItemType::Coin, 10, 1}}, {kSlots[1]}},
        {{{ChestSetItemType::Coin, 10, 1}, {ChestSetItemType::Medal, 1, 1}}, {kSlots[0], kSlots[2]}},
    };
    for (const auto& row : rows) {
        bool done = false;
        Chest().SpawnItem({0, 0, 0}, row.rewards, kSlots, [&] { done = true; });
        // 200 frames are ample: at the pacing of the first test, two rewards are done at frame
        // 130.
        StepFrames(200);
        ASSERT_TRUE(done);
        const std::vector<fx::FXChestItem*> items = Chest().GetCurrentItems();
        ASSERT_EQ(items.size(), row.expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->transform().position(), row.expected[i]);
        Chest().Reset();
        EXPECT_EQ(ActiveItems(), 0);
    }
}

TEST_F(ChestItemsTest, AmountsAreWrittenByKindAndAccessModeAndTheIconIsAsked) {
    // The entry needs the "name:" prefix because RecordingIcons compares it with the whole request
    // string it records, not with the bare icon name.
    icons.missing = {"name:" + std::string(core::EnumExtensions::GetChestItemIconName(ChestSetItemType::Medal))};
    // The counts of the infinite kinds are minutes: 90 gives 90 / 60 = 1.5 hours and 120 gives 2,
    // while 30 stays in minutes. Infinite life becomes a plain "+90" under Lifes access, but the
    // infinite worker booster keeps its time text there. For LifeRestore the mode changes the
    // count type and not the text.
    const struct {
        ChestSetItem item;
        bool lifes;
        CountType type;
        std::string text;
    } rows[] = {
        // First, on a fresh pool: its picture is not delivered, the template's stays.
        {{ChestSetItemType::Medal, 3, 1}, false, CountType::Normal, "+3"},
        {{ChestSetItemType::LifeInfinity, 90, 1}, false, CountType::InfinityEnergy, "ui.chest.hour[1.5]"},
        {{ChestSetItemType::LifeInfinity, 90, 1}, true, CountType::Normal, "+90"},
        {{ChestSetItemType::AccelerationBoosterInfinity, 30, 1}, false, CountType::InfinityEnergy, "ui.chest.min[30]"},
        {{ChestSetItemType::SuperWorkerBoosterInfinity, 120, 1}, true, CountType::InfinityEnergy, "ui.chest.hour[2]"},
        {{ChestSetItemType::LifeIncreaseMax, 1, 1}, false, CountType::MaxEnergy, "ui.chest.increaseenergyitem"},
        {{ChestSetItemType::LifeRestore, 2, 1}, false, CountType::Energy, "+2"},
        {{ChestSetItemType::LifeRestore, 2, 1}, true, CountType::Normal, "+2"},
    };
    auto& access = container->Resolve<app::GameAccessManager>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The mode carries over from the previous row, so it is switched only when it differs from
        // the one this row needs; an unconditional call would flip a mode that is already right.
        if ((access.GetCurrentGameAccess() == app::EGameAccessType::Lifes) != row.lifes) access.ChangeGameAccess();
        Chest().SpawnItem({0, 0, 0}, {row.item}, kSlots);
        // The item starts at frame 32 and would land at 63, so at frame 40 it is still flying. Its
        // text, type and icon must therefore be set by the spawn and not by the landing.
        StepFrames(40);
        const std::vector<fx::FXChestItem*> items = Chest().GetCurrentItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->CountType(), row.type);
        EXPECT_EQ(items[0]->GetCountText()->text(), row.text);
        const std::string icon(core::EnumExtensions::GetChestItemIconName(row.item.ItemType));
        EXPECT_EQ(icons.asked.back(), "name:" + icon);
        // A picture the locator does not deliver leaves the image as it was.
        EXPECT_EQ(items[0]->GetImage()->sprite(), row.item.ItemType == ChestSetItemType::Medal ? "white" : "name:" + icon);
        Chest().Reset();
    }
}

TEST_F(ChestItemsTest, DoublingCountsTheAmountUpButAMedalStays) {
    Chest().SpawnItem({0, 0, 0}, {{ChestSetItemType::Coin, 25, 1}, {ChestSetItemType::Medal, 4, 1}}, kSlots);
    // The second item lands at frame 96, so by 120 both are at rest.
    StepFrames(120);
    const std::vector<fx::FXChestItem*> items = Chest().GetCurrentItems();
    ASSERT_EQ(items.size(), 2u);
    platform::routines::RoutineHandle coins = platform::routines::StartRoutine(*runner, items[0]->AnimateDoubleCount(0.5f));
    platform::routines::RoutineHandle medal = platform::routines::StartRoutine(*runner, items[1]->AnimateDoubleCount(0.5f));
    // No frame has been stepped since the start, so the medal's routine must end within
    // StartRoutine itself, without waiting even once.
    EXPECT_FALSE(platform::routines::IsRunning(medal));
    // 16 frames are 0.25 s, half of the count-up, so the coin amount must lie strictly between 25
    // and 50. The item's own Count is read here, which shows that the data changes along with the
    // text.
    StepFrames(16);
    EXPECT_TRUE(platform::routines::IsRunning(coins));
    const int midway = items[0]->Item().Count;
    EXPECT_GT(midway, 25);
    EXPECT_LT(midway, 50);
    // 36 frames in all, four more than the 0.5 s the count-up takes.
    StepFrames(20);
    EXPECT_FALSE(platform::routines::IsRunning(coins));
    EXPECT_EQ(items[0]->GetCountText()->text(), "+50");
    EXPECT_EQ(items[1]->GetCountText()->text(), "+4");
}

TEST_F(ChestItemsTest, ResetMidSpawnStopsTheRoutineReturnsTheItemsAndSparesOtherTweens) {
    auto& other = SceneObject::Create("Other");
    // This tween needs 128 frames, so it is still under way when Reset is called at frame 50. It
    // reaches 100 only if Reset leaves tweens of foreign objects alone.
    platform::tween::DOMoveX(other.transform(), 100.0f, 2.0f);
    bool done = false;
    int landings = 0;
    Chest().SpawnItem({0, 0, 0},
                      {{ChestSetItemType::Coin, 1, 1}, {ChestSetItemType::Coin, 2, 1}, {ChestSetItemType::Coin, 3, 1}},
                      kSlots, [&] { done = true; }, 1.0f, [&](const ChestSetItem&) { ++landings; });
    // Frame 50 lies between the first start at 32 and the first landing at 63, and before the
    // second start at 65.
    StepFrames(50);  // the first item is in flight
    ASSERT_EQ(ActiveItems(), 1);
    Chest().Reset();
    EXPECT_EQ(ActiveItems(), 0);
    EXPECT_TRUE(Chest().GetCurrentItems().empty());
    // Runs far past frame 163, where an undisturbed spawn of three would have finished, so a
    // surviving routine or flight would show up in the checks below.
    StepFrames(200);
    EXPECT_FALSE(done);
    EXPECT_EQ(landings, 0) << "a returned item reports no landing";
    EXPECT_EQ(ActiveItems(), 0) << "no later item spawned";
    EXPECT_EQ(awardSounds, 1);
    EXPECT_FLOAT_EQ(other.transform().position().x, 100.0f) << "the other tween ran to its end";

    // The pool's items come back clean for the next chest.
    Chest().SpawnItem({0, 0, 0}, {{ChestSetItemType::Coin, 9, 1}}, kSlots, [&] { done = true; });
    // A single reward starts at frame 32 and is done at 32 + 33 + 32 = 97, so 100 frames just
    // suffice. The done flag can be reused because the cancelled spawn never set it.
    StepFrames(100);
    EXPECT_TRUE(done);
    ASSERT_EQ(Chest().GetCurrentItems().size(), 1u);
    EXPECT_EQ(Chest().GetCurrentItems()[0]->transform().position(), kSlots[1]);
}

// With three rewards and two slots, the third item has no slot of its own: it shares the last one
// with the second instead of reading past the list. Both callbacks are left out here, so a spawn
// must also run without them.
TEST_F(ChestItemsTest, ASlotListTooShortSendsTheRestToItsLastSlot) {
    Chest().SpawnItem({0, 0, 0}, {{ChestSetItemType::Coin, 1, 1}, {ChestSetItemType::Coin, 2, 1}, {ChestSetItemType::Coin, 3, 1}},
                      {kSlots[0], kSlots[1]});
    StepFrames(200);
    const std::vector<fx::FXChestItem*> items = Chest().GetCurrentItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->transform().position(), kSlots[0]);
    EXPECT_EQ(items[1]->transform().position(), kSlots[1]);
    EXPECT_EQ(items[2]->transform().position(), kSlots[1]);
}

}  // namespace
