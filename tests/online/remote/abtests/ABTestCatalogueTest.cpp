// The catalogue: what each kind's option does, the migration rules, the
// installer's tests in a container, the developer toggles and the texts the
// support link and the analytics take from the running tests.

#include "analytics/AnalyticsUserProperties.h"
#include "tests/support/FakeEventManager.h"
#include "online/packs/ChangeS3ServerSignal.h"
#include "online/remote/abtests/ABTestManagerInstaller.h"
#include "online/remote/abtests/ABTestSaveTypes.h"
#include "online/remote/abtests/MigrationRules.h"
#include "online/remote/abtests/OptionListTests.h"
#include "online/remote/abtests/TwoOptionTests.h"
#include "tests/online/remote/abtests/ABTestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using abtest_test::ABTestWorld;
using abtest_test::kVersion;
using core::GameLevelGroup;
using online::ABTests;

// Adds a second container, `effects`, next to the manager that `Start` makes. A test can hand it
// to `Toggle` directly and watch what one kind writes to the profile, does to the events or
// announces, with no manager involved. The tests that do use the manager fill the profile first,
// because the manager takes its running tests from there.
class ABTestCatalogueTest : public ABTestWorld {
protected:
    ABTestCatalogueTest() {
        // One live event is put in up front so that the event kind has something to clear; the
        // two-option test later expects this list to be empty.
        events.SetCurrentEvents({std::make_shared<test_support::StubEvent>()});
        effects.Bind<save::ISaveManager>().FromInstance(saves);
        effects.Bind<meta::IEventManager>().FromInstance(events);
        effects.DeclareSignal<online::LevelGroupChangedSignal>();
        effects.DeclareSignal<online::ChangeS3ServerSignal>();
        effects.Build();
        // The counters only ever go up, so a test that wants the count of a single toggle sets
        // them back to zero itself.
        _group = effects.Bus().Subscribe<online::LevelGroupChangedSignal>([this] { ++effectGroupChanged; });
        _server = effects.Bus().Subscribe<online::ChangeS3ServerSignal>([this] { ++serverChanged; });
    }
    // A missing key reads as false, exactly like a stored false, so a false result alone does not
    // show that the key was written.
    bool Flag(const char* key) { return Profile().Get<bool>(key, false); }
    // Makes one MoreAds test the whole set of running multiple tests in the profile. The option
    // and version are assigned after construction, so the caller's values replace whatever the
    // constructor set and a saved state of any age can be staged.
    void RunningMoreAds(std::vector<std::string> options, int option, int version) {
        auto test = std::make_shared<online::MultipleTestGeneric>(ABTests::MoreAds, 2, std::move(options), true);
        test->SelectedOption = option;
        test->Version = version;
        Profile().SetRunningMultipleTests<online::IMultipleTest>({test});
    }

    // Declared before `effects`, which is bound to it: members are destroyed in reverse order, so
    // the container goes while the events still exist.
    test_support::FakeEventManager events;
    platform::di::DiContainer effects;
    int effectGroupChanged = 0;
    int serverChanged = 0;

private:
    // Declared last, so the subscriptions are destroyed before the container whose bus they belong
    // to and before the counters their handlers raise.
    platform::signals::SubscriptionToken _group;
    platform::signals::SubscriptionToken _server;
};

