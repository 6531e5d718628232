// The log installer in a project context: what it binds, the handler's
// initialise and dispose, the eager log, the limits, and its designer data.

#include "core/logging/LogSystemInstaller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ApplicationSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/BufferedLogHandler.h"
#include "core/runtime/GameVersion.h"
#include "core/logging/LogSystem.h"
#include "platform/support/LocalSupportDeviceLog.h"
#include "platform/di/DiContainer.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/objects/Object.h"
#include "tests/core/LogTestSupport.h"
#include "tests/support/HostFixture.h"

namespace {

using core::BufferedLogHandler;
using core::ELogHandlerType;
using core::ELogType;
using core::GameVersionType;
using core::LogSystem;
using core::LogSystemSettings;
using platform::di::DiContainer;
using platform::di::ProjectContext;
using ::testing::HasSubstr;

// Reads the whole file into memory. A file that can't be opened gives an empty vector, so a
// missing log shows up in the callers as a wrong line count and not as an exception from here.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// What the rest of the game provides to the log: the build's version, the
// support service's device log and the app's life-cycle signals.
class LogServicesInstaller final : public platform::di::Installer {
public:
    // Only the address of the device log is kept, so it has to outlive this installer and the
    // container that is handed the object in InstallBindings.
    LogServicesInstaller(GameVersionType type, platform::support::LocalSupportDeviceLog& support) : _type(type), _support(&support) {}
    void InstallBindings() override {
        Container().DeclareSignal<core::ApplicationPauseSignal>();
        Container().DeclareSignal<core::ApplicationFocusSignal>();
        Container().BindInstance(core::GameVersion{"1.2.3.4", _type});
        Container().Bind<platform::support::ISupportDeviceLog>().FromInstance(*_support);
    }

private:
    GameVersionType _type;
    platform::support::LocalSupportDeviceLog* _support;
};

// Outlives the host, so the log's teardown still reaches the recorder.
struct LogInstallerState {
    // Members are initialised in the order they are declared, not in the order of this list, so
    // recorder has to stay declared above scopedLog, which is given it.
    LogInstallerState() : recorder(std::make_shared<core_test::HostRecorder>()), scopedLog(recorder) {}
    std::shared_ptr<core_test::HostRecorder> recorder;
    platform::log::ScopedLogHandler scopedLog;
    platform::support::LocalSupportDeviceLog support;
};

// The state is the first base on purpose: bases are built left to right and destroyed in reverse,
// so recorder and support exist before the host starts and are still there while it shuts down.
// Swapping the two bases would break that.
class LogSystemInstallerTest : protected LogInstallerState, public test_support::HostFixture {
protected:
    ProjectContext& Create(LogSystemSettings settings, GameVersionType type = GameVersionType::QA) {
        platform::di::InstallerRegistry installers;
        // Captures this to reach the fixture's support log, so a test can read through
        // support.Entries() what the handler passed on.
        installers.Register("LogServices", [this, type] {
            return std::unique_ptr<platform::di::Installer>(std::make_unique<LogServicesInstaller>(type, support));
        });
        // The settings are captured by value, so the factory doesn't depend on the parameter of
        // Create still being alive when it runs.
        installers.Register("LogSystemInstaller", [settings] {
            return std::unique_ptr<platform::di::Installer>(std::make_unique<core::LogSystemInstaller>(settings));
        });
        // These names have to match the keys given to Register above.
        return ProjectContext::Create(host(), std::move(installers), {"LogServices", "LogSystemInstaller"});
    }

    // Sets only the handler type and the two ring sizes; the level limits keep their defaults.
    // Nothing is checked here, which lets the range test pass sizes such as 0 and -1 straight to
    // the installer.
    static LogSystemSettings Buffered(int logBufferSize, int errorBufferSize) {
        LogSystemSettings settings;
        settings.LogHandlerType = ELogHandlerType::Buffered;
        settings.BufferedLogHandlerSetting = {logBufferSize, errorBufferSize};
        return settings;
    }

    // Compares whole messages, so the argument must include the level prefix, as in "[Info]
    // probe". The host severity of the line is ignored.
    bool HostSaw(const std::string& message) const {
        return std::any_of(recorder->Lines.begin(), recorder->Lines.end(),
                           [&](const core_test::HostLine& line) { return line.Message == message; });
    }

