/*
 * Rebuilds the process-wide game context from known settings and checks the analytics settings,
 * callbacks and log output that result. Settings are loaded and the host's application values set
 * before RecreateInstance, since the context takes its keys and versions while it is built; some
 * values, such as the device id, are read again on each call. Two fixtures share this pattern, one
 * with a settings file and one with the keys compiled into the build. Both reset the static
 * settings afterwards so that no test inherits another's keys. The last tests exercise the custom
 * analytics settings and the locale helper without a context.
 */
#include "app/context/GameContext.h"

#include "analytics/AnalyticsUtils.h"
#include "app/context/ProcessContextConfigs.h"
#include "core/culture/Culture.h"
#include "platform/engine/objects/Object.h"
#include "platform/json/Json.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using app::GameContext;
using Orvex::Analytics::Custom::CustomAnalyticsSettings;
using Orvex::Analytics::Custom::NetworkReachability;
using platform::log::LogType;

constexpr const char* kAmplitudeKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kCustomKey = "fedcba98-7654-3210-fedc-ba9876543210";
constexpr const char* kEndpoint = "https://collector.analytics.test/v1";

class GameContextTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        const auto file = _dir.path() / "Configs.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before it is loaded.
        std::ofstream(file) << R"({"AmplitudeApiKey":")" << kAmplitudeKey << R"(","CustomAnalyticsApiKey":")"
                            << kCustomKey << R"(","CustomAnalyticsEndpoint":")" << kEndpoint << R"("})";
        app::Configs::Load(file);
        host().Application().version = "2.15.3.1";
        host().Application().deviceUniqueIdentifier = "device-42";
        // Must come last in the setup. An instance left from an earlier test would still hold the
        // keys and version it was built with.
        GameContext::RecreateInstance();
    }
    void TearDown() override { app::Configs::Reset(); }

    static const Orvex::Analytics::AmplitudeSettings& Amplitude() {
        // Goes through Instance on each call, so a test that recreates the context does not keep
        // settings of the old one.
        return GameContext::Instance().Analytics().Settings();
    }
    static const CustomAnalyticsSettings& Custom() { return GameContext::Instance().Analytics().CustomSettings(); }

    // Declared before the scope that uses it, and both exist before SetUp runs, so lines logged
    // while the context is being built are recorded too.
    std::shared_ptr<test_support::LogRecorder> _log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler _logScope{_log};
    test_support::TempDir _dir;
};

TEST_F(GameContextTest, BuildsItsMembersOnceOnThePersistentEngineContext) {
    GameContext& context = GameContext::Instance();
    EXPECT_EQ(&GameContext::Instance(), &context);
    EXPECT_EQ(&context.Analytics(), &GameContext::Instance().Analytics());
    EXPECT_EQ(&context.RequestManager(), &GameContext::Instance().RequestManager());
    EXPECT_EQ(&context.JsonSerializer(), &GameContext::Instance().JsonSerializer());

    app::EngineContext* host = context.HostContext();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host, &app::EngineContext::Instance());
    EXPECT_EQ(host->gameObject().name(), "[EngineContext]");
    EXPECT_EQ(platform::engine::Object::FindObjectsOfType<app::EngineContext>().size(), 1u);
    EXPECT_EQ(Custom().Context, &host->gameObject());
    EXPECT_EQ(Amplitude().RequestManager.get(), &context.RequestManager());

    // Running frames must neither replace the host object nor create a second one.
    Step(3);
    EXPECT_EQ(context.HostContext(), host);
    EXPECT_EQ(platform::engine::Object::FindObjectsOfType<app::EngineContext>().size(), 1u);

    // After its object is destroyed the context reports null instead of an old pointer. The local
    // host pointer must not be used from here on.
    platform::engine::Object::DestroyImmediate(&host->gameObject());
    EXPECT_EQ(context.HostContext(), nullptr);
}

