#pragma once
// The multiple-option test: named options, the cut points of a start with
// chances (20, 40, 60, 80 by default) and the migration step its saved copy
// has passed (`Version`). Setting an option takes it modulo the number of
// options, counted from 0 up; an option index outside the list reads as the
// empty option (the manager repairs such a restored test).

#include "online/remote/abtests/ABTests.h"
#include "online/remote/abtests/IMultipleTest.h"

#include <functional>

namespace online {

class MultipleTestGeneric : public IMultipleTest {
public:
    using StartAction = std::function<void(platform::di::DiContainer&, ABTestManager&, IMultipleTest&)>;
    // The number of options a test may have.
    static constexpr int kMaxOptions = 100;

    MultipleTestGeneric() = default;
    MultipleTestGeneric(ABTests id, int distributionId, std::vector<std::string> options, bool enableForOldUsers);

    std::string GetId() const override;
    const std::string& GetOptionValue() const override;
    int GetDistributionId() const override { return DistributionId; }
    bool CompareId(std::string_view otherId) const override;
    void Toggle(int option, platform::di::DiContainer& container) override;
    void Toggle(platform::di::DiContainer& container) override;
    int GetOptionCount() const override { return static_cast<int>(Options.size()); }
    void OnStart(platform::di::DiContainer& container, ABTestManager& manager) override;
    bool AllowForOldUsers() const override { return EnableForOldUsers; }
    const std::vector<float>& GetChances() const override { return Chances; }
    std::vector<std::string> Arguments() const override { return Options; }
    int SelectedArgumentIndex() const override { return SelectedOption; }

    // 1 to kMaxOptions options, and the selected one among them.
    bool HasValidOptions() const { return !Options.empty() && Options.size() <= kMaxOptions; }
    bool IsOptionInList() const { return SelectedOption >= 0 && SelectedOption < GetOptionCount(); }

    bool EnableForOldUsers = false;
    int DistributionId = 0;
    std::string Id;
    std::vector<std::string> Options;
    int SelectedOption = 0;
    StartAction StartHandler;
    std::vector<float> Chances{20.0f, 40.0f, 60.0f, 80.0f};
    int Version = 0;

protected:
    // `option` modulo `count`, from 0 up; 0 when there is nothing to choose.
    static int Wrap(int option, int count);
};

}  // namespace online
