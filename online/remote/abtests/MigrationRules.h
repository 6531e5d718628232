#pragma once
// The installer's migration rules.
//
// MultipleTestMigrationRule (a test at the rule's version, for a player whose
// "analytics_start_version" does not begin with "2.12"): a test offering
// "OLD_ADS" moves from that option to one of options 2 to 5; any other test
// on option 0 or 1 moves to one of options 3 to 5. The version goes up by one
// in every case.
// AdsRwNoIntRemoveMigrationRule (a test at the rule's version whose options
// hold "ADS_DAILY_RW_NO_INT" or "ADS_MORE_RW_NO_INT"): the options become
// "MORE_ADS_V1" to "MORE_ADS_V4"; an old option 0 or 1 is chosen again among
// the four, 2 to 5 become 0 to 3, and a larger one the last of the four. The
// version goes up by one in every case.
// BoostersReworkMigrationRule (no version guard): switches the test on for a
// player at level 39 or below.

#include "online/remote/abtests/ABTestGeneric.h"
#include "online/remote/abtests/MigrationRule.h"
#include "online/remote/abtests/MultipleTestGeneric.h"

namespace online {

class MultipleTestMigrationRule : public MigrationRuleOf<MultipleTestGeneric> {
public:
    using MigrationRuleOf::MigrationRuleOf;
    void Migrate(MultipleTestGeneric& test, ABTestManager& manager, platform::di::DiContainer& container) override;
};

class AdsRwNoIntRemoveMigrationRule : public MigrationRuleOf<MultipleTestGeneric> {
public:
    using MigrationRuleOf::MigrationRuleOf;
    void Migrate(MultipleTestGeneric& test, ABTestManager& manager, platform::di::DiContainer& container) override;
};

class BoostersReworkMigrationRule : public MigrationRuleOf<ABTestGeneric> {
public:
    using MigrationRuleOf::MigrationRuleOf;
    void Migrate(ABTestGeneric& test, ABTestManager& manager, platform::di::DiContainer& container) override;
};

}  // namespace online
