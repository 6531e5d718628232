#pragma once
// The wire of a recorded event as one line, with each value's kind:
// "name key=value:kind ...", "name -" for an event without a map and
// "name {}" for an empty one. Kinds: i32, i64, f32, f64, opt, bool, text,
// time, and "member" for an enumeration member.

#include "analytics/core/RecordingAnalyticsSystem.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace analytics_test {

inline const char* KindOf(const analytics::AnalyticsValue& value) {
    static constexpr const char* kinds[] = {"i32", "i64", "f32", "f64", "opt", "bool", "text", "time", "member"};
    return kinds[value.index()];
}

inline std::string Wire(const analytics::RecordedAnalyticsEvent& event) {
    std::string line = event.Name;
    if (!event.Parameters) return line + " -";
    if (event.Parameters->empty()) return line + " {}";
    for (const auto& [key, value] : *event.Parameters) {
        line += " " + key + "=" + analytics::ToText(value) + ":" + KindOf(value);
    }
    return line;
}

inline std::vector<std::string> Wires(const std::vector<analytics::RecordedAnalyticsEvent>& events) {
    std::vector<std::string> lines;
    for (const auto& event : events) lines.push_back(Wire(event));
    return lines;
}

// One row of an event catalogue: what is reported and the wire it gives.
struct CatalogueCase {
    const char* name;
    std::function<void(analytics::IGameAnalyticsGroup&)> report;
    std::vector<std::string> wire;
};

// Reports each row through the group of a tier-1 player's wire, a frame
// later reads what reached the recording sink.
class CatalogueTest : public test_support::HostFixture {
protected:
    void Check(const std::vector<CatalogueCase>& cases) {
        for (const CatalogueCase& c : cases) {
            SCOPED_TRACE(c.name);
            analytics.Clear();
            c.report(analytics.Group());
            Step();
            EXPECT_EQ(Wires(analytics.events()), c.wire);
        }
    }

    test_support::AnalyticsWire analytics;
};

}  // namespace analytics_test
