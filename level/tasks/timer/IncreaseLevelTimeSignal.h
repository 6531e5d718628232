#pragma once
// Adds Value seconds to the level time (tap resources of the Time kind, the
// fail window's extra time). LogAnalytics: the grant is reported.

namespace level {

struct IncreaseLevelTimeSignal {
    float Value = 0;
    bool LogAnalytics = false;
};

}  // namespace level
