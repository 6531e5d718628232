// The start pass: what starts for which player and version, the filters and
// the "ab.json" overrides, and the running tests kept in and restored from the
// profile (also one a cloud save replaced).

#include "online/backend/records/LocationDescriptionJson.h"
#include "online/remote/abtests/ABTestManagerInstaller.h"
#include "online/remote/abtests/ABTestSaveTypes.h"
#include "online/remote/abtests/OptionListTests.h"
#include "online/remote/abtests/TwoOptionTests.h"
#include "tests/online/remote/abtests/ABTestWorld.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using abtest_test::ABTestWorld;
using abtest_test::kVersion;
using core::GameLevelGroup;
using online::ABTests;

// Runs the manager's start pass against a prepared profile and checks which tests run, with which
// option, and what is written back. The pass runs while Start builds the manager, so a case puts
// the level, group, country, saved tests and "ab.json" in place first. The pass restores the
// running tests from the profile, then starts defined tests not yet running, but only if the
// profile's latest version differs from the manager's. A second Start keeps the profile, so a case
// that wants a fresh start clears it or passes another version.
std::shared_ptr<online::ABTestGeneric> TwoOption(ABTests id, int distribution, int chance, bool oldUsers = false) {
    return std::make_shared<online::ABTestGeneric>(id, distribution, chance, oldUsers);
}

// Old users are allowed by default here, while TwoOption leaves them out, so a case about
// returning players has to pass the flag it relies on.
std::shared_ptr<online::MultipleTestGeneric> Multiple(ABTests id, int distribution, std::vector<std::string> options,
                                                      bool oldUsers = true) {
    return std::make_shared<online::MultipleTestGeneric>(id, distribution, std::move(options), oldUsers);
}

class ABTestStartPassTest : public ABTestWorld {
protected:
    // The country is kept in the profile, so it has to be set after LoadFromJSON, which replaces
    // the profile.
    void SetCountry(const std::string& country) {
        online::LocationDescription location;
        location.country = country;
        Profile().SetLocationInfo(location);
    }
    // Gives the raw JSON text. A missing key gives an empty text, in which a search finds nothing,
    // so a check that a name is absent also holds when nothing was saved.
    std::string Saved(const char* key) { return Profile().Get<std::string>(key, std::string()); }
};

TEST_F(ABTestStartPassTest, ANewVersionStartsTheCatalogueForANewPlayer) {
    // "0123": buckets 32 (RateWindowV5), 44 (ChallengeTime), 79 (SalesGroup), 48 (Balance).
    auto& manager = Start({}, {}, online::ABTestManagerInstaller::DefinedMultipleTests(),
                          online::ABTestManagerInstaller::DefinedMigrationRules());
    // The string joins the selected options in the order in which the tests run, so it also fixes
    // that order.
    EXPECT_EQ(manager.GetSupportUrlVersionString(), "(5_lvl,CL3,S4,C)") << "an equal share each, chances unused";
    EXPECT_EQ(manager.GetRunningMultipleTest("RateWindowV5")->GetOptionValue(), "5_lvl");
    EXPECT_EQ(manager.GetRunningMultipleTest("balance")->GetOptionValue(), "C");
    // Balance has an effect beyond its own option: the chosen C becomes the player's level group,
    // which is announced once.
    EXPECT_EQ(Profile().GetLevelGroup(), GameLevelGroup::C);
    EXPECT_TRUE(Profile().GetIsGroupLevel());
    EXPECT_EQ(groupChanged, 1);
    EXPECT_EQ(settingsChanged, 1);
    EXPECT_EQ(Profile().GetLatestABVersion(), std::optional<std::string>(kVersion));
    EXPECT_NE(Saved("running_multiple_tests").find("\"CL3\""), std::string::npos);
    // Without this check the loop below would also pass if nothing had been saved.
    EXPECT_FALSE(saves.saves.empty());
    for (bool forced : saves.saves) EXPECT_FALSE(forced) << "saved at the end of the frame";
    EXPECT_TRUE(Logged({"Start Multiple test rate_window_v5 with selected option: 5_lvl"})) << AllLogs();
}