    std::filesystem::path ErrorFile() const { return dataPath() / "log.txt"; }
};

// Follows one buffered log through its whole life: build, lookup, logging, pause and teardown. The
// error ring gets just two slots so that a third error has to push one out, which the file
// contents then show.
TEST_F(LogSystemInstallerTest, BufferedHandlerIsOneSharedInstanceThatTheContainerStartsAndStops) {
    ProjectContext& project = Create(Buffered(8, 2));
    // Made at build, before anything asked for it, with the handler installed.
    EXPECT_TRUE(HostSaw("[Info] Logging system initialized"));

    DiContainer& container = project.Container();
    // The following checks compare addresses, not values: the concrete type, both interfaces and
    // the installed host handler must all lead to this one object.
    auto& handler = container.Resolve<BufferedLogHandler>();
    EXPECT_EQ(platform::log::Debug::Handler().get(), &handler);
    EXPECT_EQ(&container.Resolve<core::ICustomLogHandler>(), &handler);
    EXPECT_EQ(&container.Resolve<platform::log::ILogHandler>(), &handler);
    // Comparing with a vector of one element also catches a second binding of the same handler,
    // which would show up here as a duplicate entry.
    EXPECT_EQ(container.ResolveAll<platform::di::IInitializable>(),
              std::vector<platform::di::IInitializable*>{&handler});
    EXPECT_EQ(container.ResolveAll<platform::di::IDisposable>(), std::vector<platform::di::IDisposable*>{&handler});
    // The limits and the ring sizes are for their one consumer only.
    EXPECT_EQ(container.TryResolve<ELogType>("LogLimitQA"), nullptr);
    EXPECT_EQ(container.TryResolve<ELogType>("LogLimitProd"), nullptr);
    EXPECT_EQ(container.TryResolve<BufferedLogHandler::Setting>(), nullptr);

    LogSystem::Error("one");
    LogSystem::Error("two");
    LogSystem::Error("three");
    const auto entries = support.Entries();
    // An assert, because calling back() on an empty vector in the next check would be undefined.
    ASSERT_FALSE(entries.empty());
    EXPECT_THAT(entries.back().Message, HasSubstr("[Error] three"));

    // Initialize subscribed to pause; the error ring holds two.
    container.Bus().Fire(core::ApplicationPauseSignal{true});
    // The errors were one, two and three, but the ring keeps the newest two, so the file holds two
    // and three, oldest first.
    auto lines = FileLines(ErrorFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("[Error] two"));
    EXPECT_THAT(lines[1], HasSubstr("[Error] three"));

    // Dispose at teardown merges this run's errors into the file.
    LogSystem::Error("four");
    // Destroying the game object takes the context and its container down at once. The references
    // project, container and handler must not be used after this; the checks below rely on the
    // file and the fixture's own state.
    platform::engine::Object::DestroyImmediate(&project.gameObject());
    // Before teardown the file held two and three, and the ring holds three and four. Plain
    // appending would give four lines with three repeated; the merge leaves three once and drops
    // two to stay at two lines.
    lines = FileLines(ErrorFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("[Error] three"));
    EXPECT_THAT(lines[1], HasSubstr("[Error] four"));
    EXPECT_EQ(platform::log::Debug::Handler(), recorder);  // the log went with its container
}

// With the default handler the log still works, but the container exposes no handler, and neither
// the error file nor the device log receives anything.
TEST_F(LogSystemInstallerTest, DefaultHandlerServesTheLogOnly) {
    LogSystemSettings settings;
    settings.LogHandlerType = ELogHandlerType::Default;
    ProjectContext& project = Create(settings);
    EXPECT_TRUE(HostSaw("[Info] Logging system initialized"));

    auto* installed = dynamic_cast<core::BaseLogHandler*>(platform::log::Debug::Handler().get());
    ASSERT_NE(installed, nullptr);
    // The cast above would also accept a class derived from BaseLogHandler, so the buffered
    // handler is ruled out explicitly.
    EXPECT_EQ(dynamic_cast<BufferedLogHandler*>(installed), nullptr);
    DiContainer& container = project.Container();
    // TryResolve returns null for a type without a binding, so these lines show that the installed
    // handler can't be obtained through the container.
    EXPECT_EQ(container.TryResolve<core::BaseLogHandler>(), nullptr);
    EXPECT_EQ(container.TryResolve<core::ICustomLogHandler>(), nullptr);
    EXPECT_EQ(container.TryResolve<BufferedLogHandler>(), nullptr);

    LogSystem::Error("kept nowhere");
    // Torn down before the file check, because teardown is one of the moments when the buffered
    // handler writes its file.
    platform::engine::Object::DestroyImmediate(&project.gameObject());
    EXPECT_FALSE(std::filesystem::exists(ErrorFile()));
    EXPECT_TRUE(support.Entries().empty());
}

TEST_F(LogSystemInstallerTest, TheBuildTypeChoosesTheLimit) {
    struct Case {
        GameVersionType type;
        // The two configured limits, then the level of the line that is logged.
        ELogType qa, prod, level;
        bool written;
    };
    // Prod and Stage use the prod limit, QA uses the qa limit, and a line exactly at the limit is
    // written: Info passes a limit of Info while Debug does not. In the Stage row and both QA rows
    // the unused limit would give the opposite result, so picking the wrong one fails.
    const Case cases[] = {
        {GameVersionType::Prod, ELogType::Trace, ELogType::Info, ELogType::Debug, false},
        {GameVersionType::Prod, ELogType::Trace, ELogType::Info, ELogType::Info, true},
        {GameVersionType::Stage, ELogType::Trace, ELogType::Warning, ELogType::Info, false},
        {GameVersionType::QA, ELogType::Trace, ELogType::Fatal, ELogType::Trace, true},
        {GameVersionType::QA, ELogType::Warning, ELogType::Trace, ELogType::Info, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::EnumToString(c.type) + " " + core::EnumToString(c.level));
        LogSystemSettings settings;
        settings.LogLevelQA = c.qa;
        settings.LogLevelProd = c.prod;
        ProjectContext& project = Create(settings, c.type);
        // Needed for more than the opening line: the second case writes "[Info] probe" and the
        // third expects that same text to be absent, so a leftover line would make it fail.
        recorder->Lines.clear();
        LogSystem::LogStatic(c.level, "probe");
        EXPECT_EQ(HostSaw("[" + core::EnumToString(c.level) + "] probe"), c.written);
        // Ends this round's log before the next Create installs another one.
        platform::engine::Object::DestroyImmediate(&project.gameObject());
    }
}

// Uses a bare container and passes no settings, so the installer works from its own data. Only
// ranges and enum membership are checked, which leaves designers free to change the values.
TEST_F(LogSystemInstallerTest, DesignerDataBuildsTheLog) {
    DiContainer container;
    container.Install<LogServicesInstaller>(GameVersionType::QA, support);
    auto& installer = container.Install<core::LogSystemInstaller>();
    const LogSystemSettings& settings = installer.Settings();
    EXPECT_TRUE(core::IsDefined(settings.LogHandlerType));
    EXPECT_TRUE(core::IsDefined(settings.LogLevelQA));
    EXPECT_TRUE(core::IsDefined(settings.LogLevelProd));
    EXPECT_GE(settings.BufferedLogHandlerSetting.LogBufferSize, 1);
    EXPECT_GE(settings.BufferedLogHandlerSetting.ErrorBufferSize, 1);

    // The log is resolved only after Build, and here the services installed above come from the
    // same container.
    container.Build();
    EXPECT_NE(container.TryResolve<LogSystem>(), nullptr);
}

TEST_F(LogSystemInstallerTest, ValuesOutsideTheirRangeFailTheInstallNamingTheField) {
    struct Case {
        LogSystemSettings settings;
        const char* field;
    };
    LogSystemSettings badHandler;
    // The casts forge values that no enumerator has, as damaged or outdated data could.
    badHandler.LogHandlerType = static_cast<ELogHandlerType>(2);
    LogSystemSettings badQa = Buffered(4, 4);
    // Even a value as small as 1 is refused, so the check is for membership and not just for an
    // upper bound.
    badQa.LogLevelQA = static_cast<ELogType>(1);
    LogSystemSettings badProd;
    badProd.LogLevelProd = static_cast<ELogType>(42);
    // Each row spoils a single field, so the text expected in the error can be tied to that field.
    const Case cases[] = {
        {Buffered(0, 3), "\"BufferedLogHandlerSetting.LogBufferSize\": must be at least 1, got 0"},
        {Buffered(3, -1), "\"BufferedLogHandlerSetting.ErrorBufferSize\": must be at least 1, got -1"},
        {badHandler, "\"LogHandlerType\": 2 is no member"},
        {badQa, "\"LogLevelQA\": 1 is no member"},
        {badProd, "\"LogLevelProd\": 42 is no member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh container for each case, so a failed install leaves nothing behind for the next.
        // It is never built, as the values must be refused during Install.
        DiContainer container;
        try {
            container.Install<core::LogSystemInstaller>(c.settings);
            // Reached only if Install did not throw. It records a failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "installed";
        } catch (const platform::di::DiException& error) {
            EXPECT_THAT(error.what(), HasSubstr("installer \"LogSystemInstaller\""));
            EXPECT_THAT(error.what(), HasSubstr(c.field));
        }
    }
    // The ring sizes matter to the buffered handler only.
    DiContainer container;
    EXPECT_NO_THROW(container.Install<core::LogSystemInstaller>(LogSystemSettings{}));
}

}  // namespace
