#pragma once
// Stand-in of the level's collect-item event part until live events are
// built: never initialised, nothing collected.

#include "meta/rewards/IEventLevelHandler.h"

namespace meta {

class EventLevelHandler final : public IEventLevelHandler {
public:
    bool isInitialized() const override { return _isInitialized; }
    int collectCount() const override { return _collectCount; }
    EItemType GetItemType() const override { return _itemType; }

private:
    bool _isInitialized = false;
    int _collectCount = 0;
    EItemType _itemType = EItemType::Key;
};

}  // namespace meta
