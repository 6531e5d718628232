// The surveys on the headless host: "survey.json" from the local content
// server once the backend has signed in and the list names it, the chosen
// survey, its offers in the menu (level window, chance, emergency mode), the
// answers (the page opened, the survey completed, invitations ended) and a
// language change.

#include "tests/online/remote/surveys/SurveyWorld.h"

#include "platform/random/Random.h"

#include <gtest/gtest.h>

namespace {

using online::SurveyManagerState;
using remote_test::WriteFile;
using save::GameState;

std::string Survey(const std::string& id, int start, int end, int delta, int coverage = 100,
                   const std::string& countries = "", const std::string& languages = "",
                   const std::string& page = "https://survey.example.test/") {
    return R"({"active": true, "id": ")" + id + R"(", "country_codes": ")" + countries + R"(", "language_codes": ")" +
           languages + R"(", "coverage": )" + std::to_string(coverage) + R"(, "level_start": )" + std::to_string(start) +
           R"(, "level_end": )" + std::to_string(end) + R"(, "level_delta": )" + std::to_string(delta) +
           R"(, "survey_url": ")" + page + id + R"("})";
}

// Joins the entries in the order given, which matters because the manager chooses the first
// suitable one. An empty vector gives {"surveys": []}.
std::string File(const std::vector<std::string>& surveys) {
    std::string text = R"({"surveys": [)";
    for (std::size_t i = 0; i < surveys.size(); ++i) text += (i ? "," : "") + surveys[i];
    return text + "]}";
}

class SurveyManagerTest : public remote_test::LocalContentServerSuite<survey_test::SurveyWorld> {
protected:
    // The server's files: the list naming survey.json (unless `listed` is
    // false) and the surveys.
    void Serve(const std::string& surveysText, bool listed = true) {
        // Both files have to be in place before Start, because the manager begins to ask for them
        // there.
        WriteFile(remote_test::RemoteFolder(content->path()) / "available_configs.json",
                  remote_test::ListOf(listed ? std::vector<std::string>{"survey.json"} : std::vector<std::string>{}));
        // The survey file is written even when the list leaves it out, so a missing download can
        // then be blamed on the list and not on a missing file.
        WriteFile(content->path() / remote_test::RemoteWorld::kVersion / "common" / "survey.json", surveysText);
    }
    // The manager; frames until the file is in or the manager has given up on it.
    online::SurveyManager& Start() {
        online::SurveyManager& m = world->Make();
        // The wait goes by the log and not by State(), because Offline is the state both before
        // the fetch and after the manager has given up. Each of the three lines is one way the
        // fetch can end.
        EXPECT_TRUE(Remote().FramesUntil([&] {
            return !Remote().Lines("[SurveyManager] Surveys loaded").empty() ||
                   !Remote().Lines("[SurveyManager] Surveys not found").empty() ||
                   !Remote().Lines("[SurveyManager] No surveys on remote").empty();
        }));
        return m;
    }
    remote_test::RemoteWorld& Remote() { return *world->remote; }
    save::ISaveStorage& Profile() { return Remote().saves.profile; }
    void EnterMenu(int level) { world->EnterMenu(level); }
    void LeaveMenu() { world->LeaveMenu(); }
    ui::GenericDialogBigWindow& Offer() { return world->Offer(); }
    ui::GenericDialogWindow& Message() { return world->Message(); }
    void Answer(const std::string& button) { world->Answer(button); }
    const std::vector<std::string>& Opened() const { return world->opener.Opened(); }

    // Fixes the global random sequence for the fixture's lifetime, so the draw against a coverage
    // below 100 comes out the same on each run. Another seed could turn the refused 1 percent draw
    // into an offer.
    platform::random::ScopedGlobalRandom seeded{17};
};

