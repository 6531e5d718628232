#pragma once
// The three-option test: options A, B and C and the cut points that split
// the buckets among them (34 and 64 by default: A 0-33, B 34-63, C 64-99).
// An option index outside 0 to 2 reads as the empty option.

#include "online/remote/abtests/ABTests.h"
#include "online/remote/abtests/IABCTest.h"

#include <functional>

namespace online {

class ABCTestGeneric : public IABCTest {
public:
    using StartAction = std::function<void(platform::di::DiContainer&, ABTestManager&, IABCTest&)>;

    ABCTestGeneric() = default;
    ABCTestGeneric(ABTests id, int distributionId, bool allowOldUsers = false);

    std::string GetId() const override;
    const std::string& GetOptionValue() const override { return OptionAt(SelectedOption); }
    int GetDistributionId() const override { return DistributionId; }
    bool CompareId(std::string_view otherId) const override;
    void Toggle(int option, platform::di::DiContainer& container) override;
    void Toggle(platform::di::DiContainer& container) override { Toggle((SelectedOption + 1) % 3, container); }
    const std::string& GetAValue() const override { return OptionAt(0); }
    const std::string& GetBValue() const override { return OptionAt(1); }
    const std::string& GetCValue() const override { return OptionAt(2); }
    const std::vector<float>& GetChances() const override { return Chances; }
    bool AllowForOldUsers() const override { return AllowOldUsers; }
    void OnStart(platform::di::DiContainer& container, ABTestManager& manager) override;
    std::vector<std::string> Arguments() const override { return Options; }
    int SelectedArgumentIndex() const override { return SelectedOption; }

    std::vector<std::string> Options{"A", "B", "C"};
    std::vector<float> Chances{34.0f, 64.0f};
    int SelectedOption = 0;
    int DistributionId = 0;
    std::string Id;
    bool AllowOldUsers = false;
    StartAction StartHandler;

private:
    const std::string& OptionAt(int index) const;
};

}  // namespace online
