// Installer assets: designer records read from content/settings/<Name>.json.

#include "DiTestSupport.h"

#include "platform/di/SettingsInstaller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::di;
using di_test::DiTest;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The initialisers serve records built in code. They don't fill gaps in a file: the test below
// that leaves out "Repeat" gets an error, not -1.
struct TimerSettings {
    float Period = 1;
    int Repeat = -1;
    std::vector<std::string> Names;
};
PLATFORM_JSON_RECORD(TimerSettings, Period, Repeat, Names)

class Timer {
public:
    using Inject = platform::di::Inject<const TimerSettings&>;
    explicit Timer(const TimerSettings& settings) : settings(settings) {}
    // Kept as a reference so a test can compare addresses; the bound record therefore has to
    // outlive the Timer.
    const TimerSettings& settings;
};

class TimerInstaller : public SettingsInstaller<TimerSettings> {
public:
    TimerInstaller() : SettingsInstaller("TimerInstaller") {}
    explicit TimerInstaller(TimerSettings settings) : SettingsInstaller("TimerInstaller", std::move(settings)) {}
    void InstallBindings() override {
        // The condition limits the record to Timer, so resolving TimerSettings directly from the
        // container finds nothing.
        Container().BindInstance(Settings()).WhenInjectedInto<Timer>();
        Container().Bind<Timer>().AsSingle();
    }
};

// Turns the outcome into text. "(installed)" contains none of the expected fragments, so an
// install that wrongly succeeds fails the matcher.
std::string InstallError(DiContainer& container) {
    try {
        container.Install<TimerInstaller>();
    } catch (const DiException& error) {
        return error.what();
    }
    return "(installed)";
}

TEST_F(DiTest, SettingsInstallerReadsItsRecordAndHandsItToItsConsumer) {
    WriteContent("settings/TimerInstaller.json", R"({"Period": 0.5, "Repeat": 3, "Names": ["a", "b"]})");
    DiContainer container;
    TimerInstaller& installer = container.Install<TimerInstaller>();
    container.Build();
    const TimerSettings& settings = container.Resolve<Timer>().settings;
    // Equal addresses show that Timer got the installer's own record and not a copy.
    EXPECT_EQ(&settings, &installer.Settings());
    EXPECT_FLOAT_EQ(settings.Period, 0.5f);
    EXPECT_EQ(settings.Repeat, 3);
    EXPECT_THAT(settings.Names, ElementsAre("a", "b"));
    EXPECT_EQ(container.TryResolve<TimerSettings>(), nullptr);  // given to Timer only
}

TEST_F(DiTest, SettingsInstallerErrorsNameTheFileAndTheField) {
    // Relies on the file being absent, so this case has to stay ahead of the first WriteContent.
    DiContainer missing;
    EXPECT_THAT(InstallError(missing),
                AllOf(HasSubstr("installer \"TimerInstaller\""), HasSubstr("settings/TimerInstaller.json"),
                      HasSubstr("cannot open file")));

    WriteContent("settings/TimerInstaller.json", R"({"Period": 0.5, "Names": []})");
    DiContainer noField;
    EXPECT_THAT(InstallError(noField), AllOf(HasSubstr("TimerInstaller.json"), HasSubstr("field \"Repeat\": missing")));

    WriteContent("settings/TimerInstaller.json", R"({"Period": "soon", "Repeat": 1, "Names": []})");
    DiContainer wrongType;
    EXPECT_THAT(InstallError(wrongType), HasSubstr("field \"Period\""));

    // The text breaks off after the comma, so parsing fails before a field can be looked up.
    WriteContent("settings/TimerInstaller.json", R"({"Period": 0.5,)");
    DiContainer malformed;
    EXPECT_THAT(InstallError(malformed), HasSubstr("JSON parse error"));
}

TEST_F(DiTest, SettingsGivenInCodeReadNoFile) {
    DiContainer container;
    // This test writes no settings file. Repeat is 1 because the initialiser -1 would not show
    // whether the given record arrived.
    container.Install<TimerInstaller>(TimerSettings{2, 1, {}});
    container.Build();
    EXPECT_EQ(container.Resolve<Timer>().settings.Repeat, 1);
}

}  // namespace