TEST_F(ABTestCatalogueTest, TwoOptionKindsWriteTheirProfileValues) {
    struct Case {
        std::shared_ptr<online::IABTest> test;
        const char* key;  // nullptr: the option only
        bool firesGroupChange;
    };
    // The profile key belongs to the kind and not to the test's name, and two kinds may share one:
    // both the return-home and the multiclick rows expect "return_home".
    const std::vector<Case> cases = {
        {std::make_shared<online::ABTestReturnHome>(ABTests::ReturnHome, 1), "return_home", false},
        {std::make_shared<online::ABTestMulticlick>(ABTests::Multiclick, 1), "return_home", false},
        {std::make_shared<online::ABTestHintTutorial>(ABTests::HintTutorial, 1), "hint_tutorial", false},
        {std::make_shared<online::ABTestStars>(ABTests::StarTest, 1), "stars_test", true},
        {std::make_shared<online::ABTestEvent>(ABTests::Event, 1), "event_ab", true},
        {std::make_shared<online::ABTestNewCDN>(ABTests::NewCDN, 1), "ab_new_cdn", false},
        {std::make_shared<online::ABTestDoubleTripleAd>(ABTests::DoubleTripleAdTest, 1), nullptr, false},
        {std::make_shared<online::ABTestFPS>(ABTests::FpsTest, 1), nullptr, false},
        {std::make_shared<online::ABTestTutorials>(ABTests::TutorialsTest, 1), nullptr, false},
    };
    for (const auto& c : cases) {
        for (bool flag : {true, false}) {
            // Emptying the profile before each toggle keeps a value left by the previous row from
            // satisfying the check, which matters most for the two rows that share a key. It also
            // lets the rows without a key demand a completely empty profile.
            Profile().LoadFromJSON("{}");
            effectGroupChanged = 0;
            c.test->Toggle(flag, effects);
            EXPECT_EQ(c.test->IsEnabled(), flag) << c.test->GetId();
            EXPECT_EQ(c.test->GetOptionValue(), flag ? "ENABLED" : "DISABLED");
            if (c.key != nullptr) {
                EXPECT_EQ(Flag(c.key), flag) << c.test->GetId();
            } else {
                // For kinds without a key the whole profile must still be an empty JSON object, so
                // a write under any name at all would show up here.
                EXPECT_TRUE(nlohmann::json::parse(Profile().GetJson()).empty()) << c.test->GetId();
            }
            EXPECT_EQ(effectGroupChanged, c.firesGroupChange ? 1 : 0) << c.test->GetId();
        }
    }
    EXPECT_TRUE(events.GetCurrentEvents()->empty()) << "the event test resets the live events";
    // This counter is not reset inside the loop, so it adds up over every row: one signal for true
    // and one for false from the single content-server row make 2.
    EXPECT_EQ(serverChanged, 2) << "the content-server test announces both of its options";
    // Toggle(container) flips.
    auto flip = std::make_shared<online::ABTestHintTutorial>(ABTests::HintTutorial, 1);
    // Without a flag the new state is the opposite of the current one. A new test starts switched
    // off, so the first call enables it and the second disables it.
    flip->Toggle(effects);
    EXPECT_TRUE(flip->IsEnabled());
    EXPECT_TRUE(Flag("hint_tutorial"));
    flip->Toggle(effects);
    EXPECT_FALSE(flip->IsEnabled());
}

TEST_F(ABTestCatalogueTest, LevelGroupKindsSetTheGroupAndItsFlag) {
    // These three kinds share one effect: on writes group B and marks the profile as grouped, off
    // writes group A. The grouped mark is checked only after switching on.
    for (auto test : std::vector<std::shared_ptr<online::IABTest>>{
             std::make_shared<online::ABTestLevelGroup>(ABTests::LevelsGroup, 1),
             std::make_shared<online::ABTestLevel4Length>(ABTests::Level4Length, 1),
             std::make_shared<online::ABTestEconomy>(ABTests::Economy, 1)}) {
        Profile().LoadFromJSON("{}");
        test->Toggle(true, effects);
        EXPECT_EQ(Profile().GetLevelGroup(), GameLevelGroup::B);
        EXPECT_TRUE(Profile().GetIsGroupLevel());
        test->Toggle(false, effects);
        EXPECT_EQ(Profile().GetLevelGroup(), GameLevelGroup::A);
    }
    // `option` is the number passed to `Toggle`, `group` the level group the profile should then
    // hold, and `selected` the option the test should keep, which need not equal the number
    // passed.
    struct Case {
        int option;
        GameLevelGroup group;
        int selected;
    };
    online::ABCDETestLevelGroup five(ABTests::Balance, 13, {"A", "B", "C", "D", "E"}, true);
    // With five options any number wraps into 0 to 4, negatives included: 7 becomes 2 (C), -3
    // becomes 2 (C) and -1 becomes 4 (E). The expected groups alternate between C and E, so each
    // row really changes the group and should announce it once.
    for (const Case& c : {Case{7, GameLevelGroup::C, 2}, Case{4, GameLevelGroup::E, 4}, Case{-3, GameLevelGroup::C, 2},
                          Case{-1, GameLevelGroup::E, 4}}) {
        effectGroupChanged = 0;
        five.Toggle(c.option, effects);
        EXPECT_EQ(Profile().GetLevelGroup(), c.group) << c.option;
        EXPECT_EQ(five.SelectedOption, c.selected) << c.option;
        EXPECT_EQ(effectGroupChanged, 1);
    }
    online::ABCTestLevelGroup three(ABTests::ABCLevelGroup, 6);
    // The three-option kind does not wrap. Option 5 is kept as 5 and still gives group C, where
    // wrapping would have given 2.
    for (const Case& c : {Case{0, GameLevelGroup::A, 0}, Case{1, GameLevelGroup::B, 1}, Case{2, GameLevelGroup::C, 2},
                          Case{5, GameLevelGroup::C, 5}}) {
        three.Toggle(c.option, effects);
        EXPECT_EQ(Profile().GetLevelGroup(), c.group) << c.option;
        EXPECT_EQ(three.SelectedOption, c.selected);
    }
    online::ABCDETestEconomy economy(ABTests::NewEconomy, 13, {"E1", "E2", "E3", "E4", "E5"}, true);
    // The economy kind wraps in the same way, 6 becoming 1 of five, but it writes the economy
    // group where the kinds above write the level group.
    economy.Toggle(6, effects);
    EXPECT_EQ(Profile().GetEconomyGroup(), save::EconomyGroup::E2);
    EXPECT_EQ(economy.GetOptionValue(), "E2");
}

