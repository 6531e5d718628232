#pragma once
// The game's analytics events, as far as the shell reports them.

#include <cstdint>

namespace analytics {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // The update reward was claimed.
    virtual void UpdateGame(std::int32_t count) = 0;
};

}  // namespace analytics