TEST_F(ABTestStartPassTest, TheSameVersionStartsNothingAndANewOneOnlyTestsNotRunning) {
    // Five options get 20 buckets each, so bucket 79 falls in 60-79, index 3, which is S4.
    Start({}, {}, {Multiple(ABTests::SalesGroup, 5, {"S1", "S2", "S3", "S4", "S5"})});
    ASSERT_EQ(manager->GetRunningMultipleTest("SalesGroup")->GetOptionValue(), "S4");
    // Another device (bucket 71) changes no option that runs.
    host().Application().deviceUniqueIdentifier = "/";
    // The same definition is passed again. A second copy started beside the restored test would
    // show as a size of 2 below.
    Start({}, {}, {Multiple(ABTests::SalesGroup, 5, {"S1", "S2", "S3", "S4", "S5"})});
    EXPECT_EQ(manager->GetRunningMultipleTests().size(), 1u);
    EXPECT_EQ(manager->GetRunningMultipleTest("SalesGroup")->GetOptionValue(), "S4");
    EXPECT_EQ(settingsChanged, 2) << "every pass announces";

    // The new version makes the pass look at the definitions again. SalesGroup already runs and is
    // passed over; ChallengeTime is new, and bucket 5 lies in the first share of 20, so it gets
    // CL1.
    Start({}, {},
          {Multiple(ABTests::SalesGroup, 5, {"S1", "S2", "S3", "S4", "S5"}),
           Multiple(ABTests::ChallengeTime, 12, {"CL1", "CL2", "CL3", "CL4", "CL5"})},
          {}, "1.0.0.2");
    EXPECT_EQ(manager->GetSupportUrlVersionString(), "(S4,CL1)") << "bucket 5 of the new device";
    EXPECT_EQ(Profile().GetLatestABVersion(), std::optional<std::string>("1.0.0.2"));
}

TEST_F(ABTestStartPassTest, AReturningPlayerGetsOnlyTestsForOldUsers) {
    // Level 12 makes this a returning player. The chances of 100 keep the bucket out of it: a test
    // that only lost its draw would still be running, with its option off.
    Profile().SetCurrentLevel(12);
    Start({TwoOption(ABTests::Hints, 5, 100), TwoOption(ABTests::Help, 5, 100, true)}, {},
          {Multiple(ABTests::SalesGroup, 5, {"S1", "S2"}, false), Multiple(ABTests::ChallengeTime, 12, {"CL1"}, true)});
    EXPECT_FALSE(manager->IsABTestRunning("Hints"));
    EXPECT_TRUE(manager->IsABTestRunning("Help"));
    EXPECT_FALSE(manager->IsMultipleTestRunning("SalesGroup"));
    EXPECT_TRUE(manager->IsMultipleTestRunning("ChallengeTime"));
}

TEST_F(ABTestStartPassTest, GroupTestsStartByTheLevelGroupAndWaitForTheNextVersionOtherwise) {
    // A new object is made for each Start, so the state one pass leaves on a test cannot reach the
    // next. The chance of 0 means that only the group lists can switch the test on.
    const auto groupTest = [] {
        auto test = std::make_shared<online::ABTestForConcreteGroup>(ABTests::Event, 5, 0);
        test->EnabledGroups = {GameLevelGroup::B};
        test->DisabledGroups = {GameLevelGroup::C};
        return test;
    };
    struct Case {
        GameLevelGroup group;
        // Empty means the test does not run at all, which is not the same as running with its
        // option off.
        std::optional<bool> enabled;
    };
    for (const Case& c : {Case{GameLevelGroup::B, true}, Case{GameLevelGroup::C, false}, Case{GameLevelGroup::A, {}}}) {
        // This also removes the version recorded in the previous round; with it still there, the
        // pass would start nothing for the next group.
        Profile().LoadFromJSON("{}");
        Profile().SetLevelGroup(c.group);
        Start({groupTest()});
        const auto running = manager->GetRunningTest("Event");
        ASSERT_EQ(running != nullptr, c.enabled.has_value()) << static_cast<int>(c.group);
        if (c.enabled) {
            EXPECT_EQ(running->IsEnabled(), *c.enabled) << "the override and chance play no part";
        }
    }
    EXPECT_TRUE(Logged({"Start AB test event skip for group A"})) << AllLogs();
    // The profile is not cleared here: it is the one left by group A, without an Event test. The
    // change of group alone would not start the test under the old version, so the next Start
    // passes a new one.
    Profile().SetLevelGroup(GameLevelGroup::B);
    Start({groupTest()}, {}, {}, {}, "1.0.0.2");
    ASSERT_NE(manager->GetRunningTest("Event"), nullptr);
    EXPECT_TRUE(manager->GetRunningTest("Event")->IsEnabled());
}

