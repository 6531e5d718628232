#pragma once
// The level's part of a collect-item event: whether it runs in this level,
// how many items the level collected and which item it is; the signal of
// each item collected.

#include "meta/events/EventEnums.h"

namespace meta {

// An event item was collected in the level.
struct EventLevelUpdatedSignal {};

class IEventLevelHandler {
public:
    virtual ~IEventLevelHandler() = default;
    virtual bool isInitialized() const = 0;
    virtual int collectCount() const = 0;
    virtual EItemType GetItemType() const = 0;
};

}  // namespace meta
