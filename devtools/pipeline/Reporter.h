#pragma once
// The timing report of a build run: each entry keeps the time since the one
// before ("Create report" opens it at 0). The clock is the system's UTC
// clock unless a test hands in its own.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace devtools {

class Reporter {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    struct ReportEntry {
        std::string Message;
        std::chrono::system_clock::time_point Date;
        std::chrono::system_clock::duration Interval{};
    };

    explicit Reporter(Clock clock = [] { return std::chrono::system_clock::now(); });
    void AddEntry(const std::string& message);
    // One line per entry: "<message>: [Time: <[d.]hh:mm:ss[.fffffff]>]".
    std::string GetFullReport() const;

    // The interval in the standard time-span text form.
    static std::string TimeSpanText(std::chrono::system_clock::duration span);

private:
    Clock _clock;
    std::chrono::system_clock::time_point _startTime;
    std::vector<ReportEntry> _reportEntries;
};

}  // namespace devtools
