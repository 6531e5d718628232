// The support service's component: what its installer binds, what the SDK
// is handed (install options, language, the questions screen's custom issue
// fields) and what the SDK's reports do (the waiting count and its signal,
// the log lines), unreadable reports included.
#include "online/community/support/EditorHelpshiftSystem.h"
#include "online/remote/abtests/ABTests.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/online/community/support/HelpshiftFixture.h"

#include <algorithm>

namespace {

using nlohmann::json;
using support_test::HelpshiftFixture;

// Installs without signing in, so no backend manager is bound; these tests look at the component
// and the SDK, not at filed tickets.
class HelpshiftSystemTest : public HelpshiftFixture {
protected:
    void SetUp() override {
        HelpshiftFixture::SetUp();
        Install(Settings());
    }
    // The SDK reports, then the frame in which its reports arrive.
    void Report(const std::string& name, const std::string& argument) {
        sdk->Report(name, argument);
        Frame();
    }
    // Builds the fields anew on each call, so a profile change shows in the next one. The pair
    // holds type and value, and at() throws on an unknown key instead of giving an empty text.
    std::string Field(const std::string& key) { return system->GetCustomIssueFieldsNativeX().at(key).second; }
};

TEST_F(HelpshiftSystemTest, TheInstallerBindsOneSystemOnAnObjectOfItsOwnWithTheSdksDeviceLog) {
    // Compares addresses: the interface and the concrete type must lead to the same object, or
    // callers of the two would see different counts.
    EXPECT_EQ(&container->Resolve<online::IHelpshiftSystem>(), system);
    EXPECT_EQ(system->gameObject().name(), "HelpshiftSystem");
    EXPECT_EQ(system->ObjectName(), "HelpshiftSystem");
    EXPECT_EQ(system->gameObject().transform().parent(), nullptr) << "a top object of its own";
    EXPECT_EQ(system->gameObject().GetComponents<online::HelpshiftSystem>().size(), 1u);
    EXPECT_EQ(&container->Resolve<platform::support::ISupportDeviceLog>(), &sdk->DeviceLog());
    EXPECT_TRUE(container->Bus().IsDeclared<online::HelpshiftNotificationUpdatedSignal>());
}

TEST_F(HelpshiftSystemTest, TheSdkIsInstalledWithTheGamesIdentityAndFollowsTheLanguage) {
    EXPECT_TRUE(sdk->IsInstalled());
    EXPECT_EQ(sdk->AppId(), "marrowfen_platform_desktop");
    EXPECT_EQ(sdk->Domain(), "marrowfen.support.example.invalid");
    // Compared as parsed JSON, so neither spacing nor the order of the keys matters.
    EXPECT_EQ(sdk->InstallOptions(), json::parse(R"({"enableInAppNotification": true, "enableLogging": true,
                                                    "screenOrientation": -1, "supportedFileFormats": ["token"]})"));
    EXPECT_EQ(sdk->Language(), "en");
    // Comparing with a one-element list checks the level, the full text and that the line was
    // logged once.
    EXPECT_EQ(Lines("[Helpshift] Helpshift installed"), std::vector<std::string>{"[Debug] [Helpshift] Helpshift installed"});
    // No frame runs between the switch and the check, so the new language has to reach the SDK
    // within SelectAsset itself.
    localization->SelectAsset(core::ELanguage::RU);
    EXPECT_EQ(sdk->Language(), "ru");
    EXPECT_EQ(system->GetApiConfig(), (std::map<std::string, std::string>{{"gotoConversationAfterContactUs", "no"},
                                                                          {"requireEmail", "no"},
                                                                          {"hideNameAndEmail", "no"},
                                                                          {"enableFullPrivacy", "no"},
                                                                          {"showSearchOnNewConversation", "no"},
                                                                          {"showConversationInfoScreen", "yes"}}));
}

// The rows form one sequence: `count` is the state after that report, so an unreadable report
// repeats the number before it, and reordering rows changes what is expected.
TEST_F(HelpshiftSystemTest, CountReportsSetTheCountOnlyWhenTheyAreWholeNumbersAndAlwaysAnnounce) {
    struct Case {
        const char* operation;
        const char* argument;
        int count;
        const char* line;
    };
    // "five", "2.5", the empty text and 99999999999, which is beyond a 32-bit int, leave the count
    // alone. "-3" is a whole number but ends as 0, and " 4 " is read as 4 despite its spaces,
    // while the log line keeps the argument as it came.
    const std::vector<Case> cases = {
        {"didReceiveNotificationCount", "3", 3, "[Helpshift] Notification async count : 3"},
        {"didReceiveInAppNotificationCount", "five", 3, "[Helpshift] In-app Notification count : five"},
        {"didReceiveUnreadMessagesCount", "7", 7, "[Helpshift] Helpshift Unread message count : 7"},
        {"didReceiveNotificationCount", "2.5", 7, "[Helpshift] Notification async count : 2.5"},
        {"didReceiveNotificationCount", "99999999999", 7, "[Helpshift] Notification async count : 99999999999"},
        {"didReceiveNotificationCount", "", 7, "[Helpshift] Notification async count : "},
        {"didReceiveInAppNotificationCount", "-3", 0, "[Helpshift] In-app Notification count : -3"},
        {"didReceiveUnreadMessagesCount", " 4 ", 4, "[Helpshift] Helpshift Unread message count :  4 "},
    };
    // Gets an entry for ignored reports too and ends as 3, 3, 7, 7, 7, 7, 0, 4, since an
    // unreadable report still announces the unchanged count.
    std::vector<int> expected;
    for (const Case& c : cases) {
        Report(c.operation, c.argument);
        expected.push_back(c.count);
        EXPECT_EQ(system->GetNotificationCount(), c.count) << c.operation << " " << c.argument;
        const std::string line = "[Debug] " + std::string(c.line);
        // Compares whole messages rather than using Lines: the row with the empty argument gives a
        // text that is also the start of the lines for "3", "2.5" and 99999999999, so a search by
        // part would find four.
        EXPECT_EQ(std::count_if(recorder.entries.begin(), recorder.entries.end(),
                                [&](const test_support::LogEntry& entry) { return entry.message == line; }),
                  1)
            << line;
    }
    EXPECT_EQ(counts, expected) << "one announcement per report";
}

TEST_F(HelpshiftSystemTest, TheQuestionsScreenGetsTheCustomFieldsAndClearsTheCountUntilTheNextReport) {
    Report("didReceiveNotificationCount", "5");
    system->ShowFAQs();
    EXPECT_EQ(system->GetNotificationCount(), 0);
    // The 0 shows that opening the questions also announces the cleared count, so a listener
    // needn't ask again.
    EXPECT_EQ(counts, (std::vector<int>{5, 0}));
    ASSERT_EQ(sdk->ShownFaqs().size(), 1u);
    // The outer parentheses are needed because the preprocessor does not count braces as grouping
    // and would split the macro's argument at the comma.
    EXPECT_EQ(sdk->ShownFaqs()[0],
              (json{{"customIssueFields", system->GetFieldsTypeValue(system->GetCustomIssueFieldsNativeX())}}));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://marrowfen.support.example.invalid/hc/"});
    Report("didReceiveUnreadMessagesCount", "2");
    EXPECT_EQ(system->GetNotificationCount(), 2);
}

// Each value is text, numbers and booleans included; the first half of the pair tells the support
// service how to read it. The host's platform isn't a known store platform here, hence "Editor"
// and "Unknown".
TEST_F(HelpshiftSystemTest, TheCustomFieldsDescribeThePlayerAndTheBuild) {
    const online::HelpshiftSystem::CustomIssueFields fields = system->GetCustomIssueFieldsNativeX();
    const online::HelpshiftSystem::CustomIssueFields expected = {
        {"id", {"singleline", "user-42"}},
        {"system_total_ram", {"number", "3072"}},
        {"apps_list", {"singleline", "Marrowfen"}},
        {"os_list", {"dropdown", "Editor"}},
        {"store_name", {"dropdown", "Unknown"}},
        {"a_b_tests", {"multiline", ""}},
        {"build_version", {"singleline", "1.0.0.1"}},
        {"config_version", {"singleline", "7"}},
        {"paid", {"boolean", "false"}},
        {"total_spent", {"number", "0"}},
        {"nick_name", {"singleline", "Ann"}},
    };
    EXPECT_EQ(fields, expected) << "a player who never paid";
    EXPECT_EQ(system->GetFieldsTypeValue(fields)["paid"], (json{{"type", "boolean"}, {"value", "false"}}));

    // The paid mark and the revenue are set apart from each other, because the two fields are read
    // from separate profile values.
    saves.profile.SetIsPayUser();
    saves.profile.SetTotalRevenue(1234.25f);
    EXPECT_EQ(Field("paid"), "true");
    EXPECT_EQ(Field("total_spent"), "1234.25");
    // 1234.25 is exact in a float, but 0.1 is not: widened to double it would print as
    // 0.10000000149011612. The field must give the short text that stands for the float.
    saves.profile.SetTotalRevenue(0.1f);
    EXPECT_EQ(Field("total_spent"), "0.1");
}

// One test is switched on and one off, so both kinds of option value pass through the text.
TEST_F(HelpshiftSystemTest, TheRunningTestsAreListedByIdAndChosenValue) {
    abTests->SetRunningTest(online::ABTests::ReturnHome, true);
    abTests->SetRunningTest(online::ABTests::Hints, false);
    const std::string text = system->GetAbTestInfo();
    EXPECT_EQ(Field("a_b_tests"), text);
    // Built from the manager's own list, so the expected order and values follow it; the separator
    // goes only between entries.
    std::string expected;
    for (const auto& test : abTests->Manager().GetRunningTests()) {
        if (!expected.empty()) expected += ", ";
        expected += "id: ab_test_" + test->GetId() + " value: " + test->GetOptionValue();
    }
    EXPECT_EQ(text, expected);
    // With no running tests both texts would be empty and the comparison above would still pass.
    // The size and the search for a second entry rule that out.
    EXPECT_EQ(abTests->Manager().GetRunningTests().size(), 2u);
    EXPECT_NE(text.find(", id: ab_test_"), std::string::npos) << text;
}

// The platform name alone does not settle the store: WindowsPlayer and WSAPlayerX64 are both "PC"
// but lead to Steam and to the Microsoft Store. LinuxPlayer stands for names without a mapping of
// their own.
TEST_F(HelpshiftSystemTest, ThePlatformAndStoreFollowTheRunningPlatform) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Android", "Android", "Google Play"},  {"IPhonePlayer", "iOS", "App Store"},
        {"OSXPlayer", "MacOS", "Mac App Store"}, {"WindowsPlayer", "PC", "Steam"},
        {"WSAPlayerX64", "PC", "Microsoft Store"}, {"LinuxPlayer", "Editor", "Unknown"},
    };
    for (const auto& [running, platform, store] : cases) {
        host().Application().platform = running;
        EXPECT_EQ(online::HelpshiftSystem::GetPlatform(), platform) << running;
        EXPECT_EQ(online::HelpshiftSystem::GetStore(), store) << running;
    }
    host().Application().platform = "LinuxPlayer";
}

