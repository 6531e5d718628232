// The crash handler's spans and bounds, the attribution callbacks handed to
// the main thread, the install referrer's answers and the first-start report.

#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/sinks/AmplitudeAnalyticsPreInitializer.h"
#include "analytics/sinks/AmplitudeCrashHandler.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "analytics/sinks/GooglePlayInstallReferrer.h"
#include "app/context/GameContext.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/InstallReferrer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/LogFeed.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using platform::log::Debug;

// A sink that records the errors it hears, and can itself fail a report the
// way the facade does: by writing an exception to the log.
class ErrorSink final : public analytics::RecordingAnalyticsSystem {
public:
    using RecordingAnalyticsSystem::RecordingAnalyticsSystem;
    // Keeps the type, the condition and the first four characters of the hash; the unnamed third
    // argument is ignored.
    void ExceptionOccured(const std::string& type, const std::string& condition, const std::string&,
                          const std::string& hash) override {
        heard.push_back(type + ":" + condition + ":" + hash.substr(0, 4));
        // The entry is added before the failure is logged, and the message carries the count, so
        // repeated failures would have different texts. The duplicate check could therefore not
        // stop a loop of report, failure, report; the handler has to ignore what is logged while
        // it reports.
        if (failReports) Debug::LogException(std::runtime_error("report failed " + std::to_string(heard.size())));
    }
    std::vector<std::string> heard;
    bool failReports = false;
};

class CrashHandlerTest : public test_support::HostFixture {
protected:
    CrashHandlerTest() {
        bus.DeclareSignal<app::GameStateChangedSignal>();
        handler = std::make_unique<analytics::AmplitudeCrashHandler>(group, bus);
        handler->Initialize();
    }
    // A test may have disposed the handler already, so Dispose has to bear a second call.
    ~CrashHandlerTest() override { handler->Dispose(); }
    // Ends the current span: errors reported before it may be reported again.
    void Menu() { bus.Fire(app::GameStateChangedSignal{app::GameState::Menu, app::GameState::Gameplay}); }

    test_support::AnalyticsWire wire;
    ErrorSink sink{wire.context, wire.saves, wire.remote};
    analytics::GameAnalyticsGroup group{{&sink}};
    platform::signals::SignalBus bus;
    std::unique_ptr<analytics::AmplitudeCrashHandler> handler;
};

TEST_F(CrashHandlerTest, ReportsEachErrorOncePerMenuSpanAndOnlyExceptionsAndAssertions) {
    Debug::LogException(std::runtime_error("boom"), "Worker");
    Debug::LogException(std::runtime_error("boom"), "Worker");
    Debug::LogAssertion("bad index", "Grid");
    Debug::LogError("an error line");
    Debug::LogWarning("a warning");
    Debug::Log("a line");
    // Six log calls, two reports: the repeated exception counts once, and the error, the warning
    // and the plain line are not reported. The size is asserted because the next lines index into
    // the list.
    ASSERT_EQ(sink.heard.size(), 2u);
    // Compares the first 15 characters, "exception:" and "boom:", and leaves out the part of the
    // hash that follows.
    EXPECT_EQ(sink.heard[0].substr(0, 15), "exception:boom:");
    EXPECT_EQ(sink.heard[1].substr(0, 17), "assert:bad index:");
    EXPECT_EQ(analytics::AmplitudeCrashHandler::Hash("boom", "Worker").size(), 32u);

    Menu();
    Debug::LogException(std::runtime_error("boom"), "Worker");
    EXPECT_EQ(sink.heard.size(), 3u) << "once more after the menu";

    handler->Dispose();
    Debug::LogException(std::runtime_error("after dispose"));
    EXPECT_EQ(sink.heard.size(), 3u);
}

