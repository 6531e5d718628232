// The resources chest window from its shipped template in a level scene,
// installed by its installer, over the chests' stand-in, the chest items and
// fakes of the wallet and the lives: filling and closing below the
// threshold (count saved, fraction dropped), the threshold reached exactly
// and with a surplus, the jump every 5 s, opening and granting, the second
// continue fading out and closing, the empty chest, and the life packs.

#include <gtest/gtest.h>

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/chestitems/FXChestItem.h"
#include "fx/effects/chestitems/FXChestItemInstaller.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "tests/support/FakeChestManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/ResourcesChestWindow.h"
#include "ui/windows/level/ResourcesChestWindowInstaller.h"
#include "ui/windows/level/ResourcesChestWindowShownSignal.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using UIClip = fx::AudioUIHandler::EUIAudioClip;

// Runs the chest window in a level scene over a project that holds the wallet, the lives, the
// saves and the chest items. A test first sets the tables and the lives, then calls Build, then
// shows the window. Signals are collected in lists, which the tests compare with what the fakes
// were granted.
class ResourcesChestWindowTest : public WindowFixture {
protected:
    ResourcesChestWindowTest() {
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
        // The runner for timed work lives on an object of its own that is kept across scene loads,
        // so it outlasts the window that starts work on it.
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        // Acceleration is the one booster in stock, so it is the one whose count a booster reward
        // can be checked on.
        meta::BoosterSettings acceleration;
        acceleration.PlayerSettings.Type = core::BoosterType::Acceleration;
        stock.boosters.emplace_back(acceleration);
        // The threshold goes by the number of chests already opened: with none opened the window
        // asks for 10.
        chests.ResourcesChestThresholds = {10, 20};
        gameState.state = save::GameState::Gameplay;
    }