TEST_F(ABTestCatalogueTest, OptionsMoveOnAndTheExtraTimeTestNeverMoves) {
    online::MultipleTestGeneric sales(ABTests::SalesGroup, 5, {"S1", "S2", "S3", "S4", "S5"}, true);
    sales.SelectedOption = 4;
    // Without a number the test steps to the next option and wraps at the end: from 4, the last of
    // five, to 0, which is S1. With a number it jumps there directly, and 12 wraps to 2, which is
    // S3.
    sales.Toggle(effects);
    EXPECT_EQ(sales.GetOptionValue(), "S1");
    sales.Toggle(12, effects);
    EXPECT_EQ(sales.GetOptionValue(), "S3");
    online::ABCTestGeneric abc(ABTests::AdTypes, 3);
    abc.SelectedOption = 2;
    abc.Toggle(effects);
    EXPECT_EQ(abc.GetOptionValue(), "A");
    EXPECT_EQ(abc.Arguments(), (std::vector<std::string>{"A", "B", "C"}));
    online::ABCDTestExtraTime extra(ABTests::ExtraTime, 3, {"T1", "T2"}, true);
    // Neither the step nor the explicit option 1 may move this kind, so it still reports T1
    // although T2 is on offer.
    extra.Toggle(effects);
    extra.Toggle(1, effects);
    EXPECT_EQ(extra.GetOptionValue(), "T1");
}

TEST_F(ABTestCatalogueTest, TheMoreAdsRulesRewriteSavedOptionsOnce) {
    const std::vector<std::string> oldAds{"A", "B", "OLD_ADS", "X", "Y", "Z"};
    const std::vector<std::string> plain{"P0", "P1", "P2", "P3", "P4", "P5"};
    // No MORE_ADS name is in this list, so such a result shows that a rule replaced the options
    // themselves. In the last row the result V4 is simply index 4 of this list, which shows it was
    // left alone.
    std::vector<std::string> noInterstitials{"V0", "V1", "ADS_MORE_RW_NO_INT", "V3", "V4", "V5", "V6", "V7"};
    struct Case {
        const char* startVersion;
        std::vector<std::string> options;
        int option;
        int version;
        std::string expected;
        int expectedVersion;
    };
    // "0123": bucket 71 for DistributionId 2.
    const std::vector<Case> cases = {
        {"2.12.4", oldAds, 2, 0, "OLD_ADS", 2},   // a player since 2.12 keeps it
        {"2.11.0", oldAds, 2, 0, "Y", 2},         // 2 + (71 / 25)
        {"", oldAds, 0, 0, "A", 2},               // offers OLD_ADS but does not hold it
        {"", plain, 1, 0, "P5", 2},               // 3 + the first third above 71
        {"", plain, 2, 0, "P2", 2},
        {"2.11.0", noInterstitials, 4, 1, "MORE_ADS_V3", 2},
        {"2.11.0", noInterstitials, 0, 1, "MORE_ADS_V3", 2},  // chosen again among four: 71 / 25
        {"2.11.0", noInterstitials, 7, 1, "MORE_ADS_V4", 2},  // past the old sixth: the last of the four
        {"2.11.0", noInterstitials, 4, 2, "V4", 2},           // past both rules
    };
    for (const auto& c : cases) {
        Profile().LoadFromJSON("{}");
        Profile().SetLatestABVersion(std::string(kVersion));
        Profile().Set<std::string>("analytics_start_version", c.startVersion);
        RunningMoreAds(c.options, c.option, c.version);
        // The saved test, its version and the start version must all be in the profile by now,
        // because the rules work on them while the manager starts.
        Start({}, {}, {}, online::ABTestManagerInstaller::DefinedMigrationRules());
        // A cast to a reference throws std::bad_cast if the running test is of another kind, so
        // the row fails instead of reading the wrong object.
        const auto& moreAds =
            dynamic_cast<const online::MultipleTestGeneric&>(*manager->GetRunningMultipleTest("MoreAds"));
        EXPECT_EQ(moreAds.GetOptionValue(), c.expected) << c.startVersion << " " << c.option << " v" << c.version;
        EXPECT_EQ(moreAds.Version, c.expectedVersion);
        // Looks in the stored text and not in the manager, since a new version held only in memory
        // would let the rules run again at the next start.
        EXPECT_NE(Profile().Get<std::string>("running_multiple_tests", "").find("\"Version\":" + std::to_string(c.expectedVersion)),
                  std::string::npos)
            << "saved after the pass";
    }
}

