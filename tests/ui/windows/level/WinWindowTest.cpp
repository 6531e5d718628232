// The win window from its shipped template in a level scene, through frames
// of the headless host: the star split, the steps from the reward to the
// close, the skip, the chest claim, double coins, and what its clean-up
// stops.

#include "tests/support/AnalyticsWire.h"
#include "tests/ui/windows/level/LevelWindowFixture.h"

#include "fx/audio/IAudioLoader.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/win/FXWin.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/wallet/CoinManager.h"
#include "online/backend/INetworkManager.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/random/Random.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/support/FakeAudioLoader.h"
#include "tests/support/WalletInstall.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "tests/support/FakeChestManager.h"
#include "tests/support/FakeEventManager.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "ui/menu/events/EventWheel.h"
#include "level/tasks/goals/GoalManager.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/HudComponents.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "ui/windows/level/AdFailure.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/lives/EnergyManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/IWinStarChest.h"
#include "ui/windows/level/WinWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

using level::EResourceType;
using level::ResourceStack;
using save::GameState;
using WinStep = ui::WinWindow::WindowAnimationStep;
using platform::di::DiContainer;

// Plays the chest rules with plain public fields, which a test changes before it builds the scene.
// The level argument is ignored, so the same star sizes hold at whatever level is shown.
class FakeChest final : public ui::IWinStarChest {
public:
    int GetWinStarChestStarCapacity(int, int starIndex) const override {
        // An index past the list gives capacity 0 instead of reading out of bounds. A negative
        // index isn't guarded against.
        return starIndex < static_cast<int>(stars.size()) ? stars[starIndex] : 0;
    }
    int GetWinStarChestCapacity() const override { return capacity; }
    std::vector<ui::ChestSetItem> GetStarChest(int) const override { return content; }

    // With these defaults 30 points fill exactly two stars (10 + 20), and the third needs 30 more.
    std::vector<int> stars{10, 20, 30};
    // Ten items fill the chest, so one win with at most three stars leaves it short. Tests of the
    // claim lower this to 2.
    int capacity = 10;
    std::vector<ui::ChestSetItem> content{{core::ChestSetItemType::Coin, 50}};
};

// A five-streak event whose position is fixed by the test. LevelDone only counts its calls and
// does not move the level, so a wheel that advances does so by the window's own doing, not because
// this index changed.
class StreakEvent final : public test_support::StubEvent, public test_support::StubStrikeFive {
public:
    explicit StreakEvent(int level, meta::EEventState state = meta::EEventState::Active)
        : StubEvent(meta::EEventType::StrikeFive, state), level(level) {
        id = "streak";
        attempt = 0;
    }
    int GetCurrentLevelIndex() const override { return level; }
    void LevelDone() override { ++levelsDone; }
    int level;
    int levelsDone = 0;
};

// A running collect-item event with nothing of its own to say: the item type and the count come
// from FakeEventLevelHandler.
class KeysEvent final : public test_support::StubEvent, public test_support::StubCollectItem {
public:
    KeysEvent() : StubEvent(meta::EEventType::CollectItemOnLevel, meta::EEventState::Active) {
        id = "keys";
        attempt = 0;
    }
};

// The level's side of a collect event. It starts uninitialised with a count of 0, and a test flips
// the fields while the scene lives, since the container holds this very instance.
class FakeEventLevelHandler final : public meta::IEventLevelHandler {
public:
    bool isInitialized() const override { return initialized; }
    int collectCount() const override { return count; }
    meta::EItemType GetItemType() const override { return meta::EItemType::Key; }
    bool initialized = false;
    int count = 0;
};

// Lives always full: every life reward goes to the storage.
class FullLives final : public meta::IEnergyManager {
public:
    // Full but not infinite: this pair of answers is what sends a restored life to the storage in
    // the life pack test.
    bool IsFull() const override { return true; }
    bool IsInfinity() const override { return false; }
    std::int32_t GetCurrentEnergy() const override { return 5; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float) override {}
    std::int32_t NotEnoughEnergy() const override { return 0; }
    const std::string& EnergyIcon() const override { return icon; }
    std::string icon;
};

class OnlineNetwork final : public online::INetworkManager {
public:
    bool IsNetworkAviability() const override { return true; }
};

// The star records alone, for the rule that shares the points out.
std::vector<ui::WinWindow::StarDescription> Stars(std::vector<int> capacities) {
    // Each record begins at volume 0 with the given capacity, and its shares are left at their
    // defaults for FillStars to set.
    std::vector<ui::WinWindow::StarDescription> stars(capacities.size());
    for (std::size_t i = 0; i < capacities.size(); ++i) stars[i].SetVolume(0, capacities[i]);
    return stars;
}

