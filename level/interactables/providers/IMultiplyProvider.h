#pragma once
// A state whose payout a timing game multiplies.

namespace level {

class IMultiplyProvider {
public:
    virtual ~IMultiplyProvider() = default;
    virtual int GetMultiplier() = 0;
    virtual void SetMultiplier(int multiplier) = 0;
};

}  // namespace level