TEST_F(ABTestStartPassTest, CountryTestsRunWithTheirChanceOnlyInTheirCountries) {
    for (const auto& [country, enabled] : std::vector<std::pair<std::string, bool>>{{"US", true}, {"DE", false}}) {
        // The profile is cleared before the country is set, so that the recorded version goes and
        // the country stays.
        Profile().LoadFromJSON("{}");
        SetCountry(country);
        // A chance of 100 leaves the country as the only reason for being off. Outside its
        // countries the test still starts, but disabled, so the pointer is not null for DE either.
        auto test = std::make_shared<online::ABTestForCountry>(ABTests::RussianAds, 5, 100);
        test->EnabledCountries = {"US", "GB"};
        Start({test});
        ASSERT_NE(manager->GetRunningTest("RussianAds"), nullptr) << country;
        EXPECT_EQ(manager->GetRunningTest("RussianAds")->IsEnabled(), enabled) << country;
    }
    EXPECT_TRUE(Logged({"Try start AB test russian_ads for country US with chance: 100"})) << AllLogs();
    EXPECT_TRUE(Logged({"AB test russian_ads disabled for country DE"})) << AllLogs();
}

TEST_F(ABTestStartPassTest, TheMoreAdsKindSkipsItsCountriesAndStartsWithItsChances) {
    const auto moreAds = [] {
        auto test = std::make_shared<online::ABCDETestMoreAds>(
            ABTests::MoreAds, 2, std::vector<std::string>{"MORE_ADS_V1", "MORE_ADS_V2", "MORE_ADS_V3", "MORE_ADS_V4"},
            true);
        test->DisabledCountries = {"RU"};
        return test;
    };
    SetCountry("RU");
    Start({}, {}, {moreAds()});
    // Here the country keeps the test from running at all, whereas ABTestForCountry runs as
    // disabled.
    EXPECT_FALSE(manager->IsMultipleTestRunning("MoreAds"));
    SetCountry("US");
    // The profile is kept from the first Start, so it takes another version for the pass to
    // consider the test again.
    Start({}, {}, {moreAds()}, {}, "1.0.0.2");
    // Bucket 71: the cut points 20, 40, 60, 80 give the fourth option (an equal split would give the third).
    ASSERT_TRUE(manager->IsMultipleTestRunning("MoreAds"));
    EXPECT_EQ(manager->GetRunningMultipleTest("MoreAds")->GetOptionValue(), "MORE_ADS_V4");
}