TEST_F(GameContextTest, ProductAnalyticsSettingsHoldTheDocumentedValues) {
    const auto& settings = Amplitude();
    EXPECT_EQ(settings.ApiKey, kAmplitudeKey);
    EXPECT_EQ(settings.UserIdPropertyKey, std::nullopt);
    EXPECT_TRUE(settings.UseCustomPropertyForNonFirstTier);
    EXPECT_TRUE(settings.IsAvailableInCurrentCountry());
    EXPECT_TRUE(settings.IsGooglePlay());
    EXPECT_FALSE(settings.IsAppleAppStore());
    EXPECT_EQ(settings.ClientVerString(), "2.15.3.1");
    EXPECT_EQ(settings.DeviceId(), "device-42");

    // Read when asked, not when built.
    EXPECT_FALSE(settings.IsMobilePlatform());
    // The settings object was built before this change, so the new answer shows that the selector
    // asks the host at call time. The device id below works the same way.
    host().Application().platform = "Android";
    EXPECT_TRUE(settings.IsMobilePlatform());
    host().Application().deviceUniqueIdentifier = "device-43";
    EXPECT_EQ(settings.DeviceId(), "device-43");
    {
        // The culture is in force only for this block, and the selector reduces "de_DE" to the
        // language part, "de".
        core::ScopedCulture culture("de_DE");
        EXPECT_EQ(settings.LocaleCodeSelector(), "de");
    }

    // No product-analytics sink yet (the sinks' tests build one).
    EXPECT_FALSE(settings.IsFirstTier());

    // Compact, in member order, the serializer's escaping, no "$type" renaming.
    platform::json::OrderedJson value;
    value["z"] = 1;
    value["$type"] = "<a>";
    EXPECT_EQ(settings.JsonSerializer(value), R"({"z":1,"$type":"\u003ca\u003e"})");

    // Drops whatever was recorded so far, so that entries 0 and 1 are exactly the two calls below.
    _log->entries.clear();
    settings.LogCallback(LogType::Warning, "w");
    // The placeholder is filled in before the line is logged, and the "[Trace]" prefix is added as
    // for plain messages.
    settings.LogFormatCallback(LogType::Log, "{0}!", std::vector<std::string>{"x"});
    ASSERT_EQ(_log->entries.size(), 2u);
    EXPECT_EQ(_log->entries[0].message, "[Trace] w");
    EXPECT_EQ(_log->entries[1].message, "[Trace] x!");
}

TEST_F(GameContextTest, CustomAnalyticsSettingsHoldTheDocumentedValues) {
    const auto& settings = Custom();
    EXPECT_EQ(settings.Store, "google");
    EXPECT_EQ(settings.Endpoint, kEndpoint);
    EXPECT_EQ(settings.AppId, "Lorvane_QA");
    EXPECT_EQ(settings.ApiKey, kCustomKey);
    EXPECT_EQ(settings.AppVersion, "2.15.3.1");
    EXPECT_TRUE(settings.IsEnabled());
    EXPECT_TRUE(settings.SendCustomUserIdToAmplitude);
    EXPECT_FALSE(settings.UseObsoleteIpResolver);
    EXPECT_TRUE(settings.WhiteListAllEvents);
    // No extra event names are configured, so the accepted set is just the common one.
    EXPECT_EQ(settings.WhiteListedEvents, CustomAnalyticsSettings::Defaults::CommonWhiteListedEvents());
    EXPECT_EQ(settings.InternetReachabilityCallback(), NetworkReachability::ReachableViaLocalAreaNetwork);

    _log->entries.clear();
    settings.LogExceptionCallback(std::runtime_error("boom"));
    // The recorder lists exceptions apart from ordinary lines, as pairs whose first part is the
    // message.
    ASSERT_EQ(_log->Exceptions().size(), 1u);
    EXPECT_EQ(_log->Exceptions()[0].first, "boom");
}

TEST_F(GameContextTest, TheKeysNeverReachTheLog) {
    GameContext& context = GameContext::Instance();
    context.Analytics().SetBrainCloudId("player");
    // Passed by address below, so the map has to stay alive for the call.
    const analytics::ParameterMap parameters{{"level", 3}};
    context.Analytics().LogEvent("level_start", &parameters);
    context.Analytics().LogFirstInteraction();
    // Lets some frames pass so that lines logged after the calls return are searched as well.
    Step(5);
    // Rebuilding logs nothing either.
    GameContext::RecreateInstance();
    Step(2);
    // Searches the message and the context of every line recorded since before the context was
    // built, for both keys and the endpoint.
    for (const auto& entry : _log->entries) {
        for (const char* secret : {kAmplitudeKey, kCustomKey, kEndpoint}) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
            EXPECT_EQ(entry.context.find(secret), std::string::npos) << entry.context;
        }
    }
}

// The shipped game loads no settings file: its keys are the build's.
class GameContextWithBuildKeysTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        // Clears loaded settings before the context is rebuilt; the other way round, the context
        // could still take its keys from a file loaded earlier.
        app::Configs::Reset();
        host().Application().version = "2.15.3.1";
        GameContext::RecreateInstance();
    }
    void TearDown() override { app::Configs::Reset(); }
    std::shared_ptr<test_support::LogRecorder> _log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler _logScope{_log};
};

TEST_F(GameContextWithBuildKeysTest, ThePipelineKeyOfTheBuildReachesThePipelineAndNeverTheLog) {
    const std::string key = GAME_PIPELINE_API_KEY;
    const auto& custom = GameContext::Instance().Analytics().CustomSettings();
    // The context must hand on the build's key unchanged when no settings file has been loaded.
    EXPECT_EQ(custom.ApiKey, key);
    EXPECT_EQ(GameContext::Instance().Analytics().Settings().ApiKey, app::Configs::BuildAmplitudeApiKey());
    const analytics::ParameterMap parameters{{"level", 3}};
    GameContext::Instance().Analytics().LogEvent("level_start", &parameters);
    GameContext::Instance().Analytics().LogFirstInteraction();
    Step(5);
    GameContext::RecreateInstance();
    Step(2);
    // An empty key (a build that names none) cannot be looked for.
    if (key.empty()) return;
    // Searching for an empty text succeeds at position 0 in any line, so without the return above
    // this loop would fail on every entry.
    for (const auto& entry : _log->entries) {
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
        EXPECT_EQ(entry.context.find(key), std::string::npos) << entry.context;
    }
}

