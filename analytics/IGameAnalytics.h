#pragma once
// The game's analytics events, as far as the shell reports them.

#include <cstdint>

namespace analytics {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // The update reward was claimed.
    virtual void UpdateGame(std::int32_t count) = 0;
    // The survey invitation was answered: "survey_window_opened" with
    // "result" "filled_out" (accepted) or "skipped".
    virtual void SurveyWindowOpened(bool accepted) { (void)accepted; }
};

}  // namespace analytics