    // Kept out of the constructor so that a test can fill the tables first. They are copied into
    // the manager here, so a change to chests after this call has no effect.
    void Build() {
        chestManager.emplace(&stock, nullptr);
        chestManager->ResourcesChestThresholds = chests.ResourcesChestThresholds;
        chestManager->ResourcesChestSets = chests.ResourcesChestSets;
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<meta::ChestGetSignal>();
            c.DeclareSignal<meta::PushEnergyToStorageSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<meta::IChestManager>().FromInstance(*chestManager);
            c.Bind<meta::ICoinManager>().FromInstance(coins);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            c.Install<fx::FXChestItemInstaller>(platform::engine::Template::Load("fx/FXChestItem"));
        });
        // The listeners are added before the scene is built, so signals sent while the window is
        // being made would be noted too.
        auto& bus = project->Bus();
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>(
            [this](const fx::UIAudioPlaySignal& s) { sounds.push_back(s.AudioClip); }));
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>([this](const meta::AchievementEventSignal& s) {
            achievements.emplace_back(s.EventType, s.Count);
        }));
        tokens.push_back(bus.Subscribe<meta::ChestGetSignal>(
            [this](const meta::ChestGetSignal& s) { chestsGot.push_back(s.ChestType); }));
        // The expectations inside the handler run for each stored pack, so a wrong source fails
        // the test even where the counts agree.
        tokens.push_back(bus.Subscribe<meta::PushEnergyToStorageSignal>([this](const meta::PushEnergyToStorageSignal& s) {
            EXPECT_EQ(s.SourceType, meta::EnergyStorage::ESourceType::ResourcesChest);
            EXPECT_TRUE(s.SourceName.empty());
            storedPacks.push_back(s.Count);
            storedIds.push_back(s.Guid);
        }));
        BuildScene([](DiContainer& c) {
            // The canvas holds nothing but a ResourcesChest child, and both exist before the
            // window's installer runs.
            auto& canvasObject = SceneObject::Create("GameCanvas");
            SceneObject::Create("ResourcesChest").SetParent(&canvasObject, false);
            c.Bind<ui::UIGameCanvas>().FromInstance(canvasObject.AddComponent<ui::UIGameCanvas>());
            c.Install<ui::ResourcesChestWindowInstaller>(
                platform::engine::Template::Load("ui/windows/ResourcesChestWindow"));
        });
        // Heard on the scene's bus, while the signals above go through the project's.
        shownToken = scene->Bus().Subscribe<ui::ResourcesChestWindowShownSignal>(
            [this](const ui::ResourcesChestWindowShownSignal&) { ++shown; });
    }

    ui::ResourcesChestWindow& Chest() { return scene->Resolve<ui::ResourcesChestWindow>(); }
    // The path has to exist in the template, since the result of Find is dereferenced unchecked.
    SceneObject& Part(const char* path) { return *Chest().gameObject().Find(path); }
    std::string CountText() { return Part("ProgressBar/Count").GetComponent<platform::ui::Text>()->text(); }
    float Fill() { return Part("ProgressBar/Fill").GetComponent<platform::ui::Image>()->fillAmount(); }
    // The name of the animation on track 0, or an empty string when the track is free.
    std::string ChestTrack() {
        auto* chest = Part("Chest").GetComponent<platform::anim::SkeletonGraphic>();
        auto* entry = chest->animationState()->GetCurrent(0);
        return entry != nullptr ? entry->animationName() : "";
    }
    int ActiveItems() { return project->Resolve<fx::FXChestItem::Pool>().NumActive(); }
    int Count(UIClip clip) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }
    void Press(const char* path) { Part(path).GetComponent<platform::ui::Button>()->Press(); }
    // Steps until `done` holds; fails after `seconds`.
    void StepUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        // Tests the condition before the first step, so one that already holds costs no frame. At
        // 60 frames a second the default limit is 600 frames. The assertion leaves only this
        // helper on a timeout; the calling test goes on with its next line.
        for (int frames = 0; !done(); ++frames) {
            ASSERT_LT(frames, static_cast<int>(seconds * 60.0f)) << "timed out";
            Step(1);
        }
    }
    save::ISaveStorage& Profile() { return *saves.GetActiveStorage(); }

    // Shows the chest with `saved` in it and waits until it is ready.
    void ShowWith(int saved) {
        // The window takes its starting count from the profile when it is shown, so the count is
        // written first.
        Profile().SetResourceChestItemsCount(saved);
        Level().Show<ui::ResourcesChestWindow>();
        StepUntil([this] { return Chest().Ready(); });
    }
    // A full chest opened and rewarded: the continue button is back.
    void OpenFullChest() {
        // Starting exactly at the threshold makes the chest full without adding anything;
        // OnFxComplete then ends the filling.
        ShowWith(chests.ResourcesChestThresholds.front());
        Chest().OnFxComplete();
        StepUntil([this] { return Chest().IsContinueButtonAviable(); });
        Press("ContinueButton");
        // The press takes the continue button away, and this second wait ends when it returns
        // after the awards. Were it still available right after the press, the wait would end at
        // once and the rewards would not be there yet.
        StepUntil([this] { return Chest().IsContinueButtonAviable(); });
    }

    KeyLocalization localization;
    test_support::ProfileSaveManager saves;
    test_support::FakeBoosterManager stock;
    test_support::FakeChestManager chests;  // the tables the test sets
    // Empty until Build, because it is made from the tables the test has set by then.
    std::optional<test_support::FakeChestManager> chestManager;
    FakeCoins coins;
    FakeLives lives;
    test_support::AnalyticsWire analyticsGroup;
    app::AsyncManager* async = nullptr;
    std::vector<UIClip> sounds;
    std::vector<std::pair<meta::EAchievementEventType, int>> achievements;
    std::vector<core::EChestType> chestsGot;
    // Filled together with storedIds, one entry in each for a stored pack, so equal positions
    // belong to the same pack.
    std::vector<int> storedPacks;
    std::vector<std::string> storedIds;
    int shown = 0;
    std::vector<platform::signals::SubscriptionToken> tokens;
    platform::signals::SubscriptionToken shownToken;
};

