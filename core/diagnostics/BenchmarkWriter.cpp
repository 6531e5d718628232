/*
 * Walks a benchmark tree recursively and appends one line per node to a shared string, with the
 * times formatted by their size.
 */
#include "core/diagnostics/BenchmarkWriter.h"

#include <algorithm>

#include "core/culture/Culture.h"

namespace core {
namespace {

using namespace timespan;

void WriteUnit(const BenchmarkUnit& unit, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth), '-');
    out += " " + unit.OperationName;
    if (unit.Calls.size() > 1) out += " (x" + std::to_string(unit.Calls.size()) + ")";
    out += ": ";
    if (unit.Calls.empty()) {
        out += "[no calls]";
    } else if (unit.Calls.size() == 1) {
        out += BenchmarkWriter::FormatTime(unit.Calls.front());
    } else {
        // The list is not empty here, so both iterators can be dereferenced. Calls of 2, 5 and 3
        // seconds show 2 and 5 as the range and 10 as the total.
        const auto [shortest, longest] = std::minmax_element(unit.Calls.begin(), unit.Calls.end());
        TimeSpan total{};
        for (TimeSpan call : unit.Calls) total += call;
        out += BenchmarkWriter::FormatTime(*shortest) + " - " + BenchmarkWriter::FormatTime(*longest) +
               ", total: " + BenchmarkWriter::FormatTime(total);
    }
    out += "\n";
    // Children follow their parent's line in stored order, with one more dash.
    for (const auto& child : unit.Childs) WriteUnit(*child, depth + 1, out);
}

}  // namespace

std::string BenchmarkWriter::FormatTime(TimeSpan time) {
    const std::string ms = std::to_string(Milliseconds(time));
    // The tests are strict, so exactly 60 seconds is 1 total minute, fails the minute test and
    // starts with "[60.00 sec" in en_US.
    if (TotalHours(time) > 1) {
        return "[" + Culture::FormatFixed(TotalHours(time), 2) + " hr " + std::to_string(Minutes(time)) + " min " +
               std::to_string(Seconds(time)) + " sec " + ms + " ms]";
    }
    if (TotalMinutes(time) > 1) {
        return "[" + Culture::FormatFixed(TotalMinutes(time), 2) + " min " + std::to_string(Seconds(time)) + " sec " +
               ms + " ms]";
    }
    if (TotalSeconds(time) > 1) return "[" + Culture::FormatFixed(TotalSeconds(time), 2) + " sec " + ms + " ms]";
    return "[" + Culture::FormatFixed(TotalMilliseconds(time), 2) + " ms]";
}

std::string BenchmarkWriter::Write() const {
    std::string out;
    // Depth 1 gives the root one dash.
    WriteUnit(_unit, 1, out);
    return out;
}

}  // namespace core
