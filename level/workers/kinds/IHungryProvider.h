#pragma once

namespace level {

// A worker kind that must be fed after its work (its view answers).
class IHungryProvider {
public:
    virtual ~IHungryProvider() = default;
    // The worker waits to be fed.
    virtual bool IsHungry() = 0;
    // The worker is fed.
    virtual void Feed() = 0;
    // The worker becomes hungry.
    virtual void Hungry() = 0;
    // No target of the worker's type is left: it needs no more feeding.
    virtual bool IsAllFeed() = 0;
};

}  // namespace level