TEST_F(ResourcesChestWindowTest, BelowTheThresholdItFillsThenClosesAndSavesTheWholeCount) {
    Build();
    EXPECT_FALSE(Chest().IsShowing()) << "made hidden";
    EXPECT_EQ(Chest().ResourcesThreshold(), 10);
    Profile().SetResourceChestItemsCount(3);
    Level().Show<ui::ResourcesChestWindow>();
    EXPECT_TRUE(Chest().IsShowing());
    EXPECT_EQ(shown, 1);
    // Checked without a frame passing: the saved 3 of 10 is on the bar as soon as the window is
    // shown, while the skip button waits until the window is ready.
    EXPECT_EQ(CountText(), "3/10");
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_FALSE(Part("SkipButton").activeSelf());
    EXPECT_EQ(Part("Header").GetComponent<platform::ui::Text>()->text(), "ui.window.resources_chest.header");
    StepUntil([this] { return Chest().Ready(); });
    EXPECT_TRUE(Part("SkipButton").activeSelf());
    EXPECT_TRUE(Part("ProgressBar").activeSelf());
    EXPECT_EQ(ChestTrack(), "box-idle");

    EXPECT_FALSE(Level().OnBackButton(Chest())) << "the back key never closes it";
    EXPECT_TRUE(Chest().IsShowing());

    // The fractions add up inside: 3 + 2.5 + 1.25 = 6.75. The bar shows 0.675, while the text, the
    // count returned and the count saved all drop to 6.
    Chest().AddResource(2.5f);
    Chest().AddResource(1.25f);
    EXPECT_EQ(CountText(), "6/10") << "the shown count drops the fraction";
    EXPECT_FLOAT_EQ(Fill(), 0.675f);
    EXPECT_EQ(Chest().GetResourcesCount(), 6);
    // Tells the window that no more resources are on their way. Below the threshold there is
    // nothing to open, so it closes by itself.
    Chest().OnFxComplete();
    StepUntil([this] { return !Chest().IsShowing(); });
    EXPECT_EQ(Profile().GetResourceChestItemsCount(), 6);
    // Still 0, as no chest was opened; the next chest keeps the same threshold.
    EXPECT_EQ(Profile().GetResourceChestSerialNumber(), 0);
    EXPECT_FALSE(Pause().IsPaused()) << "closed through its manager";
    EXPECT_TRUE(chestsGot.empty());
}

// One way to reach the threshold of 10: the count saved, the amount added to it, and the whole
// number left over once the threshold is taken off.
struct ThresholdRow {
    const char* name;
    int saved;
    float added;
    int left;
};

class ResourcesChestThresholdTest : public ResourcesChestWindowTest,
                                    public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(ResourcesChestThresholdTest, ReachingTheThresholdOffersTheChestAndKeepsTheSurplus) {
    const ThresholdRow& row = GetParam();
    Build();
    ShowWith(row.saved);
    Chest().AddResource(row.added);
    Chest().OnFxComplete();
    // The threshold is taken off as soon as the filling ends, before the player opens the chest.
    EXPECT_EQ(Chest().GetResourcesCount(), row.left);
    EXPECT_FALSE(Part("ProgressBar").activeSelf());
    EXPECT_EQ(ChestTrack(), "box-jump");
    // Once it is back to idle the chest jumps every 5 s while it waits.
    StepUntil([this] { return Chest().IsOnTimer(); });
    EXPECT_EQ(ChestTrack(), "box-idle");
    StepUntil([this] { return Chest().IsContinueButtonAviable(); });
    EXPECT_FALSE(Part("SkipButton").activeSelf());
    EXPECT_TRUE(Chest().IsShowing()) << "waits for the player";
    // Waits for a jump that the timer started, so the count begins at the start of a jump and runs
    // through the idle to the start of the next.
    StepUntil([this] { return ChestTrack() == "box-jump"; });
    int frames = 0;
    StepUntil([&] { return ++frames, ChestTrack() == "box-idle"; });
    StepUntil([&] { return ++frames, ChestTrack() == "box-jump"; });
    // 5 s at 60 frames a second is 300. Each of the two waits runs its condition once before its
    // first step, so the counter ends two ahead of the frames stepped, which the tolerance of 2
    // leaves room for.
    EXPECT_NEAR(frames, 300, 2) << "a jump every 5 s";
}

// Exactly: 7 + 3 = 10 leaves 0. Surplus: 8 + 4.5 = 12.5 leaves 2.5, counted as 2.
INSTANTIATE_TEST_SUITE_P(Table, ResourcesChestThresholdTest,
                         ::testing::Values(ThresholdRow{"Exactly", 7, 3.0f, 0}, ThresholdRow{"Surplus", 8, 4.5f, 2}),
                         [](const ::testing::TestParamInfo<ThresholdRow>& info) { return std::string(info.param.name); });