// Checks FillStars without a window or scene. Volumes come from the sum of resources and time,
// while the two shares say which part of the collection each star plays. Within a case each row of
// shares adds up to the input it came from.
TEST(WinWindowStarRule, PointsFillTheStarsInOrderAndTheCollectionGoesToTheStarsThatFill) {
    struct Case {
        std::vector<int> capacities;
        int resources;
        int time;
        std::vector<int> volumes;
        std::vector<int> resourceShares;
        std::vector<int> timeShares;
    };
    // In the first case 5 resources are not above half of the first star's 10, so they stay whole
    // in star 0, while 30 seconds split as 10 each. In the second, 20 / 3 gives 6 with 2 left,
    // hence 6, 6, 8, and 11 / 3 gives 3 with 2 left, hence 3, 3, 5. The split goes by the number
    // of stars that got points, not by their size.
    const Case cases[] = {
        // P = 35: two full stars, the third holds 5.
        {{10, 20, 30}, 5, 30, {10, 20, 5}, {5, 0, 0}, {10, 10, 10}},
        // R above half the first star's volume: even split, the last filled star takes both remainders.
        {{10, 20, 30}, 20, 11, {10, 20, 1}, {6, 6, 8}, {3, 3, 5}},
        // A star of capacity 0 before the last takes no share.
        {{10, 0, 30}, 20, 5, {10, 0, 15}, {10, 0, 10}, {2, 0, 3}},
        // Nothing left: no star is filled and nothing is shared.
        {{10, 20, 30}, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto stars = Stars(c.capacities);
        ui::WinWindow::FillStars(stars, c.resources + c.time, c.resources, c.time);
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // The trace carries the inputs and the star index, because the three checks below look
            // alike for each star and case.
            SCOPED_TRACE(testing::Message() << "R " << c.resources << " T " << c.time << " star " << i);
            EXPECT_EQ(stars[i].Volume(), c.volumes[i]);
            EXPECT_EQ(stars[i].Resources, c.resourceShares[i]);
            EXPECT_EQ(stars[i].Times, c.timeShares[i]);
        }
    }
}

// Progress is volume over capacity, and 0 / 0 in floating point is not a number; a bar fed with
// that could show anything. The rule is that an empty capacity counts as full.
TEST(WinWindowStarRule, AStarWithoutCapacityShowsAFullBarNotANumberThatIsNone) {
    ui::WinWindow::StarDescription star;
    star.SetVolume(0, 0);
    EXPECT_FALSE(std::isnan(star.VolumeProgress()));
    EXPECT_EQ(star.VolumeProgress(), 1.0f);
    EXPECT_TRUE(star.IsFull());
    // The form with one argument keeps the capacity of 0, so the 5 is cut down to 0.
    star.SetVolume(5);
    EXPECT_EQ(star.Volume(), 0) << "clamped to the capacity";
}

class WinWindowTest : public ui_test::LevelWindowFixture {
protected:
    WinWindowTest() {
        // Component types have to be known to the host before a template that names them is turned
        // into objects, so this happens in the constructor, ahead of BuildWin.
        fx::RegisterEffectComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
    }

