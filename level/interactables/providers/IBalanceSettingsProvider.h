#pragma once
// The balance record a state (or its controller) uses now; null when it has none.

#include "level/tasks/settings/BalanceSettings.h"
#include <memory>

namespace level {

class IBalanceSettingsProvider {
public:
    virtual ~IBalanceSettingsProvider() = default;
    virtual std::shared_ptr<const BalanceSettings> GetBalanceSettings() = 0;
};

}  // namespace level
