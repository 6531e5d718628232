#pragma once
// An interactable the hammer bonus skips.

namespace level {

class IIgnoreBonusProvider {
public:
    virtual ~IIgnoreBonusProvider() = default;
    virtual bool IsIgnoreHammerBonus() = 0;
};

}  // namespace level
