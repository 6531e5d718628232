#pragma once
// Rules that rewrite the saved options of older experiments, run by the
// manager's migration pass once per start, in the installer's order. A rule
// names the test it rewrites (`Test`), the bucket it redistributes with
// (`DistributionId`) and the test `Version` it applies to; it decides itself,
// from the test, whether anything changes. MigrationRuleOf<T> is the form a
// rule for tests of type T (MultipleTestGeneric or ABTestGeneric) derives
// from; its Migrate does nothing.

#include "online/remote/abtests/ABTests.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::di {
class DiContainer;
}

namespace online {

class ABTestManager;

// One rewrite of an option; kept with the rules, read by none of them.
struct Rule {
    std::string OldOptionValue;
    std::vector<std::string> NewOptionValues;
    std::vector<float> Chance;
};

class MigrationRule {
public:
    MigrationRule() = default;
    MigrationRule(ABTests test, int distributionId, int versionAbTest)
        : Test(test), DistributionId(distributionId), VersionAbTest(versionAbTest) {}
    virtual ~MigrationRule() = default;

    ABTests Test = ABTests::LevelsGroup;
    std::vector<Rule> Rules;
    int DistributionId = 0;
    int VersionAbTest = 0;
};

template <class T>
class MigrationRuleOf : public MigrationRule {
public:
    using MigrationRule::MigrationRule;
    virtual void Migrate(T& test, ABTestManager& manager, platform::di::DiContainer& container) {
        (void)test, (void)manager, (void)container;
    }
};

using MigrationRules = std::vector<std::shared_ptr<MigrationRule>>;

}  // namespace online