TEST_F(ResourcesChestWindowTest, TheFirstContinueOpensAndGrantsTheSecondFadesOutAndCloses) {
    chests.ResourcesChestSets = {{{ChestSetItemType::Coin, 30, 1},
                                  {ChestSetItemType::Medal, 1, 1},
                                  {ChestSetItemType::AccelerationBooster, 2, 1}}};
    Build();
    ShowWith(10);
    Chest().OnFxComplete();
    StepUntil([this] { return Chest().IsContinueButtonAviable(); });
    // Drops the sounds of the filling, so the counts below start with the press.
    sounds.clear();
    Press("ContinueButton");
    EXPECT_EQ(Count(UIClip::ButtonClick), 1);
    // Everything up to the analytics line is checked with no frame stepped: the press itself
    // raises the serial number, reports the achievement and settles the items and their slots. The
    // rewards are looked at after the wait.
    EXPECT_TRUE(Chest().IsOpened());
    EXPECT_FALSE(Chest().IsOnTimer());
    EXPECT_EQ(Profile().GetResourceChestSerialNumber(), 1);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0], std::make_pair(meta::EAchievementEventType::ResourceChestReceived, 1));
    EXPECT_EQ(Chest().ChestItems().size(), 3u);
    EXPECT_EQ(Chest().SlotsPositions().size(), 3u);
    // The chest's items in their order, by analytics kind.
    EXPECT_EQ(analyticsGroup.Lines(), std::vector<std::string>{"resource_chest_reward_received currency_added=30 "
                                                               "ChallengeMedal_added=1 Accelerator_added=2"});

    StepUntil([this] { return Chest().IsContinueButtonAviable(); });
    EXPECT_FALSE(Part("Chest").activeSelf()) << "gone in its explosion";
    EXPECT_TRUE(Part("Header").activeSelf());
    // One sound and one flying item for each of the three rewards; the items stay active until the
    // second continue has finished.
    EXPECT_EQ(Count(UIClip::ChestAwardFlying), 3);
    EXPECT_EQ(ActiveItems(), 3);
    EXPECT_EQ(coins.coins, 30);
    EXPECT_EQ(stock.GetBoosterCount(core::BoosterType::Acceleration), 2);
    // The coins are reported with their amount, after the achievement for the chest itself.
    EXPECT_EQ(achievements.back(), std::make_pair(meta::EAchievementEventType::CoinRewardReceived, 30));
    // The slots' colour is read from the skeleton, and full alpha is the sign that the award has
    // landed.
    for (const char* slot : {"Slots/Slot0", "Slots/Slot1", "Slots/Slot2"}) {
        EXPECT_FLOAT_EQ(Part(slot).GetComponent<platform::anim::SkeletonGraphic>()->skeleton()->color().a, 1.0f)
            << slot << " lit by its landing";
    }

    Press("ContinueButton");
    EXPECT_TRUE(chestsGot.empty()) << "the awards fade first";
    StepUntil([this] { return !Chest().IsShowing(); });
    EXPECT_EQ(chestsGot, std::vector<core::EChestType>{core::EChestType::ResourcesChest});
    // The items come from a pool owned by the project, so they have to be handed back when the
    // window closes or they would stay active after it.
    EXPECT_EQ(ActiveItems(), 0) << "the chest items are reset";
    EXPECT_EQ(Count(UIClip::MenuGemFlying), 1);
    EXPECT_EQ(coins.coins, 30) << "granted once";
    EXPECT_FALSE(Pause().IsPaused());
    // The 10 that were saved went into the chest, so nothing is carried to the next one.
    EXPECT_EQ(Profile().GetResourceChestItemsCount(), 0);
}

TEST_F(ResourcesChestWindowTest, AWindowGoneWhileTheAwardsFadeEndsTheFadeOnTheSharedRunner) {
    chests.ResourcesChestSets = {{{ChestSetItemType::Coin, 5, 1}}};
    Build();
    OpenFullChest();
    Press("ContinueButton");
    // Far enough for the fade to be running, and short of its end, where the chest signal would be
    // sent.
    Step(5);
    // The window goes but the runner stays, so the fade would still be stepped there unless it
    // notices that its window is gone.
    platform::engine::Object::Destroy(&Chest().gameObject());
    // Long enough for a fade that wrongly went on to send its signal and play its sound.
    StepSeconds(3.0f);
    EXPECT_TRUE(chestsGot.empty()) << "nothing ran on the destroyed window";
    EXPECT_EQ(Count(UIClip::MenuGemFlying), 0);
}