TEST_F(SurveyManagerTest, TheChosenSurveyIsTheFirstThatSuitsThePlayerWithAnAllowedPage) {
    // Set before Start, because the choice is made as soon as the file has been read.
    Remote().saves.profile.SetCompletedSurveys({"done"});
    // Each entry before "for_us" fails on one point: completed already, code lists missing,
    // coverage 0, country, language, scheme and host. "for_us" comes last, so it wins only if the
    // others are passed over. Its lists "AT,DE" and "en,de" also show that one match within a list
    // is enough.
    Serve(File({
        Survey("done", 1, 50, 1),
        R"({"active": true, "id": "no_codes", "coverage": 100, "level_start": 1, "level_end": 50, "level_delta": 1,
            "survey_url": "https://survey.example.test/a"})",
        Survey("no_coverage", 1, 50, 1, 0),
        Survey("french", 1, 50, 1, 100, "FR,BE"),
        Survey("russian", 1, 50, 1, 100, "", "ru"),
        Survey("plain_http", 1, 50, 1, 100, "", "", "http://survey.example.test/"),
        Survey("other_host", 1, 50, 1, 100, "", "", "https://elsewhere.example.test/"),
        Survey("for_us", 1, 50, 1, 100, "AT,DE", "en,de"),
    }));
    online::SurveyManager& m = Start();
    ASSERT_NE(m.ChosenSurvey(), nullptr);
    EXPECT_EQ(m.ChosenSurvey()->id, "for_us");
    // Sleep means that a survey is chosen but the player has not entered the menu yet.
    EXPECT_EQ(m.State(), SurveyManagerState::Sleep);
    EXPECT_EQ(m.SurveyUrl(), server->BaseUrl() + "/cdn/1.0.0.1/common/survey.json");
    // Two lines, one for "plain_http" and one for "other_host"; the other entries are turned down
    // for different reasons.
    EXPECT_EQ(Remote().Lines("no https page of an allowed host").size(), 2u);
    EXPECT_TRUE(Remote().Lines("[SurveyManager] Manager ready. New survey id: for_us").size() == 1u);
}

TEST_F(SurveyManagerTest, TheFileWaitsForTheSignInAndIsFetchedOnlyWhenListed) {
    Serve(File({Survey("s1", 1, 50, 1)}));
    // Make is called directly because Start would wait for a log line that cannot come before the
    // sign-in.
    online::SurveyManager& m = world->Make(false);
    Remote().FramesUntil([&] { return Remote().configs->IsLoaded(); });
    // Twenty more frames after the list has loaded give the manager time to start the fetch too
    // early, if it were to ignore the sign-in.
    Remote().Step(20);
    EXPECT_EQ(m.State(), SurveyManagerState::Offline) << "no sign-in yet";
    // No signal is fired here: the manager notices the changed flag in the following frames.
    world->backend->IsAuthenticated = true;
    ASSERT_TRUE(Remote().FramesUntil([&] { return m.State() == SurveyManagerState::Sleep; }));

    Renew();
    // Signed in this time, with the file on the server but an empty list, so the list alone holds
    // the fetch back.
    Serve(File({Survey("s1", 1, 50, 1)}), false);
    Start();
    EXPECT_EQ(world->surveys->State(), SurveyManagerState::Offline);
    EXPECT_EQ(Remote().Lines("[SurveyManager] Surveys not found in available configs list.").size(), 1u);
}

