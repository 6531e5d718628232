#pragma once
// Level time granted (by the fail window's offers and others): Value seconds
// to add. LogAnalytics is for the reporting of the grant.

namespace ui {

struct IncreaseLevelTimeSignal {
    float Value = 0.0f;
    bool LogAnalytics = false;
};

}  // namespace ui
