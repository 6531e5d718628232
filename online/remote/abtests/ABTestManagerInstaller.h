#pragma once
// Defines the game's experiments and migration rules and binds the manager
// (project-wide, made at once, under its own type and its interfaces); it
// declares ABTestSettingsChangedSignal. Installed after the save manager,
// the version record and the log. The defined tests:
//
// | Id           | kind                | DistributionId | options                                   | old players |
// | RateWindowV5 | MultipleTestGeneric | 9  | native_window, 5_lvl, 8_lvl, 14_lvl (chances 70,10,10,10) | yes |
// | ChallengeTime| MultipleTestGeneric | 12 | CL1 to CL5                                                | yes |
// | SalesGroup   | MultipleTestGeneric | 5  | S1 to S5                                                  | yes |
// | Balance      | ABCDETestLevelGroup | 13 | A to E                                                    | yes |
//
// None starts with its chances: each option gets an equal share of the
// buckets. The rules, in order: MultipleTestMigrationRule (MoreAds, 2,
// version 0), BoostersReworkMigrationRule (BoostersRework, 3, version 0),
// AdsRwNoIntRemoveMigrationRule (MoreAds, 2, version 1).

#include "online/remote/abtests/ABTestManager.h"
#include "platform/di/Installer.h"

namespace online {

class ABTestManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;

    // New objects on every call.
    static MultipleTestList DefinedMultipleTests();
    static MigrationRules DefinedMigrationRules();
};

}  // namespace online
