#pragma once
// The level's part of a collect-item event: whether it runs in this level,
// how many items the level collected and which item it is.

#include "meta/events/EventEnums.h"

namespace meta {

class IEventLevelHandler {
public:
    virtual ~IEventLevelHandler() = default;
    virtual bool isInitialized() const = 0;
    virtual int collectCount() const = 0;
    virtual EItemType GetItemType() const = 0;
};

}  // namespace meta