TEST_F(ABTestCatalogueTest, TheBoostersReworkRuleSwitchesTheTestOnBelowLevelFortyAtEveryStart) {
    // The limit is exclusive: level 39 still switches the test on, level 40 does not, and level 0
    // counts as below it.
    for (const auto& [level, enabled] : std::vector<std::pair<int, bool>>{{39, true}, {40, false}, {0, true}}) {
        Profile().LoadFromJSON("{}");
        Profile().SetLatestABVersion(std::string(kVersion));
        Profile().SetCurrentLevel(level);
        Profile().SetRunningABTests<online::IABTest>(
            {std::make_shared<online::ABTestGeneric>(ABTests::BoostersRework, 3)});
        Start({}, {}, {}, online::ABTestManagerInstaller::DefinedMigrationRules());
        EXPECT_EQ(manager->GetRunningTest("BoostersRework")->IsEnabled(), enabled) << level;
    }
}

TEST_F(ABTestCatalogueTest, TheInstallerMakesTheManagerAtOnceWithTheCatalogue) {
    platform::di::DiContainer project;
    project.Bind<save::ISaveManager>().FromInstance(saves);
    project.BindInstance(core::GameVersion{kVersion});
    project.DeclareSignal<online::LevelGroupChangedSignal>();
    project.DeclareSignal<save::SaveReloadSignal>();
    project.Install<online::ABTestManagerInstaller>();
    project.Build();
    // The test declares only the two signals above, so this one has to come from the installer.
    EXPECT_TRUE(project.Bus().IsDeclared<online::ABTestSettingsChangedSignal>());
    auto& manager = project.Resolve<online::ABTestManager>();
    // The interface and the concrete type must lead to one object; with two managers, a toggle
    // made through one would not be seen through the other.
    EXPECT_EQ(&project.Resolve<online::IABTestManager>(), &manager);
    // No start method is called here, yet the line already lists chosen options and the profile
    // already holds group C, so the manager has done its starting pass by the time it is resolved.
    EXPECT_EQ(manager.GetSupportUrlVersionString(), "(5_lvl,CL3,S4,C)");
    EXPECT_EQ(Profile().GetLevelGroup(), GameLevelGroup::C);
    project.Dispose();
}

