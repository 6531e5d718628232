/*
 * Checks how log calls reach a handler and how the stderr handler words a line. The first test
 * swaps in a Recorder for one scope, sends a call of each severity through the static Debug
 * functions and compares what arrived. The handler is shared by the whole process, so the swap
 * must be undone when the scope ends. The last test calls Line directly and needs no swap.
 */
#include "platform/log/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::log::Debug;
using platform::log::LogType;

// Keeps type and text in order of arrival, with exceptions reduced to their what() text, so one
// vector comparison covers content and order.
struct Recorder : platform::log::ILogHandler {
    std::vector<std::pair<LogType, std::string>> lines;
    void LogFormat(LogType type, std::string_view, std::string_view message) override {
        // The view is copied into a string because its characters need not outlive the call.
        lines.emplace_back(type, std::string(message));
    }
    void LogException(const std::exception& exception, std::string_view) override {
        lines.emplace_back(LogType::Exception, exception.what());
    }
};

TEST(Debug, RoutesEverySeverityToTheSwappedHandlerAndRestoresIt) {
    auto recorder = std::make_shared<Recorder>();
    auto before = Debug::Handler();
    {
        platform::log::ScopedLogHandler scope(recorder);
        Debug::Log("a");
        Debug::LogWarning("b");
        Debug::LogError("c");
        Debug::LogAssertion("d");
        Debug::LogException(std::make_exception_ptr(std::runtime_error("e")));
        // An int is not a std::exception and has no what(), so the handler is expected to get the
        // text "unknown exception" instead.
        Debug::LogException(std::make_exception_ptr(42));
    }
    // Read after the inner block, when the scope's destructor has run.
    EXPECT_EQ(Debug::Handler(), before);
    std::vector<std::pair<LogType, std::string>> expected{
        {LogType::Log, "a"},       {LogType::Warning, "b"},   {LogType::Error, "c"},
        {LogType::Assert, "d"},    {LogType::Exception, "e"}, {LogType::Exception, "unknown exception"}};
    EXPECT_EQ(recorder->lines, expected);
}

// The numbers are a contract with the host, so reordering the enumerators would mislabel messages.
TEST(Debug, SeverityValuesMatchTheHost) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

}  // namespace

namespace {

// One severity tag per line: a message that brings its own (a host severity,
// or a tag the handler was given, such as a game log level) gets no second.
TEST(StderrLogHandler, WritesOneSeverityTagPerLine) {
    const platform::log::StderrLogHandler plain;
    // These tags count as severities only for this handler: "[Info] ..." gets "[Log]" in front
    // from the plain one. A tag must match whole and be followed by a blank, as "[Info]x" and
    // "[Initialize] Check" show.
    const platform::log::StderrLogHandler withLevels({"Trace", "Info", "Fatal"});
    struct Case {
        const platform::log::StderrLogHandler& handler;
        LogType type;
        std::string context;
        std::string message;
        std::string line;
    };
    const std::vector<Case> cases = {
        {plain, LogType::Log, "", "[game] started", "[Log] [game] started\n"},
        {plain, LogType::Error, "Scenes", "load failed", "[Error] load failed (Scenes)\n"},
        {plain, LogType::Error, "", "[Error] boom", "[Error] boom\n"},
        {plain, LogType::Warning, "", "[Warning] late", "[Warning] late\n"},
        {plain, LogType::Log, "", "[Info] not a tag here", "[Log] [Info] not a tag here\n"},
        {withLevels, LogType::Log, "", "[Trace] step", "[Trace] step\n"},
        {withLevels, LogType::Error, "", "[Fatal] gone", "[Fatal] gone\n"},
        {withLevels, LogType::Log, "", "[Info]x", "[Log] [Info]x\n"},
        {withLevels, LogType::Log, "", "[Initialize] Check", "[Log] [Initialize] Check\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.handler.Line(c.type, c.context, c.message), c.line) << c.message;
    }
}

}  // namespace