    // withHud: a least level canvas whose game-play panel holds the time panel.
    void BuildWin(int restTime, std::vector<ResourceStack> stock, bool withHud = false) {
        Build({});
        // The lambda reads the fixture's fields while the scene is being built. Choices such as
        // withLives, or a prepared analytics context, therefore have to be made before BuildWin is
        // called.
        BuildScene([this, withHud](DiContainer& c) {
            if (withHud) {
                c.BindMemoryPool<ui::GamePlayPanelItem::Pool>()
                    .WithInitialSize(0)
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/GamePlayPanelItem"))
                    .UnderTransformGroup("PanelItems");
                // The references inside this template are full paths from the root object.
                // Renaming a child means changing each path that runs through it, or the panel
                // loses its bar or its text.
                c.Bind<ui::UIGameCanvas>()
                    .FromComponentInNewPrefab(platform::engine::Template::Parse(R"({"objects": [{"name": "Canvas",
                        "components": [{"type": "UIGameCanvas", "_gamePlayPanel": "Canvas/gameplay_panel"}],
                        "children": [{"name": "gameplay_panel",
                            "components": [{"type": "GamePlayPanel", "_pausePanel": "Canvas/gameplay_panel/pause"}],
                            "children": [{"name": "pause",
                                "components": [{"type": "GamePlayPausePanel", "_timeProgressBar": "Canvas/gameplay_panel/pause/bar",
                                                "_timeText": "Canvas/gameplay_panel/pause/text"}],
                                "children": [{"name": "bar", "components": [{"type": "UIProgressBar",
                                                  "_foregroundImage": "Canvas/gameplay_panel/pause/bar/fill"}],
                                              "children": [{"name": "fill", "components": [{"type": "Image"}]}]},
                                             {"name": "text", "components": [{"type": "Text"}]}]}]}]}]})",
                                                                                 "hud"))
                    .AsSingle();
            }
            c.DeclareSignal<level::ResourceChangedSignal>();
            c.Bind<fx::IAudioLoader>().FromInstance(static_cast<fx::IAudioLoader&>(audioLoader));
            c.Install<level::ResourceManagerInstaller>();
            c.Bind<level::TimeManager>().AsSingle();
            c.BindMemoryPool<fx::FXDroppableResource::Pool>()
                .WithInitialSize(3)
                .FromComponentInNewPrefab(platform::engine::Template::Load("fx/FXDroppableResource"))
                .UnderTransformGroup("Resources");
            c.Bind<fx::FXWin>().AsSingle().NonLazy();
            test_support::InstallWallet(c);
            c.Bind<ui::IWinStarChest>().FromInstance(chest);
            c.Bind<online::IRemoteSettingsManager>().FromInstance(remote);
            c.Bind<online::INetworkManager>().FromInstance(network);
            // Lives are bound only on request, so the other tests also show that the window works
            // in a scene without an energy manager.
            if (withLives) {
                c.DeclareSignal<meta::PushEnergyToStorageSignal>();
                c.Bind<meta::IEnergyManager>().FromInstance(static_cast<meta::IEnergyManager&>(lives));
            }
            // Binds the same context object that the tests later read through LevelContext(),
            // which is how the star count and the like answer become visible to them.
            c.Bind<analytics::AnalyticsLevelContext>().FromInstance(LevelContext());
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            c.Bind<meta::IEventManager>().FromInstance(static_cast<meta::IEventManager&>(events));
            c.Bind<meta::IEventLevelHandler>().FromInstance(static_cast<meta::IEventLevelHandler&>(eventLevel));
            ui_test::BindShippedWindow<ui::WinWindow>(c, "WinWindow");
        });
        // The time and stock managers belong to the scene's container, so their values can only be
        // set once it exists. Setting them here, before any Show, makes them the leftovers that
        // the window turns into star points.
        scene->Resolve<level::TimeManager>().SetTime(static_cast<float>(restTime));
        scene->Resolve<level::ResourceManager>().Push(stock);
    }
    // Resolved anew at each call, so the accessors follow the current scene; a reference kept from
    // them is good only as long as that scene lives.
    ui::WinWindow& Win() { return scene->Resolve<ui::WinWindow>(); }
    // Usable only after BuildWin with withHud set, since the canvas is not bound otherwise.
    ui::GamePlayPausePanel& TimePanel() { return *scene->Resolve<ui::UIGameCanvas>().GetGamePlayPanel()->PausePanel(); }
    level::ResourceManager& Stock() { return scene->Resolve<level::ResourceManager>(); }
    meta::CoinManager& Coins() { return scene->Resolve<meta::CoinManager>(); }
    // The state goes to Victory before the window opens, as it would be after a won level. A
    // level's stars, time and stock must be in place by now.
    void Show(int level, int reward) {
        gameState.state = GameState::Victory;
        scene->Resolve<ui::GameWindowManager>().Show<ui::WinWindow>({ui::WinWindow::WindowParams{level, 0, reward}});
    }
    // Advances one frame at a time and stops on the very frame where the step is reached, with a
    // default limit of 1200 frames, or 20 seconds. If the step already holds, no frame runs. The
    // match is exact, so a step that comes and goes inside one frame is not noticed and the result
    // is false.
    bool StepUntil(WinStep step, int frames = 60 * 20) {
        for (int i = 0; i < frames && Win().CurrentStep() != step; ++i) Step(1, 1.0f / 60.0f);
        return Win().CurrentStep() == step;
    }
    // One button with several meanings: during CollectStars it skips, during CollectChestRewards
    // it claims, and at Hide it closes. What a call does depends on the step the window is in.
    void Continue() { Tap(Win(), "Window/Continue"); }
    // A star with capacity 0 counts as full by the window's rule, so this number equals the earned
    // stars only while the fake chest gives each star a capacity.
    int Full() {
        int full = 0;
        for (const auto& star : Win().Stars()) full += star.IsFull() ? 1 : 0;
        return full;
    }

    // A fixed seed makes random choices repeat from run to run, which the frame counts in these
    // tests lean on. As the first member declared here it is also destroyed after the others.
    platform::random::ScopedGlobalRandom random{std::make_shared<platform::random::SeededRandom>(7)};
    test_support::FakeAudioLoader audioLoader;
    FakeChest chest;
    test_support::FakeRemoteSettingsManager remote;
    OnlineNetwork network;
    FullLives lives;
    bool withLives = false;
    // The level's analytics context, in a level rig of its own.
    analytics::AnalyticsLevelContext& LevelContext() {
        // Built at first use, so a test may write to the context before BuildWin and the window
        // still gets that same object, as the dislike test needs.
        if (!levelRig) {
            levelRig = std::make_unique<analytics_test::LevelAnalyticsRig>();
            levelRig->Build();
        }
        return levelRig->Context();
    }
    std::unique_ptr<analytics_test::LevelAnalyticsRig> levelRig;
    // Takes the saves of the base fixture, which is constructed before this member.
    test_support::AnalyticsWire analyticsGroup{&saves};
    test_support::FakeEventManager events;
    FakeEventLevelHandler eventLevel;
};