TEST_F(SurveyManagerTest, AnOfferComesInTheMenuWhenTheLevelLiesInTheWindowAndEnoughLevelsHavePassed) {
    Serve(File({Survey("s1", 5, 30, 4)}));
    online::SurveyManager& m = Start();
    // Entering the menu wakes the survey; the check waits for the menu's window manager.
    world->menuMirror.OnWindowRegister({nullptr});
    EnterMenu(5);
    EXPECT_EQ(m.State(), SurveyManagerState::Online);
    EXPECT_FALSE(Offer().IsShowing());
    world->menuMirror.OnWindowRegister({&world->menuWindows.menu});
    // EnterMenu has used its one tick while the window manager was missing, so the check needs
    // another.
    m.Tick();
    ASSERT_TRUE(Offer().IsShowing());
    const auto& offer = Offer().CurrentParams();
    EXPECT_EQ(offer.HeaderText, "ui.window.survey.header");
    EXPECT_EQ(offer.DescriptionText, "ui.window.survey.description");
    EXPECT_TRUE(offer.LocalizeText);
    EXPECT_TRUE(offer.AllowCloseButton);
    ASSERT_EQ(offer.Buttons.size(), 2u);
    EXPECT_EQ(offer.Buttons[0].Text, "ui.common.no");
    EXPECT_EQ(offer.Buttons[0].State, ui::GenericDialogWindow::ButtonState::Red);
    EXPECT_EQ(offer.Buttons[1].Text, "ui.common.yes");
    EXPECT_EQ(offer.Buttons[1].State, ui::GenericDialogWindow::ButtonState::Green);
    EXPECT_EQ(m.State(), SurveyManagerState::Sleep);
    // Closes the dialog; otherwise IsShowing would still be true in the first case below.
    LeaveMenu();

    // Offered at 5: the next offer needs level 9, and none comes past level 30.
    struct Case {
        int level;
        bool offered;
    };
    // The cases build on each other, since an offer moves the level that the next one counts from.
    // With a delta of 4, the offer at 5 refuses 8 and allows 9, and the one at 9 refuses 12 and
    // allows 13. At 31 the distance is long enough (13 + 4 = 17), so the refusal comes from the
    // upper end of 30.
    for (const Case c : {Case{8, false}, Case{9, true}, Case{12, false}, Case{13, true}, Case{31, false}}) {
        EnterMenu(c.level);
        EXPECT_EQ(Offer().IsShowing(), c.offered) << "level " << c.level;
        LeaveMenu();
    }
    EXPECT_EQ(Remote().Lines("[SurveyManager] Manager force skip survey: s1, [31>30]").size(), 1u);
}

TEST_F(SurveyManagerTest, BelowTheWindowOrWithAFailedDrawNothingIsOffered) {
    // The window starts at 5 and the coverage is 1 percent, so level 4 fails on the level and
    // level 6 on the draw.
    Serve(File({Survey("early", 5, 30, 1, 1)}));
    online::SurveyManager& m = Start();
    EnterMenu(4);
    EXPECT_FALSE(Offer().IsShowing());
    // Skipping a survey for being too early does not strike it out: the same one is tried again at
    // level 6 below.
    EXPECT_EQ(Remote().Lines("[SurveyManager] Manager skip survey id: early. Choose new...").size(), 1u);
    LeaveMenu();
    // A coverage of 1 percent: this seed's draw is not below it.
    EnterMenu(6);
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_EQ(Remote().Lines("[SurveyManager] Try show. Allowed by level: True, chance: False").size(), 1u);
    // A failed draw leaves the manager awake, whereas a shown offer puts it to Sleep.
    EXPECT_EQ(m.State(), SurveyManagerState::Online) << "asked again at the next menu";
}

TEST_F(SurveyManagerTest, OnlyTheChosenSurveyIsOffered) {
    // The French survey comes first in the file and its window holds at level
    // 3; only the player's own survey, from level 10, may be offered.
    Serve(File({Survey("french", 1, 50, 1, 100, "FR"), Survey("for_us", 10, 50, 1)}));
    online::SurveyManager& m = Start();
    ASSERT_EQ(m.ChosenSurvey()->id, "for_us");
    // Level 3 lies in the French window (1 to 50) and below that of "for_us" (10 to 50), so an
    // offer here could only come from the wrong survey.
    EnterMenu(3);
    EXPECT_FALSE(Offer().IsShowing());
    LeaveMenu();
    EnterMenu(10);
    EXPECT_TRUE(Offer().IsShowing());
    Answer("ui.common.yes");
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://survey.example.test/for_us"});
    EXPECT_EQ(Remote().saves.profile.GetCompletedSurveys(), std::vector<std::string>{"for_us"});
}