TEST_F(ABTestStartPassTest, AbJsonChangesTheCoverageOfATwoOptionTest) {
    // "0123" puts the test (DistributionId 5) in bucket 79; its own chance is 50.
    struct Case {
        std::string abJson;
        // The coverage the pass must end with. "DISABLED" turns the number round: a coverage of 30
        // leaves 100 - 30 = 70 percent on. A fraction is cut off, 30.9 to 30, and the result stays
        // within 0 to 100, so 150 gives 100, as does -20 under "DISABLED".
        int percent;
    };
    // An entry counts only under the underscored identifier and with a numeric coverage; the
    // option may be left out but not be null. In the other cases, broken JSON included, the test
    // keeps its own 50.
    const std::vector<Case> cases = {
        {R"({"hints": {"option": "DISABLED", "coverage": 30}})", 70},
        {R"({"hints": {"option": "disabled", "coverage": 15}})", 85},
        {R"({"hints": {"option": "ENABLED", "coverage": 30}})", 30},
        {R"({"hints": {"coverage": 90}})", 90},
        {R"({"hints": {"coverage": 30.9}})", 30},
        {R"({"hints": {"option": "DISABLED", "coverage": "30"}})", 50},
        {R"({"hints": {"option": null, "coverage": 30}})", 50},
        {R"({"hints": {"option": "ENABLED"}})", 50},
        {R"({"hints": {"option": "ENABLED", "coverage": 150}})", 100},
        {R"({"hints": {"option": "DISABLED", "coverage": -20}})", 100},
        {R"({"Hints": {"coverage": 90}})", 50},
        {R"({"other": {"coverage": 90}})", 50},
        {R"({"hints": 90})", 50},
        {R"(["hints"])", 50},
        {R"({"hints": )", 50},
    };
    for (const auto& c : cases) {
        // Without an empty profile the version recorded by the case before would keep the test
        // from starting.
        Profile().LoadFromJSON("{}");
        core::FilePrefetcher::Reset();
        // The file has to be stored before Start, since the pass reads it while the manager is
        // built.
        core::FilePrefetcher::Store("ab.json", c.abJson);
        Start({TwoOption(ABTests::Hints, 5, 50)});
        ASSERT_NE(manager->GetRunningTest("Hints"), nullptr) << c.abJson;
        // Only 85, 90 and 100 switch bucket 79 on. The results 30, 50 and 70 all leave it off, so
        // it is the log line checked next that tells them apart.
        EXPECT_EQ(manager->GetRunningTest("Hints")->IsEnabled(), 79 < c.percent) << c.abJson;
        EXPECT_TRUE(Logged({"Start AB test hints with coverage " + std::to_string(c.percent) + "%"}))
            << c.abJson << "\n" << AllLogs();
        // Many cases expect the same percent, so a line left from an earlier case could satisfy
        // Logged for a later one.
        log->entries.clear();
    }
}

TEST_F(ABTestStartPassTest, RetiredTestsAreDroppedFromTheProfile) {
    // With the manager's own version saved, the pass starts nothing, so whatever runs afterwards
    // was restored from the profile.
    Profile().SetLatestABVersion(std::string(kVersion));
    Profile().SetRunningABTests<online::IABTest>(
        {std::make_shared<online::ABTestNewCDN>(ABTests::NewCDN, 5), TwoOption(ABTests::Hints, 5, 50)});
    Profile().SetRunningABCTests<online::IABCTest>({std::make_shared<online::ABCTestGeneric>(ABTests::RateWindow, 3)});
    Profile().SetRunningMultipleTests<online::IMultipleTest>({Multiple(ABTests::BalanceTest, 3, {"A"}),
                                                             Multiple(ABTests::AdTestEconomy, 3, {"A"}),
                                                             Multiple(ABTests::SalesGroup, 5, {"S1"})});
    Start();
    EXPECT_EQ(manager->GetRunningTests().size(), 1u);
    EXPECT_TRUE(manager->GetRunningABCTests().empty());
    // Two-option tests come before multiple ones in the string, so this shows that Hints and
    // SalesGroup are the two left.
    EXPECT_EQ(manager->GetSupportUrlVersionString(), "(DISABLED,S1)");
    EXPECT_EQ(Saved("running_ab_tests").find("NewCDN"), std::string::npos);
    EXPECT_EQ(Saved("running_multiple_tests").find("BalanceTest"), std::string::npos);
    // The quotes keep a longer name such as RateWindowV5 from counting as a match.
    EXPECT_EQ(Saved("running_abc_tests").find("\"RateWindow\""), std::string::npos);
}

