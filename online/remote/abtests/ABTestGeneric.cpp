/*
 * Holds the enabled flag of a two-option test and runs its optional start handler; ids are
 * compared in normalised form.
 */
#include "online/remote/abtests/ABTestGeneric.h"

#include "online/remote/abtests/ABTestIds.h"

namespace online {

ABTestGeneric::ABTestGeneric(ABTests id, int distributionId, int chance, bool allowOldUsers)
    : Chance(chance), DistributionId(distributionId), Id(ABTestName(id)), AllowOldUsers(allowOldUsers) {}

std::string ABTestGeneric::GetId() const { return ToUnderscore(Id); }

bool ABTestGeneric::CompareId(std::string_view otherId) const { return SameTestId(Id, otherId); }

void ABTestGeneric::Toggle(bool flag, platform::di::DiContainer&) { Enabled = flag; }

void ABTestGeneric::OnStart(platform::di::DiContainer& container, ABTestManager& manager) {
    // An empty std::function throws when called, so a test without a handler is skipped here.
    if (StartHandler) StartHandler(container, manager, *this);
}

}  // namespace online