// 30 seconds and 5 wood make 35 points: 10 and 20 fill two stars, and the third holds 5 of 30.
TEST_F(WinWindowTest, ALaterLevelPaysItsCoinsFillsItsStarsFromTimeAndStockAndContinueGoesToTheMenu) {
    BuildWin(30, {ResourceStack(5, EResourceType::Wood)});
    // Checked first because the lines below use the storage without looking at the pointer.
    ASSERT_TRUE(saves.GetActiveStorage() != nullptr);
    Show(3, 100);
    EXPECT_EQ(Win().CurrentStep(), WinStep::Show);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    EXPECT_EQ(Coins().GetCount(), 100) << "the reward is credited at once";
    ASSERT_TRUE(StepUntil(WinStep::Hide)) << "the chest (10) is not full after two stars";
    EXPECT_EQ(Full(), 2);
    EXPECT_EQ(LevelContext().GetWinStarsCount(), 2);
    // The window's own chest count and the saved one must agree; both grow by one for each full
    // star.
    EXPECT_EQ(Win().WinChestItemsCount(), 2);
    EXPECT_EQ(saves.GetActiveStorage()->GetWinStarChestItemsCount(), 2);
    // The stock and the time run out completely, although the third star stays unfilled: its 5
    // points are spent too.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    EXPECT_EQ(scene->Resolve<level::TimeManager>().GetRestTime(), 0);
    EXPECT_EQ(Win().CurrentCoinsValue(), 100);

    Step(40, 1.0f / 60.0f);  // the continue button fades in
    Continue();
    Step(60, 1.0f / 60.0f);
    EXPECT_FALSE(Win().IsShowing());
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

// 15 seconds and 12 wood make 27 points, so stars of 10 fill as 10, 10, 7. The 12 wood are more
// than half of the first star and split 4, 4, 4, which means the later stars still hold shares
// when the skip comes.
TEST_F(WinWindowTest, ASkipSetsTheLaterStarsAtOnceAndEmptiesTheStockOnceNeverBelowZero) {
    chest.stars = {10, 10, 10};
    BuildWin(15, {ResourceStack(12, EResourceType::Wood)});
    int changes = 0;
    // Subscribed after BuildWin, so that the push which fills the stock is not counted.
    auto token = scene->Bus().Subscribe<level::ResourceChangedSignal>([&](const level::ResourceChangedSignal&) { ++changes; });
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    Step(40, 1.0f / 60.0f);
    ASSERT_EQ(Win().CurrentStep(), WinStep::CollectStars) << "the first star still fills";
    Continue();
    // Two frames let the skip take hold before the count of flying icons begins.
    Step(2, 1.0f / 60.0f);
    auto& collection = scene->Resolve<fx::FXWin>();
    int flying = 0;
    for (int frame = 0; frame < 60 * 10 && Win().CurrentStep() == WinStep::CollectStars; ++frame) {
        // Keeps the highest number seen over the frames. A look at the end alone would overlook a
        // collection that started and finished in between.
        flying = std::max(flying, collection.Flying());
        Step(1, 1.0f / 60.0f);
    }
    EXPECT_EQ(flying, 0) << "no later star started a collection of its own";
    ASSERT_TRUE(StepUntil(WinStep::Hide, 60 * 10)) << "on to the chest without waiting for the effects";
    EXPECT_EQ(Full(), 2);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    // An upper bound only: several units leaving under one signal would pass, while a thirteenth
    // signal would mean that a unit was taken twice.
    EXPECT_LE(changes, 12) << "each unit leaves the stock once";
    for (const auto& star : Win().Stars()) EXPECT_FALSE(star.IsAnimationProcess);
}

// 30 seconds fill the stars of 10 and 20, and two items fill a chest of capacity 2. The second tap
// falls into the claim, where it must not pay, report or raise the serial number again.
TEST_F(WinWindowTest, AFullChestIsClaimedOnceThoughContinueIsTappedTwice) {
    chest.capacity = 2;
    BuildWin(30, {});
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectChestRewards, 60 * 30));
    EXPECT_TRUE(Active(Win(), "Window/Mid/Chest/Slots"));
    EXPECT_EQ(TextOf(Win(), "Window/Mid/Chest/Slots/Slot0/Text"), "+50");
    Step(40, 1.0f / 60.0f);
    // Read before the claim, so the check afterwards is on the difference and not on a starting
    // value.
    const int serial = saves.GetActiveStorage()->GetWinStarChestSerialNumber();
    Continue();
    Step(31, 1.0f / 60.0f);  // the button is usable again before the claim ends
    Continue();
    Step(120, 1.0f / 60.0f);
    // The level's reward is 0, so these 50 coins come from the chest alone; a double claim would
    // show 100.
    EXPECT_EQ(Coins().GetCount(), 50);
    EXPECT_EQ(analyticsGroup.Lines(), std::vector<std::string>{"stars_chest_reward_received currency_added=50"});
    EXPECT_EQ(saves.GetActiveStorage()->GetWinStarChestSerialNumber(), serial + 1);
    EXPECT_EQ(saves.GetActiveStorage()->GetWinStarChestItemsCount(), 0);
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