TEST_F(ABTestStartPassTest, EveryKindIsSavedAndRestoredAsItself) {
    auto group = std::make_shared<online::ABTestForConcreteGroup>(ABTests::Event, 7, 40, true);
    group->EnabledGroups = {GameLevelGroup::B, GameLevelGroup::E};
    group->DisabledGroups = {GameLevelGroup::C};
    group->Enabled = true;
    auto country = std::make_shared<online::ABTestForCountry>(ABTests::RussianAds, 8, 60);
    country->EnabledCountries = {"RU", "BY"};
    country->EnabledOption = "ON";
    country->DisabledOption = "OFF";
    // The restored tests are compared with this list by index, so the order has to survive saving
    // as well.
    const online::ABTestList twoOptions = {
        std::make_shared<online::ABTestGeneric>(ABTests::Hints, 1, 10),
        std::make_shared<online::ABTestLevelGroup>(ABTests::LevelsGroup, 2),
        std::make_shared<online::ABTestLevel4Length>(ABTests::Level4Length, 2),
        std::make_shared<online::ABTestEconomy>(ABTests::Economy, 2),
        std::make_shared<online::ABTestReturnHome>(ABTests::ReturnHome, 3),
        std::make_shared<online::ABTestMulticlick>(ABTests::Multiclick, 3),
        std::make_shared<online::ABTestHintTutorial>(ABTests::HintTutorial, 3),
        std::make_shared<online::ABTestStars>(ABTests::StarTest, 4),
        std::make_shared<online::ABTestEvent>(ABTests::KeyEvent, 4),
        std::make_shared<online::ABTestDoubleTripleAd>(ABTests::DoubleTripleAdTest, 4),
        std::make_shared<online::ABTestFPS>(ABTests::FpsTest, 4),
        std::make_shared<online::ABTestTutorials>(ABTests::TutorialsTest, 4),
        group,
        country,
    };
    auto abc = std::make_shared<online::ABCTestGeneric>(ABTests::AdTypes, 6, true);
    abc->Options = {"X", "Y", "Z"};
    // Both numbers have an exact float form, so the restored list can be compared with == below.
    abc->Chances = {10.5f, 90.0f};
    abc->SelectedOption = 2;
    auto abcGroup = std::make_shared<online::ABCTestLevelGroup>(ABTests::ABCLevelGroup, 6);
    abcGroup->SelectedOption = 1;
    auto multiple = Multiple(ABTests::StarsChest, 9, {"Time_boosters", "Hard_boosters"});
    // The selected options in this test have to lie within their lists. One outside would be
    // chosen again on restoring, and the saved texts compared at the end would differ.
    multiple->SelectedOption = 1;
    multiple->Version = 3;
    multiple->Chances = {50.0f, 100.0f};
    auto moreAds = std::make_shared<online::ABCDETestMoreAds>(ABTests::MoreAds, 2,
                                                              std::vector<std::string>{"MORE_ADS_V1", "MORE_ADS_V2"}, true);
    moreAds->DisabledCountries = {"RU"};
    moreAds->Version = 2;
    const online::MultipleTestList multiples = {
        multiple,
        std::make_shared<online::ABCDETestLevelGroup>(ABTests::Balance, 13, std::vector<std::string>{"A", "B", "C", "D", "E"}, true),
        std::make_shared<online::ABCDETestEconomy>(ABTests::NewEconomy, 13, std::vector<std::string>{"E1", "E2"}, true),
        std::make_shared<online::ABCDTestExtraTime>(ABTests::ExtraTime, 13, std::vector<std::string>{"T1", "T2"}, true),
        moreAds,
    };
    Profile().SetLatestABVersion(std::string(kVersion));
    Profile().SetRunningABTests<online::IABTest>(twoOptions);
    Profile().SetRunningABCTests<online::IABCTest>({abc, abcGroup});
    Profile().SetRunningMultipleTests<online::IMultipleTest>(multiples);
    // The texts are taken before Start, so they hold what the case saved and not what the manager
    // wrote.
    const std::string savedTwo = Saved("running_ab_tests");
    const std::string savedAbc = Saved("running_abc_tests");
    const std::string savedMultiple = Saved("running_multiple_tests");

    // No definitions are passed, so the kind of each restored test can come only from the saved
    // text.
    Start();
    ASSERT_EQ(manager->GetRunningTests().size(), twoOptions.size());
    for (std::size_t i = 0; i < twoOptions.size(); ++i) {
        // typeid of the dereferenced pointer gives the object's real type, so a test restored as
        // its base class fails here even if the fields agree.
        EXPECT_EQ(typeid(*manager->GetRunningTests()[i]), typeid(*twoOptions[i])) << i;
    }
    ASSERT_EQ(manager->GetRunningABCTests().size(), 2u);
    EXPECT_EQ(typeid(*manager->GetRunningABCTests()[1]), typeid(online::ABCTestLevelGroup));
    ASSERT_EQ(manager->GetRunningMultipleTests().size(), multiples.size());
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        EXPECT_EQ(typeid(*manager->GetRunningMultipleTests()[i]), typeid(*multiples[i])) << i;
    }
    // The cast is to a reference, so a test of another kind throws std::bad_cast and fails the
    // case instead of giving a null pointer.
    const auto& restoredGroup = dynamic_cast<const online::IABTestForGroup&>(*manager->GetRunningTest("Event"));
    EXPECT_EQ(restoredGroup.GetEnabledGroups(), group->EnabledGroups);
    // Enabled was not set on this test, so its own text for the off side is expected; this shows
    // that the custom option texts are restored.
    EXPECT_EQ(manager->GetRunningTest("RussianAds")->GetOptionValue(), "OFF");
    EXPECT_EQ(manager->GetRunningAbcTest("AdTypes")->GetOptionValue(), "Z");
    EXPECT_EQ(manager->GetRunningAbcTest("AdTypes")->GetChances(), abc->Chances);
    const auto& restoredMoreAds = dynamic_cast<const online::ABCDETestMoreAds&>(*manager->GetRunningMultipleTest("MoreAds"));
    EXPECT_EQ(restoredMoreAds.DisabledCountries, moreAds->DisabledCountries);
    EXPECT_EQ(restoredMoreAds.Version, 2);
    // Written back field for field.
    manager->Save();
    // Equal texts cover the order of the tests and fields as well as their values.
    EXPECT_EQ(Saved("running_ab_tests"), savedTwo);
    EXPECT_EQ(Saved("running_abc_tests"), savedAbc);
    EXPECT_EQ(Saved("running_multiple_tests"), savedMultiple);
}

