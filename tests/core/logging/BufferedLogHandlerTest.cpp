/*
 * Checks a log handler that buffers messages: an error passes the recent lines to the support log,
 * and a save merges the kept errors with those already in log.txt. The clock is fixed, so each
 * expected stamp is known. Tests either call the handler directly or put a LogSystem on top of it,
 * which adds markers such as "[Info]". Pausing, losing focus and Dispose each cause a save, and
 * errors that could not be written stay for the next one.
 */
#include "core/logging/BufferedLogHandler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/logging/LogSystem.h"
#include "platform/support/LocalSupportDeviceLog.h"
#include "platform/signals/SignalBus.h"
#include "tests/core/LogTestSupport.h"
#include "tests/support/Paths.h"

namespace {

using core::BufferedLogHandler;
using core::ELogType;
using core::LogSystem;
using core_test::FixedTime;
using core_test::HostRecorder;
using platform::log::LogType;
using Severity = platform::support::LocalSupportDeviceLog::Severity;
using Entry = platform::support::LocalSupportDeviceLog::Entry;

// The text of FixedTime() followed by the separator that divides time and message in the file.
constexpr const char* kStamp = "05-03-2024 14:07:09.123   : ";

// Binary mode keeps line ends as written. A file that cannot be opened reads as empty, so callers
// who need to know whether it exists must ask separately.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the handler reads it.
    std::ofstream(path, std::ios::binary) << text;
}

std::string Line(const std::string& data) { return kStamp + data + "\n"; }

}  // namespace

namespace platform::support {
// GoogleTest finds this through the namespace of its argument, so it has to stand here and not in
// the unnamed namespace.
void PrintTo(const LocalSupportDeviceLog::Entry& entry, std::ostream* out) {
    *out << static_cast<int>(entry.Level) << " " << entry.Tag << " \"" << entry.Message << "\"";
}
}  // namespace platform::support

namespace {

class BufferedLogHandlerTest : public ::testing::Test {
protected:
    // Replaces any earlier handler. Without a bus there are no pause or focus signals, and a test
    // has to save by itself.
    void Build(int logBufferSize = 8, int errorBufferSize = 3, platform::signals::SignalBus* bus = nullptr) {
        handler.emplace(bus, BufferedLogHandler::Setting{logBufferSize, errorBufferSize}, data.path(), support,
                        [] { return FixedTime(); });
    }
    // With the log installed, as in the running game.
    void BuildWithLog(int logBufferSize = 8, int errorBufferSize = 3) {
        Build(logBufferSize, errorBufferSize);
        // The log takes the handler by dereferencing it, so Build must come first. The buffers are
        // then emptied, so that tests count just their own messages.
        log.emplace(core::GameVersion{"1", core::GameVersionType::QA}, ELogType::Trace, ELogType::Info, *handler);
        handler->Save();  // the log's own first line
        support.Clear();
        host->Lines.clear();
    }
    std::filesystem::path File() const { return data.path() / "log.txt"; }
    void TearDown() override {
        // The log was built on the handler and has to go before it.
        log.reset();
        handler.reset();
    }