// Takes one offer through both outcomes in turn: a skipped ad leaves the button in place, which
// allows the second tap that ends in a watched one.
TEST_F(WinWindowTest, DoubleCoinsPaysNothingForAnAdNotWatchedAndTwiceTheCountedCoinsForAWatchedOne) {
    ads.doubleReady = true;
    saves.GetActiveStorage()->SetCurrentLevel(3);
    BuildWin(30, {ResourceStack(5, EResourceType::Wood)});
    Show(3, 100);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    EXPECT_FALSE(Active(Win(), "Window/Bottom/DoubleCoins")) << "offered once the counter has run";
    // 70 frames are about 1.17 seconds, enough for the coin counter to finish and the button to
    // appear.
    Step(70, 1.0f / 60.0f);
    ASSERT_TRUE(Active(Win(), "Window/Bottom/DoubleCoins"));
    EXPECT_EQ(TextOf(Win(), "Window/Top/Coins/Value"), "+100");
    auto& button = *Part(Win(), "Window/Bottom/DoubleCoins").GetComponent<ui::UIButton2022>();

    // Skipped: the error dialog, no coins, the button usable again.
    Tap(Win(), "Window/Bottom/DoubleCoins");
    ASSERT_EQ(ads.doubleLevels, std::vector<int>{3});
    // The amount offered is the 100 coins counted so far, without the doubling.
    EXPECT_EQ(ads.rewards.back(), (ui::IRewardedAds::RewardMap{{"ResourcesMultiplier", 100}}));
    EXPECT_FALSE(button.Interactable()) << "no second ad while one shows";
    // The test holds the ad's promise, so the ad stays open until this line settles it.
    ads.pending.Resolve(ui::AdShowResult::Skipped);
    Step(1, 1.0f / 60.0f);
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.unknown");
    EXPECT_EQ(Coins().GetCount(), 100);
    EXPECT_TRUE(analyticsGroup.Lines().empty());
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(Active(Win(), "Window/Bottom/DoubleCoins"));

    // Watched: twice the counted coins on top of the reward, the counter runs to 200 over 0.5 s.
    Tap(Win(), "Window/Bottom/DoubleCoins");
    ads.pending.Resolve(ui::AdShowResult::Success);
    // Read without a frame in between: the coins are credited as the ad resolves, not when the
    // counter ends. 100 from the level and 2 x 100 from the ad make 300, while the counter on
    // screen goes only to 200.
    EXPECT_EQ(Coins().GetCount(), 300) << "three times the reward from this level";
    EXPECT_EQ(analyticsGroup.Lines(), std::vector<std::string>{"DoubleTheReward 4 200"});
    EXPECT_FALSE(Active(Win(), "Window/Bottom/DoubleCoins"));
    // 15 frames are 0.25 seconds, half way through the run, so the value must lie strictly between
    // its ends. The 16 frames further down bring it to about 0.52 seconds, just past the end.
    Step(15, 1.0f / 60.0f);
    EXPECT_GT(Win().CurrentCoinsValue(), 100);
    EXPECT_LT(Win().CurrentCoinsValue(), 200);
    Step(16, 1.0f / 60.0f);
    EXPECT_EQ(Win().CurrentCoinsValue(), 200);
    EXPECT_EQ(TextOf(Win(), "Window/Top/Coins/Value"), "+200");
    // Checked again after the counter stopped, since its end must not pay a second time.
    EXPECT_EQ(Coins().GetCount(), 300);
}

// Describes track 0 as the animation's name and its mode, such as "idle loop" or "open once".
// Without an animation state or a current entry the text is empty, so a comparison fails instead
// of crashing.
std::string ChestTrack(ui::WinWindow& window) {
    auto* chest = window.gameObject().Find("Window/Mid/Chest/Image")->GetComponent<platform::anim::SkeletonGraphic>();
    const auto* entry = chest->animationState() != nullptr ? chest->animationState()->GetCurrent(0) : nullptr;
    return entry == nullptr ? "" : entry->animationName() + (entry->loop() ? " loop" : " once");
}

TEST_F(WinWindowTest, TheChestIdlesFromTheShowAndItsRewardsFlyOnlyOnceItsOpenAnimationEnded) {
    chest.capacity = 2;
    BuildWin(30, {});
    Show(3, 0);
    EXPECT_EQ(ChestTrack(Win()), "idle loop");
    // One counter runs through both loops, so its difference gives the frames between the start of
    // the opening and the rewards.
    int frame = 0;
    for (; frame < 60 * 30 && ChestTrack(Win()) != "open once"; ++frame) Step(1, 1.0f / 60.0f);
    ASSERT_EQ(ChestTrack(Win()), "open once");
    EXPECT_EQ(Win().CurrentStep(), WinStep::CollectWinChest);
    const int opened = frame;
    for (; frame < 60 * 30 && Win().CurrentStep() != WinStep::CollectChestRewards; ++frame) Step(1, 1.0f / 60.0f);
    ASSERT_EQ(Win().CurrentStep(), WinStep::CollectChestRewards);
    // The open animation's 1.2 s (no reward icons fly in this scene: it has no icon flights).
    EXPECT_GE(frame - opened, 72);
    // 1.2 seconds at 60 frames a second are 72 frames; one more is allowed because the float steps
    // of 1/60 may add up to slightly less than 1.2.
    EXPECT_LE(frame - opened, 73);
}

// The chest must not depend on an end signal from an animation that does not exist, or the window
// would hang before the rewards.
TEST_F(WinWindowTest, AChestWithoutItsOpenAnimationOpensAfterTheWaitAlone) {
    chest.capacity = 2;
    BuildWin(30, {});
    auto* skeleton = Part(Win(), "Window/Mid/Chest/Image").GetComponent<platform::anim::SkeletonGraphic>();
    // Swapped before Show, because the idle animation starts there. The new data knows only idle.
    skeleton->SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
        platform::anim::SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"idle": {"duration": 1}}})"))));
    // The skeleton has been set up from the shipped data already; passing true makes it build
    // again from the new data.
    skeleton->Initialize(true);
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectChestRewards, 60 * 30));
    EXPECT_EQ(ChestTrack(Win()), "idle loop");
    EXPECT_TRUE(Active(Win(), "Window/Mid/Chest/Slots"));
}

