#pragma once
// The two-option test every two-option kind builds on: it stores whether it
// is enabled and the texts of its two options. Kinds with an effect override
// Toggle(flag, container), setting `Enabled` and then performing it.
// StartHandler (not saved) runs once when the manager starts the test.

#include "online/remote/abtests/ABTests.h"
#include "online/remote/abtests/IABTest.h"

#include <functional>

namespace online {

class ABTestGeneric : public IABTest {
public:
    using StartAction = std::function<void(platform::di::DiContainer&, ABTestManager&, IABTest&)>;

    ABTestGeneric() = default;
    ABTestGeneric(ABTests id, int distributionId, int chance = 50, bool allowOldUsers = false);

    std::string GetId() const override;
    const std::string& GetOptionValue() const override { return Enabled ? EnabledOption : DisabledOption; }
    int GetDistributionId() const override { return DistributionId; }
    bool CompareId(std::string_view otherId) const override;
    bool IsEnabled() const override { return Enabled; }
    void Toggle(bool flag, platform::di::DiContainer& container) override;
    void Toggle(platform::di::DiContainer& container) override { Toggle(!Enabled, container); }
    int GetChance() const override { return Chance; }
    const std::string& GetEnabledValue() const override { return EnabledOption; }
    const std::string& GetDisabledValue() const override { return DisabledOption; }
    bool AllowForOldUsers() const override { return AllowOldUsers; }
    void OnStart(platform::di::DiContainer& container, ABTestManager& manager) override;
    std::vector<std::string> Arguments() const override { return {EnabledOption, DisabledOption}; }
    int SelectedArgumentIndex() const override { return Enabled ? 0 : 1; }

    // The share of players, in percent, who get the enabled option.
    int Chance = 50;
    std::string DisabledOption = "DISABLED";
    // The index of the manager's prime table that picks this test's bucket.
    int DistributionId = 0;
    bool Enabled = false;
    std::string EnabledOption = "ENABLED";
    // The declared name of an ABTests value.
    std::string Id;
    bool AllowOldUsers = false;
    StartAction StartHandler;
};

}  // namespace online