TEST_F(ResourcesChestWindowTest, AnEmptyChestFliesNothingAndStillCloses) {
    Build();  // no reward sets
    // With no reward there is no landing to wait for, so the continue button has to come back on
    // its own; the helper would time out otherwise.
    OpenFullChest();
    EXPECT_TRUE(Chest().ChestItems().empty());
    EXPECT_EQ(ActiveItems(), 0);
    for (const char* slot : {"Slots/Slot0", "Slots/Slot1", "Slots/Slot2"}) EXPECT_FALSE(Part(slot).activeSelf());
    Press("ContinueButton");
    StepUntil([this] { return !Chest().IsShowing(); });
    EXPECT_EQ(chestsGot.size(), 1u);
}

TEST_F(ResourcesChestWindowTest, OneRewardLightsTheOnlyActiveSlot) {
    chests.ResourcesChestSets = {{{ChestSetItemType::Coin, 0, 1}}};  // no valid item: 30 coins
    Build();
    OpenFullChest();
    ASSERT_EQ(Chest().ChestItems().size(), 1u);
    // A set whose items are all invalid, here a coin count of 0, falls back to 30 coins. That
    // differs from having no sets at all, which gives an empty chest.
    EXPECT_EQ(Chest().ChestItems()[0], (ChestSetItem{ChestSetItemType::Coin, 30, 0}));
    EXPECT_TRUE(Part("Slots/Slot0").activeSelf());
    EXPECT_FALSE(Part("Slots/Slot1").activeSelf());
    EXPECT_EQ(coins.coins, 30);
}

// The lives before the chest, the number of packs in it, and the outcome: restored is the total of
// lives given at once, stored the size of each pack put in the storage, in order.
struct LivesRow {
    const char* name;
    int current;
    int maximum;
    int perGame;
    bool infinite;
    int packs;
    int restored;
    std::vector<int> stored;
};

class ResourcesChestLivesTest : public ResourcesChestWindowTest, public ::testing::WithParamInterface<LivesRow> {};

TEST_P(ResourcesChestLivesTest, LifePacksFillTheGapAndTheRestGoToTheStorage) {
    const LivesRow& row = GetParam();
    // The lives are set before the chest is opened, because the split depends on the gap at the
    // time of the grant.
    lives.current = row.current;
    lives.maximum = row.maximum;
    lives.perGame = row.perGame;
    lives.infinite = row.infinite;
    chests.ResourcesChestSets = {{{ChestSetItemType::LifeRestore, row.packs, 1}}};
    Build();
    OpenFullChest();
    EXPECT_EQ(lives.restored, row.restored);
    EXPECT_EQ(storedPacks, row.stored);
    // Each pack carries a new id of its own in the 36-character form.
    for (const std::string& id : storedIds) EXPECT_EQ(id.size(), 36u) << id;
    // A set drops duplicates, so equal sizes mean that no id was used twice. With nothing stored
    // both are 0.
    EXPECT_EQ(std::set<std::string>(storedIds.begin(), storedIds.end()).size(), storedIds.size());
}

// A pack is worth the lives one game costs. MoreThanTheGap: 3 of 5 leaves a gap of 2, so two of
// the four packs of 1 are restored and two stored. Full and Infinite restore nothing and store all
// their packs. With games costing no lives the packs are stored with a size of 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourcesChestLivesTest,
    ::testing::Values(LivesRow{"OneShortPerGameTwo", 4, 5, 2, false, 1, 2, {2}},
                      LivesRow{"EmptyThreePacks", 0, 5, 1, false, 3, 3, {}},
                      LivesRow{"MoreThanTheGap", 3, 5, 1, false, 4, 2, {1, 1}},
                      LivesRow{"Full", 5, 5, 1, false, 2, 0, {1, 1}},
                      LivesRow{"Infinite", 2, 5, 1, true, 1, 0, {1}},
                      LivesRow{"GamesCostNoLives", 2, 5, 0, false, 2, 0, {0, 0}}),
    [](const ::testing::TestParamInfo<LivesRow>& info) { return std::string(info.param.name); });

TEST_F(ResourcesChestWindowTest, InfiniteLivesAndAHigherMaximumAreGrantedOnce) {
    // The infinity item counts minutes and the lives manager takes hours: 90 / 60 = 1.5.
    chests.ResourcesChestSets = {{{ChestSetItemType::LifeInfinity, 90, 1}, {ChestSetItemType::LifeIncreaseMax, 1, 1}}};
    Build();
    OpenFullChest();
    EXPECT_FLOAT_EQ(lives.infinityHours, 1.5f);
    EXPECT_EQ(lives.maximumIncreases, 1);
}

}  // namespace
}  // namespace ui_test
