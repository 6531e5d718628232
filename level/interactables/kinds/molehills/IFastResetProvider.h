#pragma once
// A target whose waiting a level script can cut short.

namespace level {

class IFastResetProvider {
public:
    virtual ~IFastResetProvider() = default;
    virtual void Reset() = 0;
    // Whether a reset would change anything now.
    virtual bool IsAviabilityReset() = 0;
};

}  // namespace level
