/*
 * Checks the log callbacks handed to the analytics code and the static settings that hold its
 * keys. The callbacks are called directly and their output is read from a recorder. The settings
 * start from the build's values, take over what a JSON file names and return to the build's values
 * on Reset, which the fixture calls after each test because they are shared by the whole process.
 */
#include "app/context/ProcessContextConfigs.h"
#include "app/context/ProcessContextLogInitializer.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::log::LogType;

// Five plain calls give only three lines, because the Assert and Exception types are dropped
// without a trace. The name passed when asking for the callback does not appear in the output.
TEST(LogInitializerTest, WritesTracedLinesOfThreeTypesOnly) {
    app_test::RecordedLog log;
    const auto& callback = app::LogInitializer::LogCallback("any");
    callback(LogType::Error, "e");
    callback(LogType::Warning, "w");
    callback(LogType::Log, "l");
    callback(LogType::Assert, "a");
    callback(LogType::Exception, "x");
    app::LogInitializer::LogFormatCallback()(LogType::Log, "{0} of {1}", std::vector<std::string>{"3", "5"});
    // An exception is logged as such and carries no "[Trace]" prefix, unlike the messages.
    app::LogInitializer::LogExceptionCallback()(std::runtime_error("boom"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error: [Trace] e", "Warning: [Trace] w", "Log: [Trace] l",
                                                      "Log: [Trace] 3 of 5", "Exception: boom"}));
}

TEST(LogInitializerTest, ReturnsTheSameCallbacksEveryTime) {
    // Compares addresses: the name does not select a separate callback, and a reference that a
    // caller keeps refers to the same shared object.
    EXPECT_EQ(&app::LogInitializer::LogCallback("a"), &app::LogInitializer::LogCallback("b"));
    EXPECT_EQ(&app::LogInitializer::LogFormatCallback("a"), &app::LogInitializer::LogFormatCallback("b"));
    EXPECT_EQ(&app::LogInitializer::LogExceptionCallback(), &app::LogInitializer::LogExceptionCallback());
}

class ConfigsTest : public ::testing::Test {
protected:
    void TearDown() override { app::Configs::Reset(); }
    // Writes to the same path each time, so a later call replaces the earlier text. The temporary
    // stream is closed before the path is returned, which makes the file ready to load.
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir.path() / "Configs.json";
        std::ofstream(file) << text;
        return file;
    }
    test_support::TempDir dir;
};

TEST_F(ConfigsTest, KeysComeFromSettingsOnly) {
    EXPECT_EQ(app::Configs::AmplitudeApiKey(), app::Configs::BuildAmplitudeApiKey()) << "the build's own until loaded";
    EXPECT_EQ(app::Configs::AmplitudeApiKey().size(), 32u);
    EXPECT_EQ(app::Configs::CustomAnalyticsAppId(), "Lorvane_QA");
    app::Configs::Load(Write(R"({"AmplitudeApiKey":"0123456789abcdef0123456789abcdef",
        "CustomAnalyticsEndpoint":"https://analytics.test/collect",
        "CustomAnalyticsApiKey":"01234567-89ab-cdef-0123-456789ABCDEF"})"));
    EXPECT_EQ(app::Configs::AmplitudeApiKey(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(app::Configs::CustomAnalyticsEndpoint(), "https://analytics.test/collect");
    // The key mixes small and capital hex digits and must come back exactly as written, not
    // converted to one case.
    EXPECT_EQ(app::Configs::CustomAnalyticsApiKey(), "01234567-89ab-cdef-0123-456789ABCDEF");
    EXPECT_FALSE(app::Configs::IsProd || app::Configs::IsEditor || app::Configs::IsSteam);
}

TEST_F(ConfigsTest, ThePipelineKeyStartsAsTheBuildSettingAndComesBackToItOnReset) {
    EXPECT_EQ(app::Configs::BuildCustomAnalyticsApiKey(), GAME_PIPELINE_API_KEY);
    EXPECT_EQ(app::Configs::CustomAnalyticsApiKey(), GAME_PIPELINE_API_KEY) << "the build's own until loaded";
    app::Configs::Load(Write(R"({"CustomAnalyticsApiKey":"01234567-89ab-cdef-0123-456789abcdef"})"));
    EXPECT_EQ(app::Configs::CustomAnalyticsApiKey(), "01234567-89ab-cdef-0123-456789abcdef");
    // This file does not name the pipeline key. Loading changes only what a file names, so the key
    // from the previous load stays and does not fall back to the build's.
    app::Configs::Load(Write(R"({"AmplitudeApiKey":"0123456789abcdef0123456789abcdef"})"));
    EXPECT_EQ(app::Configs::CustomAnalyticsApiKey(), "01234567-89ab-cdef-0123-456789abcdef") << "kept when not named";
    app::Configs::Reset();
    EXPECT_EQ(app::Configs::CustomAnalyticsApiKey(), GAME_PIPELINE_API_KEY);
}

TEST_F(ConfigsTest, BadValuesAreRejectedWithoutShowingThem) {
    // Each text breaks one rule. The first key has the right length, 6 + 10 + 6 + 10 = 32, but S,
    // R and T are not hex digits. The others are not a UUID, not an https address and not a
    // string.
    const std::vector<std::string> bad = {
        R"({"AmplitudeApiKey":"SECRET0123456789ABCDEF0123456789"})",
        R"({"CustomAnalyticsApiKey":"SECRET-not-a-uuid"})",
        R"({"CustomAnalyticsEndpoint":"http://SECRET.test"})",
        R"({"AmplitudeApiKey":7})",
    };
    for (const auto& text : bad) {
        try {
            app::Configs::Load(Write(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            // The message has to name the file so that the mistake can be found, but must not
            // quote the rejected value, which may be a real key.
            EXPECT_NE(std::string(error.what()).find("Configs.json"), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos) << error.what();
        }
        EXPECT_EQ(app::Configs::AmplitudeApiKey(), app::Configs::BuildAmplitudeApiKey()) << "left as it was";
    }
}

}  // namespace
