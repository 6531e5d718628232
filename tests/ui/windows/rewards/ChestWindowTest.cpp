// The chest window from its shipped template, through frames: each kind's
// profile changes before the grant and its counter after, the slots and
// their overflow, the grant of every kind with its sounds and the life
// packs, the continue button's two steps, the close without claim, a chest
// without a usable animation entry, the promotion's chest and medals
// without the leaderboard.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/input/InputSignals.h"
#include "devtools/ICheatSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/remote/RemoteSettingsManager.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "online/community/LeaderboardManager.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using Chest = ui::ChestWindow;
using Kind = ui::ChestWindow::ChestWindowType;
using UIClip = fx::AudioUIHandler::EUIAudioClip;

// Hands out a reference to its own economy member, which Build fills with chest sets before it
// creates the chest manager.
class OneEconomy final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// One set per item: the chest holds exactly these.
meta::ChestSetContainer Container(const std::vector<ChestSetItem>& items) {
    meta::ChestSetContainer container;
    for (const ChestSetItem& item : items) container.Items.push_back(meta::ChestSet{{item}});
    return container;
}

// The tests share one order: emplace promo if the chest needs a promotion, call Build, then Show,
// then press Continue once to open and once to claim. Build creates the project and connects the
// recorders, so Window, Part and the slot helpers need it to have run. Several tests show the
// window more than once on the same project, and the records go on growing across those shows.
class ChestWindowTest : public WindowFixture {
protected:
    ChestWindowTest() {
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        platform::anim::RegisterAnimInterfaceComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        gameState.state = save::GameState::Menu;
    }

