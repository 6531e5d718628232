#pragma once
// The analytics of the story tests: the real group over the recording sink
// (test_support::AnalyticsWire); `events` reads what reached it, reports and
// events in order ("TutorialStart level_7_intro",
// "item_for_free item_type=Accelerator count=2 reason=Tutorial").

#include "tests/support/AnalyticsWire.h"

#include <string>
#include <vector>

namespace story_test {

class RecordingAnalytics final : public test_support::AnalyticsWire {
public:
    const std::vector<std::string>& events() const { return Lines(); }
};

}  // namespace story_test