ui::EventWheel& WheelOf(ui::WinWindow& window, const std::string& path) {
    return *window.gameObject().Find(path)->GetComponent<ui::EventWheel>();
}

TEST_F(WinWindowTest, AFiveStreakLevelShowsItsWheelAdvancesItRecordsTheWinAndOneTapCloses) {
    // Level 2 puts the wheel at 1 on opening and at 2 after the win. Had the planned event at
    // level 4, listed first, been chosen, the wheel would open at 3.
    auto streak = std::make_shared<StreakEvent>(2);
    // An ended event still counts; a planned one of the same kind before it does not.
    events.SetCurrentEvents({std::make_shared<StreakEvent>(4, meta::EEventState::Planned), streak});
    BuildWin(30, {ResourceStack(5, EResourceType::Wood)});
    // The level type is saved after the scene is built but before Show, which is when the window
    // picks its layout.
    saves.GetActiveStorage()->SetTypeLevel(save::ELevelType::Strike5);
    Show(3, 0);
    auto& wheel = WheelOf(Win(), "Window/Mid/Strike5Wheel");
    EXPECT_TRUE(Active(Win(), "Window/Mid/Strike5Wheel"));
    EXPECT_FALSE(Active(Win(), "Window/Mid/ChallengeWheel"));
    EXPECT_FALSE(Active(Win(), "Window/Top/Coins"));
    EXPECT_FALSE(Active(Win(), "Window/Mid/Chest"));
    EXPECT_EQ(wheel.CurrentState(), 1) << "the streak's index - 1, set at once";
    // Compares identity, not content, as both events carry the same id.
    EXPECT_EQ(wheel.CurrentEvent(), streak.get());
    ASSERT_TRUE(StepUntil(WinStep::Hide));
    Step(90, 1.0f / 60.0f);  // the wheel's turn ends
    EXPECT_EQ(wheel.CurrentState(), 2);
    EXPECT_EQ(streak->levelsDone, 1);
    // Untouched stock shows that the star collection was left out altogether, not just hidden.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 5) << "no stars on a five-streak level";
    Step(40, 1.0f / 60.0f);
    Continue();
    Step(60, 1.0f / 60.0f);
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

// No event is set, so there is nothing for the wheel to show. The sequence still has to reach
// Hide, or the player could not leave the window.
TEST_F(WinWindowTest, AFiveStreakLevelWithoutItsEventHidesTheWheelAndStillCloses) {
    BuildWin(30, {});
    saves.GetActiveStorage()->SetTypeLevel(save::ELevelType::Strike5);
    Show(3, 0);
    EXPECT_FALSE(Active(Win(), "Window/Mid/Strike5Wheel"));
    ASSERT_TRUE(StepUntil(WinStep::Hide));
    Step(40, 1.0f / 60.0f);
    Continue();
    Step(60, 1.0f / 60.0f);
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

// The wheel opens one behind the saved point but not below 0: point 2 opens at 1 and turns to 2,
// point 0 opens at 0 and stays. The saved point goes up by one in both cases.
TEST_F(WinWindowTest, AChallengeLevelSetsItsWheelToTheSavedPointAndAdvancesItOnlyPastTheFirst) {
    struct Case {
        int point;
        int shown;
        int advanced;
    };
    for (const Case c : {Case{2, 1, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.point);
        // The scene is built for the first case only, and the second opens the same window again.
        // This also checks that a wheel state left from the first show does not carry over.
        if (!scene) BuildWin(30, {});
        auto* profile = saves.GetActiveStorage();
        profile->SetTypeLevel(save::ELevelType::Random);
        profile->SetCurrentChallengePoint(c.point);
        Show(3, 0);
        auto& wheel = WheelOf(Win(), "Window/Mid/ChallengeWheel");
        EXPECT_TRUE(Active(Win(), "Window/Mid/ChallengeWheel"));
        EXPECT_FALSE(Active(Win(), "Window/Mid/Strike5Wheel"));
        EXPECT_FALSE(Active(Win(), "Window/Top/Coins"));
        EXPECT_EQ(wheel.CurrentState(), c.shown);
        ASSERT_TRUE(StepUntil(WinStep::CollectStars));
        Step(90, 1.0f / 60.0f);  // the wheel's turn ends
        EXPECT_EQ(wheel.CurrentState(), c.advanced);
        EXPECT_EQ(profile->GetCurrentChallengePoint(), c.point + 1);
        // The close needs its frames to finish before the next case calls Show.
        scene->Resolve<ui::GameWindowManager>().Hide<ui::WinWindow>();
        Step(60, 1.0f / 60.0f);
    }
}

// Two conditions are tested apart: the event is active from the start, and only the handler's flag
// changes between the two shows.
TEST_F(WinWindowTest, TheCollectEventBlockShowsTheLevelsItemsOnlyWhileTheEventRunsInTheLevel) {
    events.SetCurrentEvents({std::make_shared<KeysEvent>()});
    eventLevel.count = 4;
    BuildWin(30, {});
    Show(3, 0);
    EXPECT_FALSE(Active(Win(), "Window/Top/CollectEvent")) << "the level's handler is not initialised";

    // Closed and opened again, so that the changed flag is judged by a new show.
    scene->Resolve<ui::GameWindowManager>().Hide<ui::WinWindow>();
    Step(60, 1.0f / 60.0f);
    eventLevel.initialized = true;
    Show(3, 0);
    ASSERT_TRUE(Active(Win(), "Window/Top/CollectEvent"));
    EXPECT_EQ(TextOf(Win(), "Window/Top/CollectEvent/Count"), "+4");
    // The sprite name follows from the item type Key that the handler gives.
    EXPECT_EQ(Part(Win(), "Window/Top/CollectEvent/Icon").GetComponent<platform::ui::Image>()->sprite(), "icon_ItemKey");
    EXPECT_FALSE(Active(Win(), "Window/Mid/Strike5Wheel"));
    EXPECT_FALSE(Active(Win(), "Window/Mid/ChallengeWheel"));
}

// Expects both the object and its canvas group to exist; a wrong path ends in a null dereference,
// not in a failed check.
float AlphaOf(ui::WinWindow& window, const std::string& path) {
    auto& object = *window.gameObject().Find(path);
    return object.GetComponent<platform::ui::CanvasGroup>()->alpha();
}

TEST_F(WinWindowTest, TheRateLayoutStaysHiddenUntilAskedThenFadesInOverTheGroupsAndLikeClosesTheWindow) {
    BuildWin(30, {});
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    EXPECT_FALSE(Active(Win(), "Window/Rate")) << "the window's own sequence never shows it";
    EXPECT_EQ(AlphaOf(Win(), "Window/Rate"), 0.0f);

    Win().ShowRateLayout();
    EXPECT_TRUE(Active(Win(), "Window/Rate"));
    Step(9, 1.0f / 60.0f);  // 0.15 s: the groups fade, the layout waits for 0.2 s
    for (const char* group : {"Window/Top", "Window/Mid", "Window/Bottom"}) {
        EXPECT_GT(AlphaOf(Win(), group), 0.0f) << group;
        EXPECT_LT(AlphaOf(Win(), group), 1.0f) << group;
    }
    EXPECT_EQ(AlphaOf(Win(), "Window/Rate"), 0.0f);
    Step(9, 1.0f / 60.0f);  // 0.3 s
    for (const char* group : {"Window/Top", "Window/Mid", "Window/Bottom"}) EXPECT_EQ(AlphaOf(Win(), group), 0.0f);
    EXPECT_GT(AlphaOf(Win(), "Window/Rate"), 0.0f);
    EXPECT_LT(AlphaOf(Win(), "Window/Rate"), 1.0f);
    Step(13, 1.0f / 60.0f);  // past 0.5 s
    EXPECT_EQ(AlphaOf(Win(), "Window/Rate"), 1.0f);

    // Makes sure the star collection is still running; if it had moved on, the tap would no longer
    // prove that an answer can interrupt the sequence.
    ASSERT_EQ(Win().CurrentStep(), WinStep::CollectStars) << "closes from any step";
    Tap(Win(), "Window/Rate/Like");
    EXPECT_TRUE(LevelContext().GetLikeLevel());
    Step(60, 1.0f / 60.0f);
    EXPECT_FALSE(Win().IsShowing());
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

TEST_F(WinWindowTest, DislikeNotesTheAnswerAndClosesTheWindow) {
    // Starts from true, so the false found later must have been written by the tap.
    LevelContext().SetLikeLevel(true);
    BuildWin(30, {});
    Show(3, 0);
    // The layout is asked for in the very first step, before the reward has been handled.
    ASSERT_EQ(Win().CurrentStep(), WinStep::Show);
    Win().ShowRateLayout();
    Step(40, 1.0f / 60.0f);
    Tap(Win(), "Window/Rate/Dislike");
    EXPECT_FALSE(LevelContext().GetLikeLevel());
    Step(60, 1.0f / 60.0f);
    EXPECT_FALSE(Win().IsShowing());
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

TEST_F(WinWindowTest, TheCollectionStopsWithTheWindowsCleanUp) {
    // One star takes all 50 seconds: its collection runs for the whole fill.
    chest.stars = {100, 10, 10};
    BuildWin(50, {});
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    // Ten frames put the hide into the middle of the collection, with time both taken and left.
    Step(10, 1.0f / 60.0f);
    auto& time = scene->Resolve<level::TimeManager>();
    ASSERT_GT(time.GetRestTime(), 0);
    scene->Resolve<ui::GameWindowManager>().Hide<ui::WinWindow>();
    Step(30, 1.0f / 60.0f);
    ASSERT_FALSE(Win().IsShowing());
    const int restAfterHide = time.GetRestTime();
    // Time must be left at this point. At 0 the comparison below would hold even if a collection
    // were still running.
    ASSERT_GT(restAfterHide, 0);
    Step(120, 1.0f / 60.0f);
    EXPECT_EQ(time.GetRestTime(), restAfterHide) << "no collection moves the time after the window closed";
    EXPECT_EQ(flow.changes.back(), GameState::Menu);
}

// DescribeAdFailure turns whatever was thrown into a code and a text. Something that is not a
// standard exception, such as the int 42, gives 0 and an empty text. A null pointer has to give
// the same without being rethrown, as rethrowing a null exception_ptr is undefined.
TEST(AdFailureTest, ASystemErrorGivesItsCodeOtherFailuresZero) {
    // The expected code and text are taken from the error itself, because the number behind
    // timed_out and the text that system_error adds to "ad" differ between platforms.
    const std::system_error timedOut(std::make_error_code(std::errc::timed_out), "ad");
    struct Case {
        std::exception_ptr error;
        std::int32_t code;
        std::string message;
    };
    const Case cases[] = {
        {std::make_exception_ptr(timedOut), static_cast<std::int32_t>(std::errc::timed_out), timedOut.what()},
        {std::make_exception_ptr(std::runtime_error("no fill")), 0, "no fill"},
        {std::make_exception_ptr(42), 0, ""},
        {nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        const ui::AdFailure failure = ui::DescribeAdFailure(c.error);
        EXPECT_EQ(failure.Code, c.code) << c.message;
        EXPECT_EQ(failure.Message, c.message);
    }
}

// A rejected promise is handled unlike a skipped ad: it is reported, the dialog has its own text,
// and the button goes away instead of becoming usable again.
TEST_F(WinWindowTest, ARejectedDoubleCoinsAdIsReportedShowsTheAdErrorPaysNothingAndTheButtonGoes) {
    ads.doubleReady = true;
    BuildWin(30, {ResourceStack(5, EResourceType::Wood)});
    Show(3, 100);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    Step(70, 1.0f / 60.0f);
    ASSERT_TRUE(Active(Win(), "Window/Bottom/DoubleCoins"));
    Tap(Win(), "Window/Bottom/DoubleCoins");
    // A runtime_error carries no code, so the report shows exception_id=0 with the thrown text as
    // the reason.
    ads.pending.Reject(std::runtime_error("no fill"));
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(analyticsGroup.Lines(),
              std::vector<std::string>{"ad_exception ad_placement=DoubleCoins reason=no fill exception_id=0"});
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().HeaderText, "ui.common.error");
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.ad");
    EXPECT_FALSE(Dialog().CurrentParams().AllowCloseButton);
    EXPECT_FALSE(Active(Win(), "Window/Bottom/DoubleCoins"));
    EXPECT_EQ(Coins().GetCount(), 100);
    // Longer than the counter's 0.5 seconds, so a run towards 200 started by mistake would be
    // visible here.
    Step(40, 1.0f / 60.0f);
    EXPECT_EQ(Win().CurrentCoinsValue(), 100);
}

TEST_F(WinWindowTest, TheTimePanelFollowsTheRestTimeCountDownAfterTheStars) {
    // One star takes the 50 seconds; a skip ends its collection early and
    // leaves the rest of the time to the count-down.
    chest.stars = {100, 10, 10};
    BuildWin(50, {}, true);
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectStars));
    Step(40, 1.0f / 60.0f);
    auto& time = scene->Resolve<level::TimeManager>();
    Continue();
    // Guards the loop below: with too little time left there would be no count-down to watch.
    ASSERT_GT(time.GetRestTime(), 10) << "the skip left time to count down";
    std::vector<int> shown;
    for (int frame = 0; frame < 60 && time.GetRestTime() > 0; ++frame) {
        Step(1, 1.0f / 60.0f);
        // The panel is compared after each frame, so a display that lags one frame behind the time
        // fails too.
        EXPECT_EQ(TimePanel().ShownTime(), ui::GamePlayPausePanel::TimeText(time.GetRestTime()));
        shown.push_back(time.GetRestTime());
    }
    EXPECT_EQ(TimePanel().ShownTime(), "0:00");
    // 0.25 seconds are 15 frames at 60 a second; the limits of 10 and 20 leave room for the frames
    // on which it starts and ends.
    EXPECT_GE(shown.size(), 10u) << "the count-down lasts its 0.25 s";
    EXPECT_LE(shown.size(), 20u);
    // Read backwards the values must not fall, which means that the time does not rise at any
    // point. Equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
}

// One chest entry of two lives has to become two signals, each with a fresh id; a shared id would
// make the two packs look like one.
TEST_F(WinWindowTest, EveryLifePackForTheStorageCarriesItsOwnId) {
    chest.capacity = 2;
    chest.content = {{core::ChestSetItemType::LifeRestore, 2}};
    // Set before BuildWin, which binds the lives and declares the storage signal only when this is
    // true.
    withLives = true;
    BuildWin(30, {});
    std::vector<std::string> ids;
    auto token = scene->Bus().Subscribe<meta::PushEnergyToStorageSignal>(
        [&](const meta::PushEnergyToStorageSignal& s) { ids.push_back(s.Guid); });
    Show(3, 0);
    ASSERT_TRUE(StepUntil(WinStep::CollectChestRewards, 60 * 30));
    Step(40, 1.0f / 60.0f);
    Continue();
    Step(120, 1.0f / 60.0f);
    // Stops the test on a wrong count, since the last check reads both ids by index.
    ASSERT_EQ(ids.size(), 2u) << "the lives are full: both packs go to the storage";
    for (const std::string& id : ids) {
        // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters in all. Index 14
        // opens the third group (8 + 1 + 4 + 1 = 14) and holds the version, 4 for a random one.
        EXPECT_EQ(id.size(), 36u) << id;
        EXPECT_EQ(id[14], '4') << id;
    }
    EXPECT_NE(ids[0], ids[1]);
}

}  // namespace
