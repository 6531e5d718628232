// The retro checks: each by its key, once per profile, again after a log-in
// change brings a profile that has not run them; the clan check.
#include "analytics/AnalyticsUserSignals.h"
#include "app/flow/GameSignals.h"
#include "level/tasks/difficulty/LevelDifficultyData.h"
#include "level/tasks/difficulty/LevelDifficultyDataJson.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageJson.h"
#include "meta/rewards/achievements/AchievementSilentHandler.h"
#include "meta/rewards/achievements/IAchievementEventHistory.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/rewards/daily/DailyRewardsSettingsJson.h"
#include "online/community/SocialSignals.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/meta/rewards/achievements/AchievementRig.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using meta::EAchievementEventType;
using test_support::Achievement;
using Kind = EAchievementEventType;

// Event history that a test fills by hand. The handler is given a reference to it, so replacing
// the records changes what its next check reads.
class FakeEventHistory final : public meta::IAchievementEventHistory {
public:
    std::vector<meta::AchievementEventRecord> GetRunningEvents() const override { return records; }
    std::vector<meta::AchievementEventRecord> records;
};

struct Fact {
    Kind kind;
    int count;
    std::vector<std::string> param;
    bool operator==(const Fact&) const = default;
};

class AchievementSilentHandlerTest : public ::testing::Test {
protected:
    // Adds the signals the rig does not declare itself, then a recorder for achievement events.
    // Its token joins the rig's own, which keeps the subscription alive as long as the rig.
    AchievementSilentHandlerTest()
        : preferences(folder.path() / "prefs.sqlite"), credentials(folder.path() / "credentials") {
        rig.bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        rig.bus.DeclareSignal<analytics::AnalyticsSetTeamInfoSignal>();
        rig.bus.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        rig.bus.DeclareSignal<online::SocialSystemLoginChangedSignal>();
        rig.tokens.push_back(rig.bus.Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& s) { facts.push_back({s.EventType, s.Count, s.Param}); }));
    }
    // The handler holds references to the rig's bus, profile and system, so it is disposed here,
    // before the members and with them the system are taken down.
    ~AchievementSilentHandlerTest() override {
        if (handler) handler->Dispose();
    }
    // The system has to come first, because the handler takes a reference to it. It also listens
    // to the same bus, so each fact the handler sends is both recorded here and credited to the
    // achievements in the list.
    meta::AchievementSilentHandler& Make(std::vector<meta::SingleAchievementSettings> list = {}) {
        rig.Make(std::move(list));
        handler = std::make_unique<meta::AchievementSilentHandler>(rig.bus, rig.saves, *rig.system, history, &preferences,
                                                                   &credentials);
        handler->Initialize();
        return *handler;
    }
    // Entering the menu is what sets the checks off; neither building nor initializing the handler
    // does it in these tests.
    void EnterMenu() {
        rig.bus.Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{save::GameState::Menu, save::GameState::Empty}));
    }
    // The keys of the checks this profile has already run. A profile without the entry gives an
    // empty list, as for a new player.
    std::vector<std::string> Done() {
        return rig.saves.profile.Get<save::List<std::string>>("achievementSilentList", {});
    }
    // The facts of one check: a fresh handler whose profile ran every other check.
    std::vector<Fact> Only(const std::string& key, std::vector<meta::SingleAchievementSettings> list = {}) {
        // The keys of the nine checks that entering the menu runs. A new check has to be added
        // here as well, or its facts would turn up in the results for every other key.
        save::List<std::string> done{"level_complete_achievements", "level_count_achievements", "level_failed",
                                     "daily_reward", "coin_reward_10000", "energy_storage_is_full_or_empty",
                                     "event_24_hour", "facebook_connected", "medal_count"};
        // The key must be one of those above: find would otherwise return the end, and erasing the
        // end is undefined.
        done.erase(std::find(done.begin(), done.end(), key));
        rig.saves.profile.Set<save::List<std::string>>("achievementSilentList", done);
        Make(std::move(list));
        // Cleared after the handler is built and before the menu, so the result holds what this
        // one run sends and nothing from earlier calls in the test.
        facts.clear();
        EnterMenu();
        return facts;
    }

    test_support::TempDir folder;
    platform::storage::PreferenceStore preferences;
    platform::storage::CredentialStore credentials;
    test_support::AchievementRig rig;
    FakeEventHistory history;
    std::unique_ptr<meta::AchievementSilentHandler> handler;
    std::vector<Fact> facts;
};

