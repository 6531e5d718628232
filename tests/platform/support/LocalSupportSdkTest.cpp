// The support SDK on this machine: what the game hands it is kept, its
// questions screen is the help centre through the link opener, and its
// reports reach the receiver on a later drain of the main thread's queue.
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/json/Json.h"
#include "platform/support/LocalSupportSdk.h"
#include "platform/ui/links/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::json::Json;
using platform::support::LocalSupportSdk;

TEST(LocalSupportSdkTest, KeepsWhatItIsHandedAndOpensTheHelpCentreForItsQuestions) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    // The opener is declared before the SDK that holds its address, so it outlives it.
    platform::ui::RecordingUrlOpener opener;
    LocalSupportSdk sdk(dispatcher, &opener, "https://help.example.invalid/hc/");
    EXPECT_FALSE(sdk.IsInstalled());
    sdk.Install("app-1", "help.example.invalid", Json{{"enableLogging", true}});
    sdk.SetSDKLanguage("pt-br");
    sdk.ShowFAQs(Json{{"customIssueFields", Json::object()}});
    EXPECT_TRUE(sdk.IsInstalled());
    EXPECT_EQ(sdk.AppId(), "app-1");
    EXPECT_EQ(sdk.Domain(), "help.example.invalid");
    EXPECT_EQ(sdk.InstallOptions(), (Json{{"enableLogging", true}}));
    EXPECT_EQ(sdk.Language(), "pt-br");
    ASSERT_EQ(sdk.ShownFaqs().size(), 1u);
    EXPECT_EQ(sdk.ShownFaqs()[0], (Json{{"customIssueFields", Json::object()}}));
    // The address opened is the one given to the constructor, not the domain passed to Install.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://help.example.invalid/hc/"});
}

// An empty address, a file scheme and an https address with a space in it must be stopped by the
// SDK itself: Refused stays empty too, so the opener was not even asked. The request still counts
// as shown.
TEST(LocalSupportSdkTest, AHelpCentreAddressTheOpenerWouldRefuseIsNotHandedToIt) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    platform::ui::RecordingUrlOpener opener;
    for (const std::string address : {"", "file:///etc/passwd", "https://help.example.invalid/a b"}) {
        // A fresh SDK per address keeps the expected count at 1, while the shared opener gathers
        // whatever any of the three lets through.
        LocalSupportSdk sdk(dispatcher, &opener, address);
        sdk.ShowFAQs(Json::object());
        EXPECT_EQ(sdk.ShownFaqs().size(), 1u) << address;
    }
    EXPECT_TRUE(opener.Opened().empty());
    EXPECT_TRUE(opener.Refused().empty());
    // A null opener is allowed: the call is recorded and nothing is opened.
    LocalSupportSdk withoutOpener(dispatcher, nullptr, "https://help.example.invalid/hc/");
    withoutOpener.ShowFAQs(Json::object());
    EXPECT_EQ(withoutOpener.ShownFaqs().size(), 1u);
}

TEST(LocalSupportSdkTest, ReportsReachTheReceiverOnALaterDrainAndNeverAfterTheSdkIsGone) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    std::vector<std::pair<std::string, std::string>> heard;
    auto sdk = std::make_unique<LocalSupportSdk>(dispatcher, nullptr, "");
    // A report made with no receiver is lost, not held back: the comparison further down finds
    // just the two later ones.
    sdk->Report("dropped", "no receiver yet");
    dispatcher.Drain();
    sdk->SetReceiver([&](const std::string& name, const std::string& argument) { heard.emplace_back(name, argument); });
    sdk->Report("didReceiveNotificationCount", "3");
    sdk->Report("conversationEnded", "");
    EXPECT_TRUE(heard.empty()) << "not inside the call";
    dispatcher.Drain();
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"didReceiveNotificationCount", "3"},
                                                                        {"conversationEnded", ""}}));
    // Queued but not yet delivered when the SDK goes. The drain must then neither call the
    // receiver nor touch the freed SDK, so the count stays at 2.
    sdk->Report("late", "1");
    sdk.reset();
    dispatcher.Drain();
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