TEST_F(SurveyManagerTest, AcceptingOpensThePageCompletesTheSurveyAndChoosesTheNext) {
    // Both surveys suit the player, so their order in the file decides that "s1" comes first.
    Serve(File({Survey("s1", 1, 50, 1), Survey("s2", 1, 50, 1)}));
    online::SurveyManager& m = Start();
    EnterMenu(2);
    ASSERT_TRUE(Offer().IsShowing());
    // Counted before the answer, so that the check below sees a save caused by the answer and not
    // an earlier one.
    const std::size_t savesBefore = Remote().saves.saves.size();
    // The button's action runs inside this call. The page, the message, the profile and the next
    // choice are therefore checked without stepping any frames.
    Answer("ui.common.yes");
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://survey.example.test/s1"});
    EXPECT_EQ(world->Answers(), std::vector<std::string>{"filled_out"});
    ASSERT_TRUE(Message().IsShowing());
    // The message carries finished texts from the English asset, hence LocalizeText is false. The
    // offer passes keys instead and leaves the translation to the dialog.
    EXPECT_EQ(Message().CurrentParams().HeaderText, "Thanks");
    EXPECT_EQ(Message().CurrentParams().DescriptionText, "Opened");
    EXPECT_FALSE(Message().CurrentParams().LocalizeText);
    EXPECT_FALSE(Message().CurrentParams().AllowCloseButton);
    ASSERT_EQ(Message().CurrentParams().Buttons.size(), 1u);
    EXPECT_EQ(Message().CurrentParams().Buttons[0].Text, "OK");
    EXPECT_EQ(Remote().saves.profile.GetCompletedSurveys(), std::vector<std::string>{"s1"});
    ASSERT_GT(Remote().saves.saves.size(), savesBefore);
    EXPECT_FALSE(Remote().saves.saves.back()) << "written at the end of the frame";
    ASSERT_NE(m.ChosenSurvey(), nullptr);
    EXPECT_EQ(m.ChosenSurvey()->id, "s2");
    EXPECT_EQ(m.State(), SurveyManagerState::Sleep);
    LeaveMenu();
    // One level above the offer at 2, which satisfies the delta of 1.
    EnterMenu(3);
    Answer("ui.common.yes");
    EXPECT_EQ(Opened().size(), 2u);
    // With both surveys completed there is no candidate left, and the manager goes Offline instead
    // of back to Sleep.
    EXPECT_EQ(m.ChosenSurvey(), nullptr);
    EXPECT_EQ(m.State(), SurveyManagerState::Offline);
}

TEST_F(SurveyManagerTest, DecliningEndsTheInvitationsForTheRun) {
    Serve(File({Survey("s1", 1, 50, 1)}));
    online::SurveyManager& m = Start();
    EnterMenu(2);
    Answer("ui.common.no");
    EXPECT_EQ(world->Answers(), std::vector<std::string>{"skipped"});
    EXPECT_EQ(m.State(), SurveyManagerState::Offline);
    EXPECT_TRUE(Opened().empty());
    LeaveMenu();
    // Level 20 is inside the window and well past the delta, so only the earlier refusal can hold
    // the offer back.
    EnterMenu(20);
    EXPECT_FALSE(Offer().IsShowing());
    // The refusal is not recorded as a completed survey; it lives in the manager's state and not
    // in this list of the profile.
    EXPECT_TRUE(Remote().saves.profile.GetCompletedSurveys().empty());
}