    // `edit` changes the shipped template's ChestWindow fields before it is made.
    void Build(std::vector<ChestSetItem> items, const std::function<void(nlohmann::json&)>& edit = {}) {
        // The same items go into the challenge, ad and level sources, so one Build serves those
        // kinds alike. LevelChestCycleSets takes them as a single set, the containers as one set
        // per item. Event and promotion chests bring their own rewards, so their tests pass an
        // empty list.
        auto& chests = economy.economy.ChestSetSettings;
        chests.ChallengeGiftSets = {Container(items)};
        chests.AdChestSets = {Container(items)};
        chests.LevelChestCycleSets = {meta::ChestSet{items}};
        chests.LevelChestSets = {Container(items)};
        // The manager receives the promotion pointer here, once, so a promo emplaced after Build
        // would reach neither the manager nor the container.
        chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, nullptr, economy, nullptr, chestBus,
                             promo ? &*promo : nullptr, nullptr);
        platform::engine::Template shipped = platform::engine::Template::Load("ui/windows/rewards/ChestWindow");
        // With an edit the JSON is read again from the content folder, changed and parsed into a
        // new template, so the shipped file stays untouched. Only ChestWindow components of the
        // first object are passed to edit; the result replaces the template before the container
        // makes the window.
        if (edit) {
            std::ifstream file(test_support::ContentDir() / "prefabs/ui/windows/rewards/ChestWindow.json");
            nlohmann::json document = nlohmann::json::parse(file);
            for (nlohmann::json& component : document["objects"][0]["components"]) {
                if (component["type"] == "ChestWindow") edit(component);
            }
            shipped = platform::engine::Template::Parse(document.dump(), "edited ChestWindow");
        }
        BuildProject([this, &shipped](DiContainer& c) {
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<meta::ChestOpenSignal>();
            c.DeclareSignal<meta::PushEnergyToStorageSignal>();
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<meta::ChestManager>().FromInstance(*chestManager);
            c.Bind<meta::ICoinManager>().FromInstance(coins);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<meta::IBoosterManager>().FromInstance(stock);
            c.Bind<meta::IEventManager>().FromInstance(events);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            if (promo) c.Bind<meta::CrossPromoButtonManager>().FromInstance(*promo);
            c.Bind<Chest, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(shipped)
                .AsSingle()
                .NonLazy();
        });
        auto& bus = project->Bus();
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>(
            [this](const fx::UIAudioPlaySignal& s) { sounds.push_back(s.AudioClip); }));
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>([this](const meta::AchievementEventSignal& s) {
            achievements.emplace_back(s.EventType, s.Count);
        }));
        tokens.push_back(bus.Subscribe<meta::ChestOpenSignal>([this](const meta::ChestOpenSignal& s) {
            opened.push_back(s.ChestType);
            // What the profile holds when the chest is announced.
            pointsAtOpen = Profile().GetCurrentChallengePoint();
        }));
        tokens.push_back(bus.Subscribe<meta::PushEnergyToStorageSignal>([this](const meta::PushEnergyToStorageSignal& s) {
            packs.push_back(s.Count);
            sources.push_back(s.SourceType);
        }));
    }

    Chest& Window() { return project->Resolve<Chest>(); }
    // The result of Find is dereferenced, so the path has to name an existing object; the tests
    // use slot indices 0 to 5.
    SceneObject& Part(const std::string& path) { return *Window().gameObject().Find(path); }
    bool SlotOn(int i) { return Part("Window/Slots/Slot" + std::to_string(i)).activeSelf(); }
    float SlotAlpha(int i) {
        return Part("Window/Slots/Slot" + std::to_string(i)).GetComponent<platform::ui::CanvasGroup>()->alpha();
    }
    std::string SlotText(int i) {
        return Part("Window/Slots/Slot" + std::to_string(i) + "/Count").GetComponent<platform::ui::Text>()->text();
    }
    save::ISaveStorage& Profile() { return *saves.GetActiveStorage(); }
    int Count(UIClip clip) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }
    // Returns what Press returns, which is false while the button refuses input; tests rely on
    // that to show that a tap had no effect.
    bool Continue() { return Part("Window/Continue").GetComponent<platform::ui::Button>()->Press(); }

    // extra stays null for kinds whose content comes from the chest manager or the promotion; an
    // event chest needs Event's params. The 30 frames give the window time to appear.
    void Show(Kind kind, std::shared_ptr<Chest::IChestWindowAdditionalParams> extra = {}) {
        Chest::WindowParams params;
        params.WindowType = kind;
        params.AdditionalParams = std::move(extra);
        Common().Show<Chest>({params});
        Step(30);
    }
    // The id matches the stub event that the closing test registers. The type is a parameter
    // because the chest's animation entry is chosen by it: tests cast 9, a value without an entry,
    // to force the fallback.
    static std::shared_ptr<Chest::ChestWindowEventParams> Event(std::vector<ChestSetItem> rewards,
                                                                meta::EEventType type = meta::EEventType::StrikeFive) {
        auto params = std::make_shared<Chest::ChestWindowEventParams>();
        params->EventType = type;
        params->EventId = "spring";
        params->Rewards = std::move(rewards);
        return params;
    }
    // Opens, lets the items fly in, claims and lets the window hide.
    void OpenAndClaim() {
        // The 120 frames between the presses are needed because the button refuses a tap while the
        // chest is opening. A failed ASSERT leaves only this helper, and the caller's checks may
        // then run against an unclaimed chest.
        ASSERT_TRUE(Continue());
        Step(120);
        ASSERT_TRUE(Window().IsOpened());
        ASSERT_TRUE(Continue());
        Step(60);
    }

    bool Logged(const std::string& part) const {
        return std::any_of(log.Lines().begin(), log.Lines().end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    app_test::RecordedLog log;
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    KeyLocalization localization;
    test_support::ProfileSaveManager saves;
    test_support::FakeBoosterManager stock;
    OneEconomy economy;
    platform::signals::SignalBus chestBus;
    std::optional<meta::CrossPromoButtonManager> promo;
    std::optional<meta::ChestManager> chestManager;
    FakeCoins coins;
    FakeLives lives;
    test_support::FakeEventManager events;
    test_support::AnalyticsWire analyticsGroup{&saves};
    app::AsyncManager* async = nullptr;
    std::vector<UIClip> sounds;
    std::vector<std::pair<meta::EAchievementEventType, int>> achievements;
    std::vector<core::EChestType> opened;
    std::vector<int> packs;
    std::vector<meta::EnergyStorage::ESourceType> sources;
    // Starts at -1, which tells a chest that was not announced from one announced with 0 points.
    int pointsAtOpen = -1;
    // Declared last and so destroyed first, while the vectors that the handlers write to still
    // exist.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(ChestWindowTest, TheFirstTapOpensTheSecondClaimsEveryKindOnceWithItsBookkeeping) {
    Build({ChestSetItem{ChestSetItemType::Coin, 45}});
    struct Case {
        Kind kind;
        core::EChestType chest;
        meta::EnergyStorage::ESourceType source;
    };
    // The order matters: Challenge comes last, so after the loop pointsAtOpen holds the value seen
    // at the challenge chest's announcement.
    const Case cases[] = {{Kind::Level, core::EChestType::LevelChest, meta::EnergyStorage::ESourceType::LevelChest},
                          {Kind::Advertisement, core::EChestType::AdChest, meta::EnergyStorage::ESourceType::AdChest},
                          {Kind::Challenge, core::EChestType::ChallengeChest, meta::EnergyStorage::ESourceType::ChallengeChest}};
    Profile().SetCurrentLevel(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Set again for each kind, so the challenge chest starts from 5 points and the later 0 can
        // only come from the reset.
        Profile().SetCurrentChallengePoint(5);
        const int coinsBefore = coins.coins;
        const std::size_t savesBefore = saves.saves.size();
        Show(c.kind);
        ASSERT_TRUE(Window().IsShowing());
        EXPECT_TRUE(SlotOn(0));
        EXPECT_FALSE(SlotOn(1));
        EXPECT_FLOAT_EQ(SlotAlpha(0), 0.0f) << "transparent until its item lands";
        EXPECT_EQ(SlotText(0), "+45");
        ASSERT_TRUE(Continue());
        EXPECT_FALSE(Window().ContinueButton()->Interactable()) << "no second tap while it opens";
        EXPECT_FALSE(Continue());
        Step(120);
        EXPECT_FLOAT_EQ(SlotAlpha(0), 1.0f);
        EXPECT_EQ(coins.coins, coinsBefore) << "nothing granted before the claim";
        ASSERT_TRUE(Continue());
        // No Step lies between the claim and these checks, so grant and save have to happen inside
        // the button press itself.
        EXPECT_EQ(coins.coins, coinsBefore + 45) << "granted at the claim, before the icons land";
        ASSERT_FALSE(saves.saves.size() == savesBefore);
        EXPECT_TRUE(saves.saves.back()) << "the claim is saved at once";
        Step(60);
        EXPECT_FALSE(Window().IsShowing());
        EXPECT_EQ(opened.back(), c.chest);
    }
    // Three chests were claimed, yet the level and ad counters stand at 1, so a claim touches only
    // its own kind's record. The 7 is the level set before the loop.
    EXPECT_EQ(Profile().GetCurrentLevelChestNumber(), 1);
    EXPECT_EQ(Profile().GetLevelOpenChestList().size(), 1u);
    EXPECT_EQ(Profile().GetCurrentAdChestNumber(), 1);
    EXPECT_EQ(Profile().GetLastLevelAdChestOpened(), 7);
    EXPECT_EQ(pointsAtOpen, 0) << "the challenge points are reset before the chest is announced";
    EXPECT_EQ(analyticsGroup.EventsNamed("challenge_chest_reward_received").size(), 1u);
    EXPECT_EQ(analyticsGroup.EventsNamed("levels_chest_reward_received").size(), 1u);
    EXPECT_EQ(Count(UIClip::ChestOpen), 3);
    EXPECT_EQ(Count(UIClip::ChestAwardFlying), 3);
    EXPECT_EQ(Count(UIClip::MenuGemFlying), 3);
}

TEST_F(ChestWindowTest, ClosingWithoutAClaimGrantsAndBooksNothingAndTheNextShowDrawsAnew) {
    Build({ChestSetItem{ChestSetItemType::Coin, 10}});
    Show(Kind::Advertisement);
    ASSERT_TRUE(Continue());
    Step(120);
    Part("Window/Close").GetComponent<platform::ui::Button>()->Press();
    Step(60);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(coins.coins, 0);
    EXPECT_EQ(Profile().GetCurrentAdChestNumber(), 0);
    EXPECT_DOUBLE_EQ(Profile().GetLastTimeAdChestOpened(), 0.0);
    EXPECT_TRUE(opened.empty());
    // The same window instance is shown again, so the opened state of the first chest has to be
    // cleared by the new show.
    Show(Kind::Advertisement);
    EXPECT_FALSE(Window().IsOpened()) << "a new chest";
}

TEST_F(ChestWindowTest, AnEventChestCannotBeDismissedAndItsClaimClosesTheEventOnce) {
    Build({ChestSetItem{ChestSetItemType::Coin, 10}});
    // The stub's type differs from the StrikeFive in the window's params. What the two share is
    // the id, spring, and that is what events.closed records.
    auto event = std::make_shared<test_support::StubEvent>(meta::EEventType::CollectItemOnLevel, meta::EEventState::Ended);
    event->id = "spring";
    events.SetCurrentEvents({event});
    Show(Kind::Event, Event({ChestSetItem{ChestSetItemType::Coin, 7}}));
    EXPECT_FALSE(Part("Window/Close").activeSelf());
    EXPECT_FALSE(Window().OnBackButton()) << "the back key leaves it open";
    // Called directly, because the hidden close button cannot deliver the click; the handler
    // itself has to refuse for an event chest.
    Window().OnCloseClick();
    Step(60);
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_TRUE(events.closed.empty()) << "nothing paid yet, the event stays";
    OpenAndClaim();
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(coins.coins, 7);
    EXPECT_EQ(events.closed, std::vector<std::string>{"spring"});
    EXPECT_EQ(event->state, meta::EEventState::Closed);

    // The event chest hid the close button on this same window object, so a later show of another
    // kind has to bring it back.
    Show(Kind::Advertisement);
    EXPECT_TRUE(Part("Window/Close").activeSelf()) << "other chests keep their close button";
    EXPECT_TRUE(Window().OnBackButton());
}

TEST_F(ChestWindowTest, RewardsBeyondTheSlotsAreNeitherShownNorGranted) {
    Build({});
    // Seven rewards of one coin against six slots: the total of 6 at the end shows that exactly
    // one reward is dropped from the grant as well as from the display.
    std::vector<ChestSetItem> seven(7, ChestSetItem{ChestSetItemType::Coin, 1});
    Show(Kind::Event, Event(seven));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SlotOn(i)) << i;
    EXPECT_TRUE(Logged("[ChestWindow] No free item slots. Max items = 6, current rewards = 7"));
    OpenAndClaim();
    EXPECT_EQ(coins.coins, 6);
    EXPECT_EQ(opened.back(), core::EChestType::EventChest);
    EXPECT_EQ(analyticsGroup.CallsOf("ScreenVisit").back().front(), "ChestChallenge") << "not ChestEvent";
}

