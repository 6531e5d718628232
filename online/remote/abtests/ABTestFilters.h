#pragma once
// Filters a defined test may carry; the manager reads them when it starts
// the test: level groups that get the enabled or the disabled option, and
// countries (two-letter codes) for which the test runs or not.

#include "core/enums/GameLevelGroup.h"

#include <string>
#include <vector>

namespace online {

class IABTestForGroup {
public:
    virtual ~IABTestForGroup() = default;
    virtual const std::vector<core::GameLevelGroup>& GetEnabledGroups() const = 0;
    virtual const std::vector<core::GameLevelGroup>& GetDisabledGroups() const = 0;
};

class IABTestForCountries {
public:
    virtual ~IABTestForCountries() = default;
    virtual const std::vector<std::string>& GetEnabledCountries() const = 0;
    virtual const std::vector<std::string>& GetDisabledCountries() const = 0;
};

}  // namespace online