TEST_F(CrashHandlerTest, AFailedReportIsNotReportedAgainAndASpanHoldsAtMostAThousandErrors) {
    sink.failReports = true;
    Debug::LogException(std::runtime_error("first"));
    EXPECT_EQ(sink.heard.size(), 1u) << "the report's own failure is not reported while it reports";
    sink.failReports = false;

    Menu();
    sink.heard.clear();
    for (int i = 0; i < 1005; ++i) Debug::LogAssertion("distinct " + std::to_string(i));
    // With a limit of a thousand, numbers 0 to 999 are reported and 1000 to 1004 are dropped
    // although they are new. That is why "distinct 1004" can serve below as an error still
    // unreported.
    EXPECT_EQ(sink.heard.size(), analytics::AmplitudeCrashHandler::MaxHashesPerMenuSpan);
    Menu();
    Debug::LogAssertion("distinct 1004");
    EXPECT_EQ(sink.heard.size(), analytics::AmplitudeCrashHandler::MaxHashesPerMenuSpan + 1);
}

TEST(LogFeed, AListenerHearsOnlyItsOwnThread) {
    std::vector<std::string> heard;
    const int id = platform::log::LogFeed::AddLogMessageReceived(
        [&](std::string_view condition, std::string_view, platform::log::LogType) { heard.emplace_back(condition); });
    // Joined before the main thread logs, so the two threads could not write to the vector at once
    // even if the listener heard both.
    std::thread([] { Debug::LogError("worker line"); }).join();
    Debug::LogError("main line");
    // The listener refers to the local vector, so it has to be removed before the test returns.
    platform::log::LogFeed::RemoveLogMessageReceived(id);
    Debug::LogError("after");
    EXPECT_EQ(heard, std::vector<std::string>{"main line"});
}

// ---- attribution callbacks ----

class TrackerCallbacksTest : public test_support::HostFixture {
protected:
    TrackerCallbacksTest() {
        bus.DeclareSignal<analytics::AppsFlyerConversionDataReceived>();
        callbacks = &platform::engine::SceneObject::Create("AppsFlyerTrackerCallbacks")
                         .AddComponent<analytics::AppsFlyerTrackerCallbacks>();
        callbacks->Construct(bus);
        token = bus.Subscribe<analytics::AppsFlyerConversionDataReceived>(
            [this](const analytics::AppsFlyerConversionDataReceived& s) { received.push_back(s.Properties); });
    }
    platform::signals::SignalBus bus;
    analytics::AppsFlyerTrackerCallbacks* callbacks = nullptr;
    std::vector<std::map<std::string, std::string>> received;
    // Declared last so that it is destroyed first, while the vector its callback writes to and the
    // bus still exist.
    platform::signals::SubscriptionToken token;
};

TEST_F(TrackerCallbacksTest, ConversionDataFromTheClientsThreadIsFiredOnTheMainThread) {
    auto listener = callbacks->ConversionListener();
    const std::thread::id main = std::this_thread::get_id();
    // Starts as the id of no thread, so it equals the main thread's only after a signal was fired
    // there.
    std::thread::id firedOn;
    auto seen = bus.Subscribe<analytics::AppsFlyerConversionDataReceived>(
        [&](const analytics::AppsFlyerConversionDataReceived&) { firedOn = std::this_thread::get_id(); });
    std::thread([&] {
        listener->onConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"promo","clicks":3})");
        listener->onConversionDataSuccess("[1,2]");
        listener->onConversionDataSuccess(std::string(analytics::AppsFlyerTrackerCallbacks::MaxConversionDataLength + 1, ' '));
    }).join();
    EXPECT_TRUE(received.empty()) << "nothing happens on the client's thread";
    Step();
    ASSERT_EQ(received.size(), 1u) << "neither an array nor an oversized text fires";
    EXPECT_EQ(firedOn, main);
    // The number 3 arrives as the text "3", since the properties map text to text.
    EXPECT_EQ(received[0], (std::map<std::string, std::string>{
                               {"af_status", "Non-organic"}, {"media_source", "promo"}, {"clicks", "3"}}));
}