TEST_F(ChestWindowTest, EveryKindIsGrantedByItsOwnRule) {
    Build({});
    // Lives stand at 4 of 5, so with perGame at 1 a single restore fills them. The two restore
    // packs then give restored 1 and two storage signals of 1, not one signal of 2.
    lives.current = 4;
    lives.maximum = 5;
    lives.perGame = 1;
    online::LeaderboardManager::Settings medalSettings;
    // Built on the project's bus, which exists only after Build; the fixture's recorders listen on
    // that same bus.
    online::LeaderboardManager leaderboard(medalSettings, project->Bus(), saves, nullptr, nullptr, {});
    // Slot indices follow the order of this list: 0 is the restore, 1 the timed booster, 2 the
    // counted one.
    Show(Kind::Event, Event({ChestSetItem{ChestSetItemType::LifeRestore, 2},
                             ChestSetItem{ChestSetItemType::SuperWorkerBoosterInfinity, 120},
                             ChestSetItem{ChestSetItemType::AccelerationBooster, 3},
                             ChestSetItem{ChestSetItemType::LifeInfinity, 30},
                             ChestSetItem{ChestSetItemType::Medal, 4},
                             ChestSetItem{ChestSetItemType::Coin, 5}}));
    Window().SetLeaderboardManager(&leaderboard);
    EXPECT_EQ(SlotText(1), "2h 00m") << "minutes shown as the countdown";
    EXPECT_EQ(SlotText(2), "x3");
    EXPECT_EQ(SlotText(0), "+2");
    OpenAndClaim();
    EXPECT_EQ(lives.restored, 1) << "one life restored fills the lives";
    EXPECT_EQ(packs, (std::vector<int>{1, 1})) << "the rest and one more go to the storage";
    EXPECT_EQ(sources.front(), meta::EnergyStorage::ESourceType::EventChest);
    // The reward counts minutes and the lives manager takes hours: 30 / 60 = 0.5.
    EXPECT_FLOAT_EQ(lives.infinityHours, 0.5f);
    EXPECT_EQ(Profile().GetCurrentChallengeMedalCount(), 4);
    EXPECT_EQ(coins.coins, 5);
    // Six rewards minus the medal make 5, one sound per reward however many icons it sends.
    EXPECT_EQ(Count(UIClip::MenuGemFlying), 5) << "every kind but the medal";
    // The two signals count differently: the medal one carries 1 for 4 medals, the coin one
    // carries the amount, 5.
    EXPECT_NE(std::find(achievements.begin(), achievements.end(),
                        std::make_pair(meta::EAchievementEventType::MedalCountIncreased, 1)),
              achievements.end());
    EXPECT_NE(std::find(achievements.begin(), achievements.end(),
                        std::make_pair(meta::EAchievementEventType::CoinRewardReceived, 5)),
              achievements.end());
}

