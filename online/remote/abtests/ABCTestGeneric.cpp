/*
 * Stores the chosen option of a three-option test and turns its index into text. Toggle keeps the
 * index unchecked; the option getters read through OptionAt, which checks the range.
 */
#include "online/remote/abtests/ABCTestGeneric.h"

#include "online/remote/abtests/ABTestIds.h"

namespace online {

namespace {
// Lives as long as the program, so the reference OptionAt returns for a bad index stays valid.
const std::string kNoOption;
}  // namespace

ABCTestGeneric::ABCTestGeneric(ABTests id, int distributionId, bool allowOldUsers)
    : DistributionId(distributionId), Id(ABTestName(id)), AllowOldUsers(allowOldUsers) {}

std::string ABCTestGeneric::GetId() const { return ToUnderscore(Id); }

bool ABCTestGeneric::CompareId(std::string_view otherId) const { return SameTestId(Id, otherId); }

void ABCTestGeneric::Toggle(int option, platform::di::DiContainer&) { SelectedOption = option; }

void ABCTestGeneric::OnStart(platform::di::DiContainer& container, ABTestManager& manager) {
    if (StartHandler) StartHandler(container, manager, *this);
}

const std::string& ABCTestGeneric::OptionAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Options.size()) return kNoOption;
    return Options[static_cast<std::size_t>(index)];
}

}  // namespace online
