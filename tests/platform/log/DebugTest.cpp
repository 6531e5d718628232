#include "platform/log/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::log::Debug;
using platform::log::LogType;

struct Recorder : platform::log::ILogHandler {
    std::vector<std::pair<LogType, std::string>> lines;
    void LogFormat(LogType type, std::string_view, std::string_view message) override {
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
        Debug::LogException(std::make_exception_ptr(42));
    }
    EXPECT_EQ(Debug::Handler(), before);
    std::vector<std::pair<LogType, std::string>> expected{
        {LogType::Log, "a"},       {LogType::Warning, "b"},   {LogType::Error, "c"},
        {LogType::Assert, "d"},    {LogType::Exception, "e"}, {LogType::Exception, "unknown exception"}};
    EXPECT_EQ(recorder->lines, expected);
}

TEST(Debug, SeverityValuesMatchTheHost) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

}  // namespace