TEST_F(ChestWindowTest, FullLivesSendEveryPackToTheStorage) {
    Build({});
    // Nothing is missing at 5 of 5, so the single pack goes to storage as one signal of 1 and
    // restored stays 0.
    lives.current = 5;
    lives.maximum = 5;
    lives.perGame = 1;
    Show(Kind::Event, Event({ChestSetItem{ChestSetItemType::LifeRestore, 1}}));
    OpenAndClaim();
    EXPECT_EQ(lives.restored, 0);
    EXPECT_EQ(packs, (std::vector<int>{1}));
}

TEST_F(ChestWindowTest, AMedalWithoutTheLeaderboardIsLoggedAndSkipped) {
    Build({});
    // The medal stands before the coin, so the 3 coins show that the grant goes on after the
    // skipped reward. This fixture does not set a leaderboard manager on its own.
    Show(Kind::Event, Event({ChestSetItem{ChestSetItemType::Medal, 2}, ChestSetItem{ChestSetItemType::Coin, 3}}));
    OpenAndClaim();
    EXPECT_TRUE(Logged("[ChestWindow] no leaderboard manager"));
    EXPECT_EQ(Profile().GetCurrentChallengeMedalCount(), 0);
    EXPECT_EQ(coins.coins, 3) << "the rest is granted";
}