TEST_F(ABTestStartPassTest, ARestoredTestThatDoesNotFitIsChosenAgainOrDropped) {
    Profile().SetLatestABVersion(std::string(kVersion));
    auto beyond = Multiple(ABTests::SalesGroup, 5, {"S1", "S2", "S3", "S4", "S5"});
    // Index 7 is past the five options, so the bucket decides again: 79 falls in the fourth share
    // of 20, which is S4.
    beyond->SelectedOption = 7;
    auto below = std::make_shared<online::ABCDETestLevelGroup>(ABTests::Balance, 13,
                                                               std::vector<std::string>{"A", "B", "C", "D", "E"}, true);
    below->SelectedOption = -2;
    auto none = Multiple(ABTests::StarsChest, 5, {});
    // One more than the 100 options the buckets can be divided among.
    std::vector<std::string> many(101, "X");
    auto tooMany = Multiple(ABTests::RateWindowV4, 5, many);
    auto unknownPrime = Multiple(ABTests::ChallengeTime, 40, {"CL1", "CL2"});
    // Index 9 is outside the two options and calls for a new choice, but distribution 40 has no
    // prime to make a bucket with, so the test is dropped.
    unknownPrime->SelectedOption = 9;
    auto abc = std::make_shared<online::ABCTestGeneric>(ABTests::AdTypes, 5);
    abc->SelectedOption = 5;
    Profile().SetRunningMultipleTests<online::IMultipleTest>({beyond, below, none, tooMany, unknownPrime});
    Profile().SetRunningABCTests<online::IABCTest>({abc});
    // A group other than C, so that the change made by the new choice for Balance can be seen.
    Profile().SetLevelGroup(GameLevelGroup::E);
    Start();
    // Bucket 79 (DistributionId 5) and 48 (13).
    EXPECT_EQ(manager->GetSupportUrlVersionString(), "(C,S4,C)");
    EXPECT_EQ(Profile().GetLevelGroup(), GameLevelGroup::C) << "the level group follows the option chosen again";
    EXPECT_FALSE(manager->IsMultipleTestRunning("StarsChest"));
    EXPECT_FALSE(manager->IsMultipleTestRunning("RateWindowV4"));
    EXPECT_FALSE(manager->IsMultipleTestRunning("ChallengeTime"));
    // The logged options are indexes from 0, so 3 stands for S4.
    EXPECT_TRUE(Logged({"Restored multiple test sales_group had the option 7, outside its 5: chose 3 again"})) << AllLogs();
    EXPECT_TRUE(Logged({"Restored multiple test stars_chest has 0 options"})) << AllLogs();
    EXPECT_TRUE(Logged({"Restored multiple test rate_window_v4 has 101 options"})) << AllLogs();
    EXPECT_TRUE(Logged({"Restored ABC test ad_types had the option 5"})) << AllLogs();
    // Saved once more to show that a dropped test does not return to the profile.
    manager->Save();
    EXPECT_EQ(Saved("running_multiple_tests").find("StarsChest"), std::string::npos);
}

