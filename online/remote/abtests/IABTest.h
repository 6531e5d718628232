#pragma once
// A two-option experiment: enabled or disabled. Setting the option
// (Toggle) may also perform the variant's effect through the container (a
// profile value, a signal). Callers other than the manager's toggles only
// read a running test.

#include <string>
#include <string_view>
#include <vector>

namespace platform::di {
class DiContainer;
}

namespace online {

class ABTestManager;

class IABTest {
public:
    virtual ~IABTest() = default;
    // The normalised identifier (ToUnderscore of the declared name).
    virtual std::string GetId() const = 0;
    virtual const std::string& GetOptionValue() const = 0;
    virtual int GetDistributionId() const = 0;
    virtual bool CompareId(std::string_view otherId) const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Toggle(bool flag, platform::di::DiContainer& container) = 0;
    virtual void Toggle(platform::di::DiContainer& container) = 0;
    virtual int GetChance() const = 0;
    virtual const std::string& GetEnabledValue() const = 0;
    virtual const std::string& GetDisabledValue() const = 0;
    virtual bool AllowForOldUsers() const = 0;
    virtual void OnStart(platform::di::DiContainer& container, ABTestManager& manager) = 0;
    virtual std::vector<std::string> Arguments() const = 0;
    virtual int SelectedArgumentIndex() const = 0;
};

}  // namespace online