TEST_F(ChestWindowTest, AnEventKindWithoutItsEntryTakesTheLevelEntryAndNoUsableEntryShowsNothing) {
    Build({});
    // Value 9 has no entry of its own, so the lookup logs that and falls back to the Level entry;
    // the window must still appear.
    Show(Kind::Event, Event({ChestSetItem{ChestSetItemType::Coin, 1}}, static_cast<meta::EEventType>(9)));
    EXPECT_TRUE(Logged("[ChestWindow] No chest animation settings for type Event"));
    ASSERT_NE(Window().ChosenAnimation(), nullptr);
    EXPECT_EQ(Window().ChosenAnimation()->WindowType, Kind::Level);
    EXPECT_TRUE(Window().IsShowing());
}

// Drops the entries of `kinds` from the animation settings.
std::function<void(nlohmann::json&)> WithoutEntries(std::vector<std::string> kinds) {
    // kinds is captured by value because the returned function runs later, inside Build, long
    // after the argument is gone.
    return [kinds](nlohmann::json& window) {
        auto& entries = window["_chestAnimationSettings"];
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const nlohmann::json& entry) {
                                         const std::string kind = entry["WindowType"].get<std::string>();
                                         return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
                                     }),
                      entries.end());
    };
}

// what also becomes the test's name, so it may hold only letters, digits and underscores, and must
// differ from the others in the table.
struct BrokenEntryCase {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    Kind kind;
};

class ChestWindowBrokenEntryTest : public ChestWindowTest, public ::testing::WithParamInterface<BrokenEntryCase> {};

TEST_P(ChestWindowBrokenEntryTest, IsLoggedAndTheWindowStaysHiddenAndPaysNothing) {
    const BrokenEntryCase& c = GetParam();
    // There is a reward to pay, 5 coins from either source, so the final 0 proves that nothing was
    // granted and not that the chest was empty.
    Build({ChestSetItem{ChestSetItemType::Coin, 5}}, c.edit);
    std::shared_ptr<Chest::IChestWindowAdditionalParams> extra;
    if (c.kind == Kind::Event) extra = Event({ChestSetItem{ChestSetItemType::Coin, 5}}, static_cast<meta::EEventType>(9));
    Show(c.kind, extra);
    EXPECT_TRUE(Logged("[ChestWindow] Chest animation settings broken!"));
    EXPECT_FALSE(Window().IsShowing()) << "not marked showing with nothing to close";
    EXPECT_FALSE(Window().gameObject().activeSelf());
    // A window that counted as open would keep the game paused without a way to close it, so the
    // shared window state is checked besides the window's own.
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_FALSE(project->Resolve<app::GamePauseManager>().IsPaused()) << "nothing left open pauses the game";
    EXPECT_FALSE(Continue());
    Step(120);
    EXPECT_EQ(coins.coins, 0);
    EXPECT_TRUE(opened.empty());
}

