/*
 * Checks the log against a recording host handler, comparing the severity and text of the lines
 * that arrive there. Building a LogSystem over a handler makes that handler the current one and
 * writes an opening line; destroying the log puts the previous handler back. The static shortcuts
 * work on process-wide state, so a log has to be gone before the next one is built or the next
 * test starts.
 */
#include "core/logging/LogSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/logging/BaseLogHandler.h"
#include "tests/core/LogTestSupport.h"

namespace {

using core::ELogType;
using core::GameVersion;
using core::GameVersionType;
using core::LogSystem;
using core_test::HostLine;
using core_test::HostRecorder;
using platform::log::LogType;

class LogSystemTest : public ::testing::Test {
protected:
    // Replaces the handler, then builds the log on it, and finally drops the opening line so that
    // tests see only their own output. Emplacing destroys the old handler, so a log from an
    // earlier Build must be reset first.
    void Build(GameVersionType type, ELogType qa = ELogType::Trace, ELogType prod = ELogType::Info) {
        handler.emplace();
        log.emplace(GameVersion{"1.2.3.4", type}, qa, prod, *handler);
        host->Lines.clear();
    }
    // The log goes first because it was given the handler by reference.
    void TearDown() override {
        log.reset();
        handler.reset();
    }

    // The order of these members matters: scope needs host, and the log needs handler. Destruction
    // in reverse keeps each one alive for as long as it is used.
    std::shared_ptr<HostRecorder> host = std::make_shared<HostRecorder>();
    platform::log::ScopedLogHandler scope{host};
    std::optional<core::BaseLogHandler> handler;
    std::optional<LogSystem> log;
};

TEST_F(LogSystemTest, ConstructionInstallsHandlerAndAnnouncesItself) {
    // Built by hand, since Build would clear the opening line that is checked here.
    handler.emplace();
    log.emplace(GameVersion{"1", GameVersionType::QA}, ELogType::Trace, ELogType::Info, *handler);
    EXPECT_EQ(host->Lines, (std::vector<HostLine>{{LogType::Log, "[Info] Logging system initialized"}}));
    EXPECT_EQ(platform::log::Debug::Handler().get(), &*handler);
    log.reset();
    EXPECT_EQ(platform::log::Debug::Handler(), host);
}

TEST_F(LogSystemTest, LineJoinsPartsAndKeepsSeparatorsOfAbsentParts) {
    Build(GameVersionType::QA);
    // Null, like an empty optional, becomes empty text but keeps its separator, so the three parts
    // give "a, , 3".
    log->LogError("a", nullptr, 3);
    log->LogInfo();
    log->LogWarning("x", std::string("y"), 1.5, true, ELogType::Fatal, std::optional<int>{});
    EXPECT_EQ(host->Lines, (std::vector<HostLine>{{LogType::Error, "[Error] a, , 3"},
                                                  {LogType::Log, "[Info] "},
                                                  {LogType::Warning, "[Warning] x, y, 1.5, True, Fatal, "}}));
}

TEST_F(LogSystemTest, EachLevelUsesItsNameAndHostSeverity) {
    Build(GameVersionType::QA);
    struct Row {
        ELogType level;
        LogType host;
        const char* line;
    };
    // Nine levels map to three host severities. Assert counts as an ordinary Log line, while Fatal
    // and Exception join Error.
    const Row rows[] = {
        {ELogType::Trace, LogType::Log, "[Trace] m"},         {ELogType::Assert, LogType::Log, "[Assert] m"},
        {ELogType::Debug, LogType::Log, "[Debug] m"},         {ELogType::Trivial, LogType::Log, "[Trivial] m"},
        {ELogType::Info, LogType::Log, "[Info] m"},           {ELogType::Warning, LogType::Warning, "[Warning] m"},
        {ELogType::Error, LogType::Error, "[Error] m"},       {ELogType::Fatal, LogType::Error, "[Fatal] m"},
        {ELogType::Exception, LogType::Error, "[Exception] m"},
    };
    for (const Row& row : rows) {
        host->Lines.clear();
        log->Log(row.level, "m");
        EXPECT_EQ(host->Lines, (std::vector<HostLine>{{row.host, row.line}})) << row.line;
    }
}

TEST_F(LogSystemTest, BuildTypeSelectsTheLimit) {
    struct Row {
        GameVersionType type;
        bool debugWritten;
    };
    for (const Row row : {Row{GameVersionType::Prod, false}, Row{GameVersionType::Stage, false},
                          Row{GameVersionType::QA, true}}) {
        Build(row.type, ELogType::Trace, ELogType::Info);
        log->LogDebug("d");
        // The static call must obey the same limit as the member call while a log exists.
        LogSystem::Debug("static d");
        log->LogInfo("i");
        std::vector<HostLine> expected;
        if (row.debugWritten) expected = {{LogType::Log, "[Debug] d"}, {LogType::Log, "[Debug] static d"}};
        expected.push_back({LogType::Log, "[Info] i"});
        EXPECT_EQ(host->Lines, expected) << static_cast<int>(row.type);
        // Build destroys the old handler first, so the log using it has to be gone by then.
        log.reset();
    }
}

// No Build here, so the lines go straight to the host recorder and no limit applies. Without
// arguments the prefix still keeps its trailing space.
TEST_F(LogSystemTest, StaticShortcutsWriteUnfilteredBeforeTheLogExists) {
    LogSystem::Debug("early", 1);
    LogSystem::Trace();
    EXPECT_EQ(host->Lines, (std::vector<HostLine>{{LogType::Log, "[Debug] early, 1"}, {LogType::Log, "[Trace] "}}));
}

// Replaces saving and sending with counters, so a test sees how often the log asks for each.
class CountingHandler final : public core::BaseLogHandler {
public:
    void Save() override { ++saves; }
    void Send() override { ++sends; }
    int saves = 0;
    int sends = 0;
};

TEST_F(LogSystemTest, SendReportReachesTheHandlerOnlyWhenTheLogExists) {
    LogSystem::SendReport();
    // Declared outside the inner block so that it outlives the log and can still be read
    // afterwards.
    CountingHandler counting;
    {
        LogSystem system(GameVersion{"1", GameVersionType::QA}, ELogType::Trace, ELogType::Info, counting);
        // Construction alone has already asked for one save.
        EXPECT_EQ(counting.saves, 1);
        LogSystem::SendReport();
        EXPECT_EQ(counting.sends, 1);
    }
    LogSystem::SendReport();
    EXPECT_EQ(counting.sends, 1);
}

}  // namespace