TEST_F(HelpshiftSystemTest, EveryReportOfTheSdkLogsItsLineAtDebugLevel) {
    const std::string stars(60, '*');
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"helpshiftSessionBegan", "", "[Helpshift] Helpshift Support Session Began " + stars},
        {"helpshiftSessionEnded", "", "[Helpshift] Helpshift Support Session ended " + stars},
        {"alertToRateAppAction", "yes", "[Helpshift] User action on alert :yes"},
        {"conversationEnded", "", "[Helpshift] Helpshift conversation ended."},
        {"didCheckIfConversationActive", "true", "[Helpshift] Helpshift conversation active status : true"},
        {"displayAttachmentFile", "CONTENT://media/1", "[Helpshift] Helpshift downloaded attachment with Uri : CONTENT://media/1"},
        {"displayAttachmentFile", "/data/a.png", "[Helpshift] Helpshift downloaded attachment with filePath : /data/a.png"},
        {"newConversationStarted", "hi", "[Helpshift] Helpshift conversation started."},
        {"userRepliedToConversation", "hi", "[Helpshift] Helpshift user replied to conversation."},
        {"userCompletedCustomerSatisfactionSurvey", R"({"rating": 5, "feedback": "ok"})",
         R"([Helpshift] Customer satisfaction information : {"feedback":"ok","rating":5})"},
    };
    for (const auto& [operation, argument, line] : cases) {
        Report(operation, argument);
        EXPECT_EQ(Lines(line), std::vector<std::string>{"[Debug] " + line}) << operation;
    }
    EXPECT_TRUE(counts.empty()) << "none of these announces the count";
    // This report logs its line and also announces the count, which is still 0, so it stays out of
    // the table above, where nothing may be announced.
    Report("updateMetaData", "");
    EXPECT_EQ(Lines("[Helpshift] Update metadata " + stars).size(), 1u);
    EXPECT_EQ(counts, std::vector<int>{0});
    // The number of lines is taken first because these two reports must add none; there is no text
    // to search for.
    const std::size_t lines = recorder.entries.size();
    Report("authenticationFailed", "x");
    Report("userClickOnAction", "x");
    EXPECT_EQ(recorder.entries.size(), lines);
}

