#pragma once
// A state whose restore or production speed a bonus can set.

namespace level {

class IRecoveryBonusProvider {
public:
    virtual ~IRecoveryBonusProvider() = default;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    virtual bool TrySetSpeedMultiplier(float multiplier) = 0;
};

}  // namespace level
