#pragma once
// A resource-giving state with a primary and a secondary balance set;
// Switch flips which one is in use (GetBalanceSettings answers it).

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ResourceTapProviderStateSwitchable : public BaseState {
public:
    // Designer: the secondary set.
    std::shared_ptr<const level::BalanceSettings> SecondaryBalanceSettings;

    bool _useSecondarySet = false;

    void Switch() { _useSecondarySet = !_useSecondarySet; }
    std::shared_ptr<const level::BalanceSettings> GetBalanceSettings() override {
        return _useSecondarySet && SecondaryBalanceSettings != nullptr ? SecondaryBalanceSettings
                                                                       : BaseState::GetBalanceSettings();
    }
};

}  // namespace level