    std::shared_ptr<HostRecorder> host = std::make_shared<HostRecorder>();
    platform::log::ScopedLogHandler scope{host};
    test_support::TempDir data;
    platform::support::LocalSupportDeviceLog support;
    std::optional<BufferedLogHandler> handler;
    std::optional<LogSystem> log;
};

TEST(CircularBufferTest, OverwritesOldestAndPopsOldestFirst) {
    BufferedLogHandler::CircularBuffer<int> ring(3);
    EXPECT_TRUE(ring.IsEmpty());
    // Five values go into three places: 1 and 2 are overwritten, leaving 3, 4 and 5.
    for (int i = 1; i <= 5; ++i) ring.Enqueue(i);
    EXPECT_TRUE(ring.IsFull());
    EXPECT_EQ(ring.GetLength(), 3);
    EXPECT_EQ(ring.Pop(), 3);
    EXPECT_EQ(ring.Pop(), 4);
    EXPECT_EQ(ring.Pop(), 5);
    EXPECT_TRUE(ring.IsEmpty());
    try {
        ring.Pop();
        FAIL() << "Pop of an empty ring must fail";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Queue exhausted");
    }
}

TEST(CircularBufferTest, RefusesACapacityBelowOne) {
    EXPECT_THROW(BufferedLogHandler::CircularBuffer<int>(0), std::invalid_argument);
}

TEST(LogEntryTest, FileLineHasTimeSeparatorAndOneLine) {
    BufferedLogHandler::LogEntry entry{"a\nb\r\nc", LogType::Error, FixedTime()};
    // Each line break character becomes one blank, so "\r\n" leaves two between b and c.
    EXPECT_EQ(entry.ToString(), "05-03-2024 14:07:09.123   : a b  c");
}

TEST(LogEntryTest, ParsesOnlyTheExactTimeFormat) {
    EXPECT_EQ(BufferedLogHandler::ParseDatetime("05-03-2024 14:07:09.123"), FixedTime());
    // Each text breaks the format in one way, such as a missing digit, absent milliseconds, month
    // 13 or hour 24. 31 February has the right shape but no such day exists.
    for (const char* bad : {"5-03-2024 14:07:09.123", "05-03-2024 14:07:09", "31-02-2024 14:07:09.123",
                            "05-13-2024 14:07:09.123", "05-03-2024 24:07:09.123", "2024-03-05 14:07:09.123",
                            " 05-03-2024 14:07:09.123", "05-03-2024T14:07:09.123"}) {
        EXPECT_EQ(BufferedLogHandler::ParseDatetime(bad), std::nullopt) << bad;
    }
}

TEST_F(BufferedLogHandlerTest, ErrorHandsRecentLinesToSupportOnceInOrder) {
    BuildWithLog();
    log->LogInfo("one");
    // This goes past the LogSystem, so its line carries no marker.
    platform::log::Debug::LogAssertion("assert");
    log->LogWarning("two");
    EXPECT_TRUE(support.Entries().empty());
    log->LogError("bad");
    EXPECT_EQ(support.Entries(), (std::vector<Entry>{{Severity::Info, "Log", std::string(kStamp) + "[Info] one"},
                                                    {Severity::Debug, "Assert", std::string(kStamp) + "assert"},
                                                    {Severity::Warning, "Warning", std::string(kStamp) + "[Warning] two"},
                                                    {Severity::Error, "Error", std::string(kStamp) + "[Error] bad"}}));
    support.Clear();
    log->LogError("again");
    // The lines handed over with the first error are not sent again.
    EXPECT_EQ(support.Entries(), (std::vector<Entry>{{Severity::Error, "Error", std::string(kStamp) + "[Error] again"}}));
    // The host's own output got every message as it was.
    EXPECT_EQ(host->Lines.size(), 5u);
}

TEST_F(BufferedLogHandlerTest, ErrorRingMarksErrorsWithoutAMarker) {
    BuildWithLog();
    log->LogFatal("f");
    log->Log(ELogType::Exception, "e");
    platform::log::Debug::LogError("plain");
    log->LogError("err");
    // "[Exception]" and "[Error]" are left as they are and the unmarked "plain" gets "[Error]" in
    // front. "[Fatal]" does not count as a marker, which the second save shows.
    handler->SaveErrors();
    // Capacity 3: the oldest error (the fatal one) is gone.
    EXPECT_EQ(ReadFile(File()), Line("[Exception] e") + Line("[Error] plain") + Line("[Error] err"));
    log->LogFatal("f2");
    handler->SaveErrors();
    // The three lines of the file and the new one exceed the limit of 3, so the oldest, the
    // exception, is dropped.
    EXPECT_EQ(ReadFile(File()), Line("[Error] plain") + Line("[Error] err") + Line("[Error] [Fatal] f2"));
}

TEST_F(BufferedLogHandlerTest, SaveKeepsNewestErrorsOfFileAndRun) {
    Build(8, 3);
    WriteFile(File(), Line("old1") + "garbage line\n" + Line("old2") + "01-01-2020 00:00:00.000   : \n" +
                          Line("[Exception] old3"));
    handler->LogFormat(LogType::Error, {}, "new1");
    handler->LogFormat(LogType::Error, {}, "new2");
    handler->SaveErrors();
    // Three old errors and two new ones compete for three places; old1 and old2 are the oldest and
    // go.
    EXPECT_EQ(ReadFile(File()), Line("[Exception] old3") + Line("[Error] new1") + Line("[Error] new2"));
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
    // The ring was emptied: saving again rewrites the same file.
    handler->SaveErrors();
    EXPECT_EQ(ReadFile(File()), Line("[Exception] old3") + Line("[Error] new1") + Line("[Error] new2"));
}

TEST_F(BufferedLogHandlerTest, MessageHoldingTheSeparatorSurvivesTheFile) {
    Build();
    // The message contains the separator itself, so a line may be split only at its first one. The
    // second save reads the line back and would show a wrong split.
    handler->LogFormat(LogType::Error, {}, "[Error] key   : value\nnext");
    handler->SaveErrors();
    handler->SaveErrors();
    EXPECT_EQ(ReadFile(File()), Line("[Error] key   : value next"));
}

TEST_F(BufferedLogHandlerTest, SentErrorsAreNotWrittenLater) {
    BuildWithLog();
    WriteFile(File(), Line("[Error] from file"));
    log->LogError("sent");
    support.Clear();
    // The error is still buffered after it went to support; the report sends it from there and
    // takes it out, so the save below finds nothing new.
    LogSystem::SendReport();
    EXPECT_EQ(support.Entries(), (std::vector<Entry>{{Severity::Error, "Error", std::string(kStamp) + "[Error] sent"}}));
    handler->SaveErrors();
    EXPECT_EQ(ReadFile(File()), Line("[Error] from file"));
}

TEST_F(BufferedLogHandlerTest, LogExceptionReachesOnlyTheHostOutput) {
    BuildWithLog();
    platform::log::Debug::LogException(std::runtime_error("boom"));
    handler->SaveErrors();
    EXPECT_TRUE(support.Entries().empty());
    EXPECT_EQ(ReadFile(File()), "");
    // The host output gets the exception, while neither the support log nor the error buffer sees
    // it.
    EXPECT_EQ(host->Lines.front(), (core_test::HostLine{LogType::Exception, "boom"}));
}

TEST_F(BufferedLogHandlerTest, FollowsPauseAndFocusUntilDisposed) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<core::ApplicationPauseSignal>();
    bus.DeclareSignal<core::ApplicationFocusSignal>();
    Build(8, 3, &bus);
    handler->Initialize();