// Three ways to end without a usable entry. Event type 9 falls back to Level, which is removed.
// The Advertisement entry is found but lacks its Opening, and it does not fall back to Level
// although that entry is present. With an empty array the lookup has nothing to find for Level
// itself.
INSTANTIATE_TEST_SUITE_P(
    Entries, ChestWindowBrokenEntryTest,
    ::testing::Values(BrokenEntryCase{"UnknownEventKindAndNoLevelEntry", WithoutEntries({"Level"}), Kind::Event},
                      BrokenEntryCase{"OwnEntryWithoutItsOpening",
                                      [](nlohmann::json& window) {
                                          for (auto& entry : window["_chestAnimationSettings"]) {
                                              if (entry["WindowType"] == "Advertisement") entry["Opening"] = "";
                                          }
                                      },
                                      Kind::Advertisement},
                      BrokenEntryCase{"NoEntriesAtAll",
                                      [](nlohmann::json& window) {
                                          window["_chestAnimationSettings"] = nlohmann::json::array();
                                      },
                                      Kind::Level}),
    [](const ::testing::TestParamInfo<BrokenEntryCase>& info) { return std::string(info.param.what); });

TEST_F(ChestWindowTest, ABrokenShowOverAnOpenChestHidesItAndClaimsNothing) {
    // Only the Level entry is removed: the ad chest still finds its own and shows normally, while
    // event type 9 needs the fallback and fails.
    Build({ChestSetItem{ChestSetItemType::Coin, 10}}, WithoutEntries({"Level"}));
    Show(Kind::Advertisement);
    ASSERT_TRUE(Window().IsShowing());
    ASSERT_TRUE(Continue());
    Step(120);
    ASSERT_TRUE(Window().IsOpened());
    // The failing show arrives on an opened, unclaimed chest of 10 coins. The window must hide,
    // and neither those 10 nor the event's 7 may be paid, so the old chest's pending claim has to
    // be dropped as well.
    Show(Kind::Event, Event({ChestSetItem{ChestSetItemType::Coin, 7}}, static_cast<meta::EEventType>(9)));
    EXPECT_TRUE(Logged("[ChestWindow] Chest animation settings broken!"));
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_FALSE(Continue());
    Step(60);
    EXPECT_EQ(coins.coins, 0) << "neither chest is paid";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Profile().GetCurrentAdChestNumber(), 0);
}

TEST_F(ChestWindowTest, APromoChestPaysThePromotionsRewardAndFinishesIt) {
    auto settings = std::make_shared<online::RemotePromoSettings>();
    settings->Enable = true;
    settings->PromoId = "farm";
    settings->Reward = 250;
    // The promotion is emplaced before Build, which hands it to the chest manager and the
    // container. Settings are loaded before the state is set, and RewardReady is the state from
    // which the claim moves on to Finished.
    promo.emplace([settings] { return std::shared_ptr<const online::RemotePromoSettings>(settings); }, saves, chestBus,
                  nullptr, nullptr);
    promo->OnSettingsLoaded();
    promo->SetState(meta::CrossPromoButtonManager::EState::RewardReady);
    // No chest sets, so the 250 in the slot can come only from the promotion's Reward.
    Build({});
    Show(Kind::Promo);
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_EQ(SlotText(0), "+250");
    EXPECT_FALSE(SlotOn(1));
    EXPECT_EQ(analyticsGroup.CallsOf("ScreenVisit").back().front(), "ChestPromo");
    ASSERT_TRUE(Continue());
    Step(120);
    EXPECT_EQ(promo->GetState(), meta::CrossPromoButtonManager::EState::RewardReady) << "not finished by the opening";
    const std::size_t savesBefore = saves.saves.size();
    ASSERT_TRUE(Continue());
    EXPECT_EQ(promo->GetState(), meta::CrossPromoButtonManager::EState::Finished);
    // The profile keeps the state as a number under the promotion's id, and Finished is stored as
    // 3.
    EXPECT_EQ(Profile().GetCrossPromoState("farm"), 3);
    EXPECT_EQ(coins.coins, 250);
    ASSERT_GT(saves.saves.size(), savesBefore);
    EXPECT_TRUE(saves.saves.back()) << "the claim is saved at once";
    Step(60);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(opened, std::vector<core::EChestType>{core::EChestType::PromoChest});
    const auto reported = analyticsGroup.EventsNamed("promo_reward_received");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(test_support::AnalyticsWire::EventLine(reported.front()), "promo_reward_received currency_added=250");
    EXPECT_EQ(Profile().GetCurrentAdChestNumber(), 0) << "no other kind's bookkeeping";
    EXPECT_EQ(Profile().GetCurrentLevelChestNumber(), 0);
}

}  // namespace
}  // namespace ui_test
