#pragma once
// Applies the pre-level boosters the player chose. Start(level, onComplete)
// begins; onComplete is called once, on a later frame, when all are applied.
// Clear drops a pending completion.

#include <functional>

namespace meta {

class IBoosterHandler {
public:
    virtual ~IBoosterHandler() = default;
    virtual void Start(int level, std::function<void()> onComplete) = 0;
    virtual void Clear() = 0;
};

}  // namespace meta