TEST_F(ABTestStartPassTest, ASaveReloadRunsThePassOnTheReplacedProfile) {
    Start({}, {}, online::ABTestManagerInstaller::DefinedMultipleTests());
    ASSERT_EQ(manager->GetRunningMultipleTests().size(), 4u);
    // A cloud save from a device that ran none of them, and one list naming a kind this game does not know.
    Profile().LoadFromJSON(
        R"({"running_ab_tests": "{\"$type\":\"IABTest[]\",\"$value\":[{\"$type\":\"SecretTest\",\"$value\":{}}]}"})");
    // Set after the load, which would replace it. The level makes this a returning player, so only
    // tests that allow old users can start.
    Profile().SetCurrentLevel(7);
    // The same manager runs its pass again here, without a new Start. The loaded profile names no
    // latest version, so the definitions the manager holds may start once more.
    container.Bus().Fire(save::SaveReloadSignal{});
    EXPECT_EQ(settingsChanged, 2);
    // A list that cannot be read counts as empty and is logged; it does not stop the pass from
    // starting the multiple tests.
    EXPECT_TRUE(manager->GetRunningTests().empty());
    EXPECT_TRUE(Logged({"The saved tests under \"running_ab_tests\" cannot be read"})) << AllLogs();
    EXPECT_EQ(manager->GetRunningMultipleTests().size(), 4u) << "all four allow old players";
    EXPECT_EQ(Profile().GetLatestABVersion(), std::optional<std::string>(kVersion));
    // Replaced again by a profile of this version: nothing starts.
    Profile().LoadFromJSON("{}");
    Profile().SetLatestABVersion(std::string(kVersion));
    // The four tests running until now have to go although nothing replaces them, because the
    // running lists follow the loaded profile and not what the manager held before.
    container.Bus().Fire(save::SaveReloadSignal{});
    EXPECT_TRUE(manager->GetRunningMultipleTests().empty());
    manager->Dispose();
    container.Bus().Fire(save::SaveReloadSignal{});
    // One pass from Start and two from the signals make 3; the signal fired after Dispose adds
    // none.
    EXPECT_EQ(settingsChanged, 3) << "no pass after Dispose";
}

}  // namespace