TEST_F(AchievementSilentHandlerTest, ANewPlayerGetsNothingYetEveryCheckIsMarkedDone) {
    rig.saves.profile.SetDailyRewardsSettings(meta::DailyRewardsManager::Settings{});
    Make({Achievement(Kind::LevelComplete, "l10", 10), Achievement(Kind::LevelComplete, "l1", 1, {"0"}, true),
          Achievement(Kind::MedalCountIncreased, "m", 5), Achievement(Kind::CoinRewardReceived, "coin_reward_10000", 10000)});
    EnterMenu();
    EXPECT_TRUE(facts.empty());
    // The nine are the keys listed in Only. The clan check has a key of its own and waits for the
    // user and the clan, so it is not among them.
    EXPECT_EQ(Done().size(), 9u);
    EXPECT_EQ(rig.saves.saves, (std::vector<bool>{false})) << "a save at the end of the frame";

    EnterMenu();
    EXPECT_EQ(rig.saves.saves.size(), 1u) << "once per run";
}

TEST_F(AchievementSilentHandlerTest, TheLevelCountCreditsTheFirstTargetAboveTheCurrentLevel) {
    rig.saves.profile.SetCurrentLevel(12);
    Make({Achievement(Kind::LevelComplete, "l10", 10), Achievement(Kind::LevelComplete, "l50", 50)});
    EnterMenu();
    // One fact carrying the whole level serves both achievements: 12 is past the target of 10 and
    // unlocks it, and the same 12 counts towards 50.
    EXPECT_EQ(facts, (std::vector<Fact>{{Kind::LevelComplete, 12, {}}}));
    EXPECT_EQ(rig.unlocked, (std::vector<std::string>{"l10"}));
    EXPECT_EQ(rig.system->GetAchievementProgress("l50").first, 12);
}