TEST_F(TrackerCallbacksTest, AnswersAfterTheComponentIsGoneAreDropped) {
    auto listener = callbacks->ConversionListener();
    platform::engine::Object::Destroy(&callbacks->gameObject());
    // Lets the destruction take effect. From here on the callbacks pointer must not be used, while
    // the listener fetched earlier can still be called by the client.
    Step();
    listener->onConversionDataSuccess(R"({"a":"b"})");
    Step();
    EXPECT_TRUE(received.empty());
}

// ---- install referrer and advertising id ----

class FakeReferrerClient final : public platform::device::InstallReferrerClient {
public:
    FakeReferrerClient(int code, std::optional<platform::device::ReferrerDetails> details)
        : _code(code), _details(std::move(details)) {}
    // Answers on a thread of its own but joins it, so the answer is in before this returns. What
    // remains is the hand-over to the main thread, which Ask checks.
    void startConnection(std::shared_ptr<platform::device::InstallReferrerStateListener> listener) override {
        std::thread([listener, code = _code] { listener->onInstallReferrerSetupFinished(code); }).join();
    }
    std::optional<platform::device::ReferrerDetails> getInstallReferrer() override { return _details; }
    void endConnection() override { ++ended; }
    int ended = 0;

private:
    int _code;
    std::optional<platform::device::ReferrerDetails> _details;
};

class InstallReferrerTest : public test_support::HostFixture {
protected:
    // The dispatcher belongs to this test's host while the setting is static, so the destructor
    // takes it back before the host goes. The factories and kept answers are static too and would
    // otherwise reach the next test.
    InstallReferrerTest() { analytics::GooglePlayInstallReferrer::UseMainThread(&host().Dispatcher()); }
    ~InstallReferrerTest() override {
        analytics::GooglePlayInstallReferrer::UseMainThread(nullptr);
        analytics::GooglePlayInstallReferrer::Reset();
        platform::device::InstallReferrerService::SetFactory({});
        platform::device::AdvertisingIdService::SetFactory({});
        analytics::GooglePlayAdvertisingId::Reset();
    }
    std::string Ask(int code, std::optional<platform::device::ReferrerDetails> details = std::nullopt) {
        // Drops what an earlier question left, so several calls in one test do not influence one
        // another.
        analytics::GooglePlayInstallReferrer::Reset();
        platform::device::InstallReferrerService::SetFactory(
            [code, details] { return std::make_unique<FakeReferrerClient>(code, details); });
        std::string outcome = "none";
        analytics::GooglePlayInstallReferrer::GetInstallInfo(
            [&](const analytics::GooglePlayInstallReferrerDetails& d) {
                // First 12 characters, both times and the full length: "utm_source=promo" gives
                // "utm_source=p" and 16.
                outcome = "success " + d.InstallReferrer.substr(0, 12) + " " +
                          std::to_string(d.ReferrerClickTimestampSeconds) + " " +
                          std::to_string(d.InstallBeginTimestampSeconds) + " " +
                          std::to_string(d.InstallReferrer.size());
            },
            [&] { outcome = "failure"; });
        // Read before the frame runs: a callback that has already come was not handed over to the
        // main thread, and gives the other text. A result of "none" means that neither callback
        // came, even after the frame.
        const std::string before = outcome;
        Step();
        return before == "none" ? outcome : "called off the main thread";
    }
};