TEST_F(SurveyManagerTest, WithoutNetworkTheNextOfferWaitsTenLevelsAndASecondFailureEndsTheInvitations) {
    Serve(File({Survey("s1", 1, 50, 1)}));
    online::SurveyManager& m = Start();
    EnterMenu(2);
    // Switched off after the offer is on screen, so the failure is met while answering and not
    // while fetching the file.
    Remote().network.up = false;
    Answer("ui.common.yes");
    EXPECT_EQ(m.State(), SurveyManagerState::EmergencyMode);
    EXPECT_TRUE(Opened().empty());
    ASSERT_TRUE(Message().IsShowing());
    EXPECT_EQ(Message().CurrentParams().HeaderText, "ui.common.error");
    EXPECT_EQ(Message().CurrentParams().DescriptionText, "ui.common.error.network");
    EXPECT_TRUE(Message().CurrentParams().LocalizeText);
    LeaveMenu();
    // In emergency mode the distance is ten levels: after the offer at 2 the next may come at 12.
    // Level 11 would have satisfied the survey's own delta of 1.
    EnterMenu(11);
    EXPECT_FALSE(Offer().IsShowing()) << "ten levels past the last offer, not the survey's one";
    LeaveMenu();
    EnterMenu(12);
    ASSERT_TRUE(Offer().IsShowing());
    // The network is still down, so this is the second failure in a row.
    Answer("ui.common.yes");
    EXPECT_EQ(m.State(), SurveyManagerState::Offline);
    // Both yes answers are reported as "filled_out" although no page opened. The closing "skipped"
    // belongs to the end of the invitations after the second failure.
    EXPECT_EQ(world->Answers(), (std::vector<std::string>{"filled_out", "filled_out", "skipped"}));
    EXPECT_EQ(Remote().Lines("[SurveyManager] Second network error. Manager now offline.").size(), 1u);
}

TEST_F(SurveyManagerTest, ALanguageChangeChoosesTheSurveyAgain) {
    Serve(File({Survey("russian", 1, 50, 1, 100, "", "ru"), Survey("english", 1, 50, 1, 100, "", "en")}));
    online::SurveyManager& m = Start();
    ASSERT_EQ(m.ChosenSurvey()->id, "english");
    // The survey is chosen again while the signal is being fired, from the surveys already read,
    // so no frames are needed in between.
    world->ChangeLanguage(core::ELanguage::RU);
    EXPECT_EQ(m.ChosenSurvey()->id, "russian");
    // Neither survey lists "de", so the choice becomes empty and the manager goes Offline.
    world->ChangeLanguage(core::ELanguage::DE);
    EXPECT_EQ(m.ChosenSurvey(), nullptr);
    EXPECT_EQ(m.State(), SurveyManagerState::Offline);
}

// Reading and validation need no manager or server, so this test runs without the fixture.
TEST(SurveyConfigTest, ASurveyIsValidOnlyWithEveryFieldInRange) {
    // The reader keeps invalid entries and leaves the verdict to IsValid; at(0) would throw if it
    // dropped them.
    const auto read = [](const std::string& entry) { return online::ReadSurveyConfigs(File({entry})).at(0); };
    // The smallest levels and delta with the largest coverage: the limits themselves are still
    // valid.
    EXPECT_TRUE(read(Survey("s", 1, 1, 1, 100)).IsValid());
    // Each entry breaks one rule of the valid one above: empty id, start, end or delta of 0,
    // coverage of 101 or 0, inactive, a missing language list, and a coverage given as text
    // instead of a number.
    for (const std::string& entry : {Survey("", 1, 1, 1), Survey("s", 0, 1, 1), Survey("s", 1, 0, 1), Survey("s", 1, 1, 0),
                                     Survey("s", 1, 1, 1, 101), Survey("s", 1, 1, 1, 0),
                                     std::string(R"({"active": false, "id": "s", "country_codes": "", "language_codes": "",
                                                     "coverage": 5, "level_start": 1, "level_end": 1, "level_delta": 1,
                                                     "survey_url": "https://x"})"),
                                     std::string(R"({"active": true, "id": "s", "country_codes": "", "coverage": 5,
                                                     "level_start": 1, "level_end": 1, "level_delta": 1, "survey_url": "https://x"})"),
                                     std::string(R"({"active": true, "id": "s", "country_codes": "", "language_codes": "",
                                                     "coverage": "5", "level_start": 1, "level_end": 1, "level_delta": 1,
                                                     "survey_url": "https://x"})")}) {
        EXPECT_FALSE(read(entry).IsValid()) << entry;
    }
    // A root that is not an object is an error, while an object without "surveys" simply holds no
    // surveys.
    EXPECT_THROW(online::ReadSurveyConfigs("[1, 2]"), std::invalid_argument);
    EXPECT_TRUE(online::ReadSurveyConfigs(R"({"other": 1})").empty());
}

}  // namespace