TEST_F(AchievementSilentHandlerTest, EachCheckByItsKey) {
    auto& p = rig.saves.profile;
    p.SetCurrentLevel(7);
    // The profile is at level 7, so levels 5 and 6 are behind the player and each gives a fact.
    // Level 9 is still ahead, and "x" is not a number and is passed over without an error.
    EXPECT_EQ(Only("level_complete_achievements",
                   {Achievement(Kind::LevelComplete, "at5", 1, {"5"}, true), Achievement(Kind::LevelComplete, "at6", 1, {"6"}, true),
                    Achievement(Kind::LevelComplete, "at9", 1, {"9"}, true), Achievement(Kind::LevelComplete, "word", 1, {"x"}, true)}),
              (std::vector<Fact>{{Kind::LevelComplete, 1, {"5"}}, {Kind::LevelComplete, 1, {"6"}}}));

    level::LevelDifficultyData failed;
    // A default pass record is enough for a level to count as failed. Levels 3 and 4 both get one,
    // so two facts would show if the check did not stop at the first.
    failed.Records.push_back(level::LevelDifficultyPassRecord{});
    p.SetLevelDifficultyData(3, failed);
    p.SetLevelDifficultyData(4, failed);
    EXPECT_EQ(Only("level_failed"), (std::vector<Fact>{{Kind::LevelFailed, 1, {}}})) << "one fact at most";

    // The stored day is included: Day3 gives one fact for each day from Day1 to Day3, in order.
    p.SetDailyRewardsSettings(meta::DailyRewardsManager::Settings{0, 0, core::EDay::Day3, meta::EDailyRewardsState::Close});
    EXPECT_EQ(Only("daily_reward"), (std::vector<Fact>{{Kind::DailyRewardReceived, 1, {"Day1"}},
                                                       {Kind::DailyRewardReceived, 1, {"Day2"}},
                                                       {Kind::DailyRewardReceived, 1, {"Day3"}}}));

    p.SetCoinCount(500);
    meta::AchievementSaveData counted;
    // The profile has 500 coins but 800 are already counted, so the fact carries 500 - 800 = -300.
    // The saved data has to be set before Only, which builds a new system on it.
    counted.Increase("coin_reward_10000", 800);
    p.SetAchievementsData(counted);
    EXPECT_EQ(Only("coin_reward_10000", {Achievement(Kind::CoinRewardReceived, "coin_reward_10000", 10000)}),
              (std::vector<Fact>{{Kind::CoinRewardReceived, -300, {}}}));
    EXPECT_EQ(rig.system->GetAchievementProgress("coin_reward_10000").first, 500) << "the count ends at the balance";

    // The check looks at several event ids but reports under the single name "event_24_hour". Here
    // the closed event gives both started and won, while the planned one and the unrelated active
    // one add nothing.
    history.records = {{"24_hour", meta::EEventState::Planned, 0}, {"72_hour_v3", meta::EEventState::Closed, 1.0f},
                       {"other", meta::EEventState::Active, 1.0f}};
    EXPECT_EQ(Only("event_24_hour"), (std::vector<Fact>{{Kind::EventStarted, 1, {"event_24_hour"}},
                                                        {Kind::EventWon, 1, {"event_24_hour"}}}));
    // Ended is not enough for a win: the event counts as started only, although its last value is
    // the same 1.0 as that of the closed one above.
    history.records = {{"48_hour", meta::EEventState::Ended, 1.0f}};
    EXPECT_EQ(Only("event_24_hour"), (std::vector<Fact>{{Kind::EventStarted, 1, {"event_24_hour"}}}));

    EXPECT_TRUE(Only("facebook_connected").empty()) << "no stored identity";
    // The user id lives in the preferences and the token in the credential store. The id alone
    // gives no fact, so the check needs more than a trace of an earlier log-in.
    preferences.SetString("fb_user_id", "u1");
    EXPECT_TRUE(Only("facebook_connected").empty()) << "no token";
    credentials.Put("fb_access_token", "secret-token");
    EXPECT_EQ(Only("facebook_connected"), (std::vector<Fact>{{Kind::FacebookConnected, 1, {}}}));

    // The medals take the largest count before their own credit.
    p.SetCurrentChallengeMedalCount(7);
    p.SetCurrentChallengePoint(3);
    counted = {};
    // Only "m2" has progress, so the two achievements of this kind stand at 0 and 2. The larger
    // one is subtracted, 7 - 2 = 5; going by "m1" would give 7 and count two medals twice.
    counted.Increase("m2", 2);
    p.SetAchievementsData(counted);
    EXPECT_EQ(Only("medal_count", {Achievement(Kind::MedalCountIncreased, "m1", 50),
                                   Achievement(Kind::MedalCountIncreased, "m2", 50)}),
              (std::vector<Fact>{{Kind::MedalCountIncreased, 5, {}}, {Kind::ChallengeLevelComplete, 5, {}}}));
    // Only writes its own list over this one, so the difference from the case above is the missing
    // achievements: nothing is subtracted and all 7 medals are credited.
    p.Set<save::List<std::string>>("achievementSilentList", {});
    EXPECT_EQ(Only("medal_count"), (std::vector<Fact>{{Kind::MedalCountIncreased, 7, {}}, {Kind::ChallengeLevelComplete, 3, {}}}))
        << "kinds without achievements count as 0";
}