// A plain test without the host fixture, so building the context has to fail. The keys are loaded
// first because the point is that the error text does not repeat them.
TEST(GameContextWithoutHostTest, FailsWithoutShowingTheKeys) {
    test_support::TempDir dir;
    const auto file = dir.path() / "Configs.json";
    std::ofstream(file) << R"({"AmplitudeApiKey":")" << kAmplitudeKey << R"(","CustomAnalyticsApiKey":")" << kCustomKey
                        << R"("})";
    app::Configs::Load(file);
    try {
        GameContext::RecreateInstance();
        ADD_FAILURE() << "built without a host";
    } catch (const std::exception& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.find(kAmplitudeKey), std::string::npos) << text;
        EXPECT_EQ(text.find(kCustomKey), std::string::npos) << text;
    }
    // Reached whether or not the build threw, since the handler ends normally. The settings are
    // static and would otherwise carry these keys into later tests.
    app::Configs::Reset();
}

// ---- the analytics records and helpers the process context builds on ----

CustomAnalyticsSettings MakeCustomSettings(const std::optional<std::set<std::string>>& extraEvents,
                                           CustomAnalyticsSettings::ReachabilitySelector reachability = {}) {
    // Fixes every argument that the tests do not vary. The context is null and the callbacks are
    // left empty, as is the reachability selector unless a test supplies one.
    return CustomAnalyticsSettings(nullptr, "google", "https://e.test", "app", "key", "1.0", [] { return true; }, {},
                                   {}, {}, true, false, extraEvents, false, std::move(reachability));
}

TEST(CustomAnalyticsSettingsTest, AcceptsTheCommonEventsPlusTheGivenNames) {
    const std::set<std::string> common = {"level_start", "level_won", "level_losed", "level_quit"};
    EXPECT_EQ(MakeCustomSettings(std::nullopt).WhiteListedEvents, common);
    // An empty set means the same as no set: the common events remain accepted.
    EXPECT_EQ(MakeCustomSettings(std::set<std::string>{}).WhiteListedEvents, common);
    std::set<std::string> expected = common;
    expected.insert("purchase");
    // "level_won" is already a common event and merges with it, so two given names add only one
    // and the result has five.
    EXPECT_EQ(MakeCustomSettings(std::set<std::string>{"purchase", "level_won"}).WhiteListedEvents, expected);
}

TEST(CustomAnalyticsSettingsTest, ReachabilityFallsBackToThePlatformsAndLimitsAreFixed) {
    // No selector was given, so the settings supply one that asks the platform. It can be called
    // without checking for an empty callback.
    EXPECT_EQ(MakeCustomSettings(std::nullopt).InternetReachabilityCallback(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    const auto offline = MakeCustomSettings(std::nullopt, [] { return NetworkReachability::NotReachable; });
    EXPECT_EQ(offline.InternetReachabilityCallback(), NetworkReachability::NotReachable);

    const auto settings = MakeCustomSettings(std::nullopt);
    // None of these limits is a constructor argument in the helper above, so they hold for
    // settings built with any values.
    EXPECT_EQ(settings.MaxBatchSize, 30);
    EXPECT_EQ(settings.QueueSizeHardLimit, 2000);
    EXPECT_EQ(settings.HardLimitTrimSize, 50);
    EXPECT_EQ(settings.DefaultFlushInterval, std::chrono::seconds(30));
    EXPECT_EQ(settings.ConnectionErrorRetryCount, 10);
    EXPECT_EQ(settings.ServerErrorRetryCount, 5);
    EXPECT_EQ(settings.ValidationRetryCount, 2);
    EXPECT_EQ(settings.BaseRetryDelay, std::chrono::seconds(2));
}

TEST(AnalyticsUtilsTest, LocaleCodeIsTheCurrentCulturesLanguage) {
    // Both separators are accepted and everything after the first is dropped, so "zh_Hant_TW"
    // gives "zh". Three-letter languages are not cut to two, and the empty name stands for the
    // invariant culture, whose code is "iv".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en_US", "en"}, {"de-DE", "de"}, {"ru", "ru"}, {"haw_US", "haw"}, {"zh_Hant_TW", "zh"}, {"", "iv"}};
    for (const auto& [culture, code] : cases) {
        // Ends with each pass, so one culture does not affect the next case.
        core::ScopedCulture scope(culture);
        EXPECT_EQ(analytics::AnalyticsUtils::GetCurrentLocaleCode(), code) << culture;
    }
}

}  // namespace
