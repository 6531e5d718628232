#pragma once

namespace level {

// The view of a hungry worker kind.
class IHungryProvider {
public:
    virtual ~IHungryProvider() = default;
    virtual bool IsHungry() = 0;
    // The worker is fed.
    virtual void Feed() = 0;
};

}  // namespace level
