/*
 * Keeps a list of timed messages and prints the gap before each. The constructor opens the list
 * with one entry, so AddEntry can rely on a previous time being there.
 */
#include "devtools/pipeline/Reporter.h"

#include <cstdio>

namespace devtools {

// The clock member is declared before the start time and so is initialized first, which lets the
// start time call it.
Reporter::Reporter(Clock clock) : _clock(std::move(clock)), _startTime(_clock()) {
    _reportEntries.push_back({"Create report", _startTime, {}});
}

void Reporter::AddEntry(const std::string& message) {
    const auto now = _clock();
    // The gap is worked out before the new entry joins the list, while back() is still the
    // previous one.
    _reportEntries.push_back({message, now, now - _reportEntries.back().Date});
}

std::string Reporter::GetFullReport() const {
    std::string report;
    for (const auto& entry : _reportEntries) report += entry.Message + ": [Time: " + TimeSpanText(entry.Interval) + "]\n";
    return report;
}

std::string Reporter::TimeSpanText(std::chrono::system_clock::duration span) {
    using namespace std::chrono;
    // Ticks of 100 ns, as the text form counts them.
    long long ticks = duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(span).count();
    std::string text;
    if (ticks < 0) {
        text = "-";
        // With the sign written first, the divisions below work on a non-negative count.
        ticks = -ticks;
    }
    const long long perSecond = 10'000'000;
    const long long fraction = ticks % perSecond;
    long long seconds = ticks / perSecond;
    const long long days = seconds / 86400;
    seconds %= 86400;
    char buffer[64];
    // Days appear only when there are some: 90061.5 seconds gives "1.01:01:01.5000000".
    if (days > 0) text += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    text += buffer;
    if (fraction > 0) {
        // The fraction is padded to seven digits, so 1 ms, which is 10000 ticks, prints as
        // ".0010000".
        std::snprintf(buffer, sizeof buffer, ".%07lld", fraction);
        text += buffer;
    }
    return text;
}

}  // namespace devtools
