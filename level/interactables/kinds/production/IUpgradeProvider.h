#pragma once
// A building whose states are upgrade levels up to a maximum.

namespace level {

class IUpgradeProvider {
public:
    virtual ~IUpgradeProvider() = default;
    // Normalises the maximum and sets which levels may be tapped.
    virtual void UpdateState() = 0;
    virtual int GetMaxState() = 0;
};

}  // namespace level