TEST_F(ABTestCatalogueTest, DeveloperTogglesChangeRunningTestsOrStartDefinedOnes) {
    Profile().SetLatestABVersion(std::string(kVersion));
    // The name and the kind are mixed on purpose of the check below: the test runs as
    // HalloweenBalance, but its kind writes "hint_tutorial".
    Profile().SetRunningABTests<online::IABTest>(
        {std::make_shared<online::ABTestHintTutorial>(ABTests::HalloweenBalance, 5)});
    Profile().SetRunningMultipleTests<online::IMultipleTest>({std::make_shared<online::MultipleTestGeneric>(
        ABTests::ChallengeTime, 12, std::vector<std::string>{"CL1", "CL2", "CL3"}, true)});
    auto& manager = Start({std::make_shared<online::ABTestGeneric>(ABTests::Hints, 5, 0)});
    // The count and the cleared save list are taken after `Start`, so only what the toggles
    // themselves do is measured.
    const int before = settingsChanged;
    saves.saves.clear();
    manager.ToggleTest("halloween_balance", true);
    EXPECT_TRUE(manager.GetRunningTest("HalloweenBalance")->IsEnabled());
    EXPECT_TRUE(Flag("hint_tutorial")) << "the kind's effect ran";
    EXPECT_EQ(saves.saves.size(), 2u);
    EXPECT_EQ(settingsChanged, before + 1);
    // The declared name is not a GetId: the running test is not found, and no defined test has it.
    manager.ToggleTest(ABTests::HalloweenBalance, false);
    EXPECT_TRUE(manager.GetRunningTest("HalloweenBalance")->IsEnabled());
    EXPECT_EQ(settingsChanged, before + 1);
    // The one-argument form finds it by CompareId.
    manager.ToggleTest(ABTests::HalloweenBalance);
    EXPECT_FALSE(manager.GetRunningTest("HalloweenBalance")->IsEnabled());
    // A defined test that does not run yet starts enabled.
    ASSERT_FALSE(manager.IsABTestRunning("Hints"));
    // False is passed, yet the test ends up enabled: for a defined test that is not running, the
    // call starts it and the flag does not count.
    manager.ToggleTest(ABTests::Hints, false);
    ASSERT_TRUE(manager.IsABTestRunning("Hints"));
    EXPECT_TRUE(manager.GetRunningTest("Hints")->IsEnabled());
    // The A/B/C and multiple toggles announce even without a matching test.
    const int beforeMultiple = settingsChanged;
    manager.ToggleMultipleTest("challenge_time");
    // Option 7 of three wraps to 1, which is the CL2 checked below.
    manager.ToggleMultipleTest("ChallengeTime", 7);
    manager.ToggleABCTest("nothing");
    EXPECT_EQ(manager.GetRunningMultipleTest("ChallengeTime")->GetOptionValue(), "CL2");
    EXPECT_EQ(settingsChanged, beforeMultiple + 3);
}

TEST_F(ABTestCatalogueTest, TheSupportLineAndTheUserPropertiesCarryTheRunningOptions) {
    auto challenge = std::make_shared<online::MultipleTestGeneric>(
        ABTests::ChallengeTime, 12, std::vector<std::string>{"CL1", "CL2", "CL3"}, true);
    challenge->SelectedOption = 1;
    auto sales = std::make_shared<online::MultipleTestGeneric>(
        ABTests::SalesGroup, 5, std::vector<std::string>{"S1", "S2", "S3", "S4"}, true);
    sales->SelectedOption = 3;
    Profile().SetLatestABVersion(std::string(kVersion));
    EXPECT_EQ(Start().GetSupportUrlVersionString(), "");
    Profile().SetRunningMultipleTests<online::IMultipleTest>({challenge, sales});
    auto& manager = Start({std::make_shared<online::ABTestGeneric>(ABTests::Hints, 5, 0)});
    // Only running tests appear, each by its option text. Hints is defined but not running, so it
    // adds nothing.
    EXPECT_EQ(manager.GetSupportUrlVersionString(), "(CL2,S4)");
    analytics::AnalyticsUserProperties properties;
    manager.InitUserProperties(properties);
    // The maps are compared whole, so an extra property, such as one for Hints, would fail as
    // surely as a missing one.
    EXPECT_EQ(properties.Values(), (std::map<std::string, std::string>{{"ab_test_challenge_time", "CL2"},
                                                                       {"ab_test_sales_group", "S4"}}));
    // The two running multiple tests are not part of this list. Once Hints is started it is both
    // defined and running, and the count must still be 1.
    ASSERT_EQ(manager.GetAllTests().size(), 1u) << "the defined test, not running: listed once";
    manager.ToggleTest(ABTests::Hints);
    EXPECT_EQ(manager.GetAllTests().size(), 1u);
}

}  // namespace