    handler->LogFormat(LogType::Error, {}, "one");
    // These two signals mean that the application is coming back, so they must not save.
    bus.Fire(core::ApplicationPauseSignal{false});
    bus.Fire(core::ApplicationFocusSignal{true});
    EXPECT_FALSE(std::filesystem::exists(File()));
    bus.Fire(core::ApplicationPauseSignal{true});
    EXPECT_EQ(ReadFile(File()), Line("[Error] one"));

    handler->LogFormat(LogType::Error, {}, "two");
    bus.Fire(core::ApplicationFocusSignal{false});
    EXPECT_EQ(ReadFile(File()), Line("[Error] one") + Line("[Error] two"));

    handler->LogFormat(LogType::Error, {}, "three");
    // Dispose saves what is left and unsubscribes. The bus is local and is destroyed before
    // TearDown resets the handler, so the handler must have let go of it here.
    handler->Dispose();
    EXPECT_EQ(ReadFile(File()), Line("[Error] one") + Line("[Error] two") + Line("[Error] three"));
    EXPECT_EQ(bus.SubscriberCount<core::ApplicationPauseSignal>(), 0u);
    EXPECT_EQ(bus.SubscriberCount<core::ApplicationFocusSignal>(), 0u);
}

TEST_F(BufferedLogHandlerTest, FileFailureDuringPauseIsReportedAndLosesNothing) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<core::ApplicationPauseSignal>();
    bus.DeclareSignal<core::ApplicationFocusSignal>();
    // The data folder is a plain file: nothing can be written below it.
    const auto blocked = data.path() / "blocked";
    WriteFile(blocked, "x");
    // Built by hand because Build always uses the fixture's own data folder.
    handler.emplace(&bus, BufferedLogHandler::Setting{8, 3}, blocked, support, [] { return FixedTime(); });
    handler->Initialize();
    handler->LogFormat(LogType::Error, {}, "kept");
    host->Lines.clear();

    // An exception must not travel through the bus to whoever fired the signal; the failure is
    // logged as an error instead.
    EXPECT_NO_THROW(bus.Fire(core::ApplicationPauseSignal{true}));
    ASSERT_FALSE(host->Lines.empty());
    EXPECT_EQ(host->Lines.back().Type, LogType::Error);
    EXPECT_NE(host->Lines.back().Message.find("Could not save the error file"), std::string::npos);

    // Once the folder can be written, the kept error is saved.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    handler->Dispose();
    // The report about the failed save is not among the saved errors; the file holds just the kept
    // one.
    EXPECT_EQ(ReadFile(blocked / "log.txt"), Line("[Error] kept"));
}

TEST(LocalSupportDeviceLogTest, KeepsTheNewestEntriesUpToItsCapacity) {
    platform::support::LocalSupportDeviceLog log(2);
    log.Debug("Assert", "a");
    log.Warning("Warning", "b");
    log.Error("Error", "c");
    // With room for two entries, the third pushes out "a".
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Severity::Warning, "Warning", "b"}, {Severity::Error, "Error", "c"}}));
}

TEST_F(BufferedLogHandlerTest, TracesItsFileWorkThroughTheStaticLog) {
    Build();
    handler->SaveErrors();
    const std::string path = File().string();
    // No LogSystem is installed here, yet both trace lines arrive. Their order shows that the old
    // file is read before the new one is written.
    EXPECT_EQ(host->Lines, (std::vector<core_test::HostLine>{{LogType::Log, "[Trace] [BufferedLog] Try read file " + path},
                                                            {LogType::Log, "[Trace] [BufferedLog] Save file to " + path}}));
}

}  // namespace
