/*
 * Holds the option list and the selected index, and keeps any index set through Toggle inside the
 * list.
 */
#include "online/remote/abtests/MultipleTestGeneric.h"

#include "online/remote/abtests/ABTestIds.h"

namespace online {

namespace {
// GetOptionValue returns a reference, so the empty result needs an object that outlives the call.
const std::string kNoMultipleOption;
}  // namespace

MultipleTestGeneric::MultipleTestGeneric(ABTests id, int distributionId, std::vector<std::string> options,
                                         bool enableForOldUsers)
    : EnableForOldUsers(enableForOldUsers),
      DistributionId(distributionId),
      Id(ABTestName(id)),
      Options(std::move(options)) {}

std::string MultipleTestGeneric::GetId() const { return ToUnderscore(Id); }

const std::string& MultipleTestGeneric::GetOptionValue() const {
    return IsOptionInList() ? Options[static_cast<std::size_t>(SelectedOption)] : kNoMultipleOption;
}

bool MultipleTestGeneric::CompareId(std::string_view otherId) const { return SameTestId(Id, otherId); }

void MultipleTestGeneric::Toggle(int option, platform::di::DiContainer&) {
    SelectedOption = Wrap(option, GetOptionCount());
}

void MultipleTestGeneric::Toggle(platform::di::DiContainer& container) {
    // The inner call is virtual, so a derived kind's effect runs here too. With five options, 4 is
    // followed by 0.
    Toggle(Wrap(SelectedOption + 1, GetOptionCount()), container);
}

void MultipleTestGeneric::OnStart(platform::di::DiContainer& container, ABTestManager& manager) {
    if (StartHandler) StartHandler(container, manager, *this);
}

int MultipleTestGeneric::Wrap(int option, int count) {
    // Also avoids a division by zero for an empty list.
    if (count <= 0) return 0;
    const int wrapped = option % count;
    // In C++ the remainder takes the sign of the dividend: -1 % 5 is -1, which becomes 4.
    return wrapped < 0 ? wrapped + count : wrapped;
}

}  // namespace online