TEST_F(HelpshiftSystemTest, ASurveyReportThatIsNoJsonIsNotedAndIgnored) {
    // Nothing at all, plain words and an object cut off before its closing brace: three ways for
    // parsing to fail, each of which must leave one note.
    for (const std::string argument : {"", "not json", "{\"rating\": 5"}) {
        Report("userCompletedCustomerSatisfactionSurvey", argument);
    }
    EXPECT_EQ(Lines("[Helpshift] Customer satisfaction information is not JSON; ignored").size(), 3u);
    EXPECT_TRUE(Lines("[Helpshift] Customer satisfaction information : ").empty());
    EXPECT_TRUE(recorder.Exceptions().empty());
    Report("didReceiveNotificationCount", "1");
    EXPECT_EQ(system->GetNotificationCount(), 1) << "the system goes on";
}

TEST_F(HelpshiftSystemTest, WithoutTheSdkTheHelpCentreOpensAndEveryTicketCountsAsFiled) {
    // A recorder of its own keeps this system's addresses apart from those of the installed one.
    platform::ui::RecordingUrlOpener browser;
    online::EditorHelpshiftSystem editor(browser, "https://marrowfen.support.example.invalid/hc/");
    editor.ShowFAQs();
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{"https://marrowfen.support.example.invalid/hc/"});
    EXPECT_EQ(editor.GetNotificationCount(), 0);
    // Resolved on return, with no waiting and no frame, so callers can treat it like a filed
    // ticket although the server is never asked.
    auto ticket = editor.CreateIssue("Delete Account", " ");
    ASSERT_TRUE(ticket.IsResolved());
    EXPECT_TRUE(ticket.Value());
}

}  // namespace
