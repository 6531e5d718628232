/*
 * Supplies the experiment manager with its definitions: two factories build the multiple-option
 * tests and the migration rules, and the install step binds each list for the manager alone before
 * binding the manager itself.
 */
#include "online/remote/abtests/ABTestManagerInstaller.h"

#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/MigrationRules.h"
#include "online/remote/abtests/OptionListTests.h"
#include "core/logging/LogSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

namespace online {

// Removing or renaming an option makes the start pass choose again for players whose profile still
// holds it.
MultipleTestList ABTestManagerInstaller::DefinedMultipleTests() {
    auto rateWindow = std::make_shared<MultipleTestGeneric>(
        ABTests::RateWindowV5, 9, std::vector<std::string>{"native_window", "5_lvl", "8_lvl", "14_lvl"}, true);
    // Shares match the options by position and total 100; summed they cut at 70, 80, 90 and 100,
    // so bucket 75 falls to "5_lvl".
    rateWindow->Chances = {70.0f, 10.0f, 10.0f, 10.0f};
    return {
        rateWindow,
        std::make_shared<MultipleTestGeneric>(ABTests::ChallengeTime, 12,
                                              std::vector<std::string>{"CL1", "CL2", "CL3", "CL4", "CL5"}, true),
        std::make_shared<MultipleTestGeneric>(ABTests::SalesGroup, 5,
                                              std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}, true),
        std::make_shared<ABCDETestLevelGroup>(ABTests::Balance, 13,
                                              std::vector<std::string>{"A", "B", "C", "D", "E"}, true),
    };
}

// MoreAds and BoostersRework are not among the defined tests, so the start pass never starts them.
MigrationRules ABTestManagerInstaller::DefinedMigrationRules() {
    return {
        std::make_shared<MultipleTestMigrationRule>(ABTests::MoreAds, 2, 0),
        std::make_shared<BoostersReworkMigrationRule>(ABTests::BoostersRework, 3, 0),
        std::make_shared<AdsRwNoIntRemoveMigrationRule>(ABTests::MoreAds, 2, 1),
    };
}

void ABTestManagerInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    // Declared here because the manager's constructor already runs a pass that announces it.
    c.DeclareSignal<ABTestSettingsChangedSignal>();
    // The constructor injects this list even though no two-option test is defined.
    c.BindInstance(ABTestList{}).WhenInjectedInto<ABTestManager>();
    c.BindInstance(ABCTestList{}).WhenInjectedInto<ABTestManager>();
    c.BindInstance(DefinedMultipleTests()).WhenInjectedInto<ABTestManager>();
    c.BindInstance(DefinedMigrationRules()).WhenInjectedInto<ABTestManager>();
    c.BindInterfacesAndSelfTo<ABTestManager>().AsSingle().NonLazy();
}

}  // namespace online