TEST_F(InstallReferrerTest, ResponseCodesZeroToFourAndOthers) {
    platform::device::ReferrerDetails details;
    details.installReferrer = "utm_source=promo";
    details.referrerClickTimestampSeconds = 1700000000;
    details.installBeginTimestampSeconds = 1700000100;
    using R = platform::device::InstallReferrerResponse;
    EXPECT_EQ(Ask(R::OK, details), "success utm_source=p 1700000000 1700000100 16");
    // An OK without details calls neither callback, and neither does the unknown code 77 below, so
    // a caller must not count on getting an answer.
    EXPECT_EQ(Ask(R::OK), "none") << "no details";
    for (int code : {R::SERVICE_UNAVAILABLE, R::FEATURE_NOT_SUPPORTED, R::DEVELOPER_ERROR, R::SERVICE_DISCONNECTED}) {
        // Details are supplied here as well, so the code alone decides.
        EXPECT_EQ(Ask(code, details), "failure") << code;
    }
    EXPECT_EQ(Ask(77, details), "none");
    details.installReferrer = std::string(5000, 'r');
    EXPECT_EQ(Ask(R::OK, details), "success rrrrrrrrrrrr 1700000000 1700000100 1024") << "bounded before use";
}

TEST_F(InstallReferrerTest, TheAdvertisingIdOrTheEmptyIdWhenItCannotBeRead) {
    struct Broken final : platform::device::AdvertisingIdInfo {
        std::string getId() const override { throw std::runtime_error("no id"); }
        bool isLimitAdTrackingEnabled() const override { return false; }
    };
    std::vector<std::string> ids;
    platform::device::AdvertisingIdService::SetFactory([]() -> std::shared_ptr<platform::device::AdvertisingIdInfo> {
        throw std::runtime_error("no service");
    });
    analytics::GooglePlayAdvertisingId::GetAdvertisingId([&](const std::string& id) { ids.push_back(id); });
    // The factory threw, so no callback is made. When a client exists but its id cannot be read,
    // as with Broken below, the callback gets EmptyId.
    EXPECT_TRUE(ids.empty()) << "no client, no answer";
    platform::device::AdvertisingIdService::SetFactory([] { return std::make_shared<Broken>(); });
    analytics::GooglePlayAdvertisingId::GetAdvertisingId([&](const std::string& id) { ids.push_back(id); });
    EXPECT_EQ(ids, std::vector<std::string>{analytics::GooglePlayAdvertisingId::EmptyId});
    // Clears what is kept before the factory changes, so the next question starts afresh.
    analytics::GooglePlayAdvertisingId::Reset();
    platform::device::AdvertisingIdService::SetFactory({});
    platform::device::AdvertisingIdService::SetDeviceIdentifier("device-9");
    analytics::GooglePlayAdvertisingId::GetAdvertisingId([&](const std::string& id) { ids.push_back(id); });
    // The callbacks ran within the calls, with no Step. The second id has 36 characters, so it is
    // not the plain "device-9", which has 8.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1].size(), 36u);
}

// ---- first start ----

TEST(PreInitializerTest, ReportsTheFirstStartOncePerInstallation) {
    test_support::HostHarness harness;
    test_support::TempDir dir;
    app::GameContext::RecreateInstance();
    // Declared after the directory, so the store is destroyed before the directory is.
    platform::storage::PreferenceStore prefs(dir.path() / "prefs.sqlite");
    auto wake = [&] {
        auto& object = platform::engine::SceneObject::Create("pre");
        // Inactive while the component is added, so that it wakes in SetActive(true), after
        // Construct has given it the store.
        object.SetActive(false);
        object.AddComponent<analytics::AmplitudeAnalyticsPreInitializer>().Construct(prefs);
        object.SetActive(true);
    };
    wake();
    EXPECT_EQ(prefs.GetInt(analytics::AmplitudeAnalyticsPreInitializer::PrefsKey), 1);
    // A second store over the same file while the first is still open: it can see the 1 only if
    // the first has already written it out.
    platform::storage::PreferenceStore reopened(dir.path() / "prefs.sqlite");
    EXPECT_EQ(reopened.GetInt(analytics::AmplitudeAnalyticsPreInitializer::PrefsKey), 1) << "saved at once";
    analytics::FirstInteractionPreloadEvent event;
    EXPECT_EQ(event.EventName(), "first_interaction_preload");
    // The properties are an empty optional, not an empty set: the event carries nothing but its
    // name.
    EXPECT_FALSE(event.EventProperties().has_value());
}

}  // namespace
