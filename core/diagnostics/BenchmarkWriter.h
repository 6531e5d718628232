#pragma once
// Prints a benchmark tree as indented lines, one per node, depth first:
// "-" per level, the name, " (xN)" for more than one call, then the time (one
// call) or "shortest - longest, total: sum". Times use the largest unit whose
// total is above 1 (hours, minutes, seconds, else milliseconds), with two
// decimals in the current culture. A node without calls prints "[no calls]".

#include <string>

#include "core/diagnostics/BenchmarkUnit.h"
#include "core/time/TimeSpan.h"

namespace core {

class BenchmarkWriter {
public:
    explicit BenchmarkWriter(const BenchmarkUnit& unit) : _unit(unit) {}

    std::string Write() const;

    static std::string FormatTime(TimeSpan time);

private:
    const BenchmarkUnit& _unit;
};

}  // namespace core