TEST_F(AchievementSilentHandlerTest, TheLifeStorageCheckCountsPacks) {
    // No value for the packs means a storage that was never written, which must not be taken for
    // an empty one: the first gives no fact and the second does. Ten packs are a full storage and
    // four are neither.
    struct Case {
        std::optional<std::size_t> packs;
        std::vector<Fact> facts;
    } cases[] = {{std::nullopt, {}}, {10, {{Kind::EnergyStorageIsFull, 1, {}}}}, {0, {{Kind::EnergyStorageIsEmpty, 1, {}}}},
                 {4, {}}};
    for (const Case& c : cases) {
        // Writing an empty list and removing the entry are different cases here, so the entry is
        // removed outright. The 99 in the message only marks that case in a failure.
        if (c.packs) rig.saves.profile.SetStoredEnergy(std::vector<meta::EnergyStorage>(*c.packs, meta::EnergyStorage{"id", {}, "", 1}));
        else rig.saves.profile.Remove("energy_storage");
        EXPECT_EQ(Only("energy_storage_is_full_or_empty"), c.facts) << (c.packs ? *c.packs : 99);
    }
}

TEST_F(AchievementSilentHandlerTest, ALogInChangeRunsWhatTheNewProfileHasNotRun) {
    Make();
    EnterMenu();
    EXPECT_EQ(Done().size(), 9u);
    // Stands for another profile being loaded: its list holds one key, and 40 coins give one of
    // the other checks something to report.
    rig.saves.profile.Set<save::List<std::string>>("achievementSilentList", save::List<std::string>{"level_failed"});
    rig.saves.profile.SetCoinCount(40);
    // The handler remembers that it has run and does not look at the profile's list again just
    // because the menu is entered.
    EnterMenu();
    EXPECT_TRUE(facts.empty()) << "the run's checks are done";
    // The log-in change only makes the checks due again; it takes the next entry into the menu to
    // run them.
    rig.bus.Fire(online::SocialSystemLoginChangedSignal{});
    EnterMenu();
    // No achievements are configured, so 0 coins are counted and the fact carries the full
    // balance, 40 - 0. The list grows from its one key to all nine, as checks without a result are
    // marked too.
    EXPECT_EQ(facts, (std::vector<Fact>{{Kind::CoinRewardReceived, 40, {}}}));
    EXPECT_EQ(Done().size(), 9u);
}

TEST_F(AchievementSilentHandlerTest, TheClanCheckRunsOncePerProfileWhenUserAndClanAreKnown) {
    Make();
    online::UserDescription user;
    user.id = "me";
    online::TeamDescription team;
    team.id = "t";
    team.owner = "me";
    // The clan and the user arrive as separate signals in either order. The clan is remembered
    // until the user follows, so the fact comes with the second of the two.
    rig.bus.Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    EXPECT_TRUE(facts.empty()) << "the user is not known yet";
    rig.bus.Fire(analytics::AnalyticsSetUserInfoSignal{online::UserDescription{}});
    EXPECT_TRUE(facts.empty()) << "an empty user is ignored";
    rig.bus.Fire(analytics::AnalyticsSetUserInfoSignal{user});
    // The clan's owner is the user's own id, "me", which makes this a clan the player created
    // rather than joined.
    EXPECT_EQ(facts, (std::vector<Fact>{{Kind::CreateTeam, 1, {}}}));
    // The same clan again gives nothing, because the check's key is now in the profile's list.
    rig.bus.Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    EXPECT_EQ(facts.size(), 1u);

    // Another profile, whose clan is someone else's.
    rig.saves.profile.Set<save::List<std::string>>("achievementSilentList", {});
    // Emptying the stored list is followed by the log-in signal, just as in the test above, so
    // that the handler takes the profile for one that has not run the check.
    rig.bus.Fire(online::SocialSystemLoginChangedSignal{});
    team.owner = "boss";
    // The owner is now "boss" and the user still "me", so the same check reports a joined clan.
    rig.bus.Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    rig.bus.Fire(analytics::AnalyticsSetUserInfoSignal{user});
    EXPECT_EQ(facts, (std::vector<Fact>{{Kind::CreateTeam, 1, {}}, {Kind::JoinTeam, 1, {}}}));
    // Creating and joining share one key, so a profile gets one of the two facts. No other key
    // appears, because this test never enters the menu.
    EXPECT_EQ(Done(), (std::vector<std::string>{"join_and_create_team_1"}));
}

}  // namespace
