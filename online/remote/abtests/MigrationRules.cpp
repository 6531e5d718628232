/*
 * Moves players of older experiments to other options by editing the restored test in place. For
 * MoreAds the rules form a chain: the first takes version 0 to 1 and the second 1 to 2, so a
 * version 0 test passes both in one run if they come in that order. The version keeps a step from
 * repeating; the BoostersRework rule relies on the enabled flag instead.
 */
#include "online/remote/abtests/MigrationRules.h"

#include "online/remote/abtests/ABTestEffects.h"
#include "online/remote/abtests/ABTestManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>

namespace online {

namespace {

bool HasOption(const MultipleTestGeneric& test, std::string_view option) {
    return std::find(test.Options.begin(), test.Options.end(), option) != test.Options.end();
}

bool AtRuleVersion(const MultipleTestGeneric& test, const MigrationRule& rule) {
    return test.CompareId(ABTestName(rule.Test)) && test.Version == rule.VersionAbTest;
}

}  // namespace

void MultipleTestMigrationRule::Migrate(MultipleTestGeneric& test, ABTestManager& manager,
                                        platform::di::DiContainer& container) {
    if (!AtRuleVersion(test, *this)) return;
    const save::ISaveStorage* profile = abtest_effects::ActiveProfile(container);
    // A missing profile leaves the start version without the prefix, so the move below still runs.
    const std::string startVersion =
        profile != nullptr ? profile->Get<std::string>("analytics_start_version", std::string()) : std::string();
    if (!startVersion.starts_with("2.12")) {
        if (HasOption(test, "OLD_ADS")) {
            if (test.GetOptionValue() == "OLD_ADS") {
                // A draw of 0 to 3 becomes option 2 to 5. Toggle then takes it modulo the option
                // count, so the list needs six entries for all four results to stay distinct.
                test.Toggle(2 + manager.GetMultipleDistribution(DistributionId, 4, std::nullopt), container);
            }
        } else if (test.SelectedOption == 0 || test.SelectedOption == 1) {
            const std::vector<float> thirds{33.3f, 66.6f, 100.0f};
            // The cut points are cumulative percentages, giving three nearly equal shares; a draw
            // of 1 becomes option 4.
            test.Toggle(3 + manager.GetMultipleDistribution(DistributionId, 3, thirds), container);
        }
    }
    // Raised even when no option moved, so that this rule no longer matches and the next one does.
    ++test.Version;
}

void AdsRwNoIntRemoveMigrationRule::Migrate(MultipleTestGeneric& test, ABTestManager& manager,
                                            platform::di::DiContainer& container) {
    if (!AtRuleVersion(test, *this)) return;
    if (HasOption(test, "ADS_DAILY_RW_NO_INT") || HasOption(test, "ADS_MORE_RW_NO_INT")) {
        const int oldOption = test.SelectedOption;
        // The list is replaced before Toggle, which wraps by the current number of options. The
        // old index is saved first because it refers to the old list.
        test.Options = {"MORE_ADS_V1", "MORE_ADS_V2", "MORE_ADS_V3", "MORE_ADS_V4"};
        if (oldOption == 0 || oldOption == 1) {
            test.Toggle(manager.GetMultipleDistribution(DistributionId, 4, std::nullopt), container);
        } else if (oldOption >= 2 && oldOption <= 5) {
            // Keeps the player's variant without a new draw: old option 4 becomes 2,
            // "MORE_ADS_V3".
            test.SelectedOption = oldOption - 2;
        } else {
            // An option past the old list's sixth has no place among the four.
            test.SelectedOption = test.GetOptionCount() - 1;
        }
    }
    ++test.Version;
}

void BoostersReworkMigrationRule::Migrate(ABTestGeneric& test, ABTestManager&, platform::di::DiContainer& container) {
    if (!test.CompareId(ABTestName(ABTests::BoostersRework))) return;
    const save::ISaveStorage* profile = abtest_effects::ActiveProfile(container);
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    // Without a profile the level counts as 0, so the test is switched on. Skipping an enabled
    // test keeps Toggle from running again on later starts.
    if (level <= 39 && !test.IsEnabled()) test.Toggle(true, container);
}

}  // namespace online
