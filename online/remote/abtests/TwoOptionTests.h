#pragma once
// The concrete two-option kinds. Each sets `Enabled` and then performs its
// effect, resolving what it changes from the container when it runs (the
// save manager's active profile, the signal bus, the live events); without a
// profile the effect on it is skipped. The current catalogue defines none
// of them; they arrive from older profiles and keep working.

#include "core/enums/GameLevelGroup.h"
#include "online/remote/abtests/ABTestFilters.h"
#include "online/remote/abtests/ABTestGeneric.h"

#include <string>
#include <vector>

namespace online {

// Level group B when enabled, A when not; marks the group as assigned by a test.
class ABTestLevelGroup : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
    using ABTestGeneric::Toggle;
    void Toggle(bool flag, platform::di::DiContainer& container) override;
};
class ABTestLevel4Length : public ABTestLevelGroup {
public:
    using ABTestLevelGroup::ABTestLevelGroup;
};
class ABTestEconomy : public ABTestLevelGroup {
public:
    using ABTestLevelGroup::ABTestLevelGroup;
};

// "return_home" = the flag.
class ABTestReturnHome : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
    using ABTestGeneric::Toggle;
    void Toggle(bool flag, platform::di::DiContainer& container) override;
};
// The same flag as ABTestReturnHome: there is no flag of its own.
class ABTestMulticlick : public ABTestReturnHome {
public:
    using ABTestReturnHome::ABTestReturnHome;
};

// "hint_tutorial" = the flag.
class ABTestHintTutorial : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
    using ABTestGeneric::Toggle;
    void Toggle(bool flag, platform::di::DiContainer& container) override;
};

// "stars_test" = the flag; LevelGroupChangedSignal.
class ABTestStars : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
    using ABTestGeneric::Toggle;
    void Toggle(bool flag, platform::di::DiContainer& container) override;
};

// "event_ab" = the flag; the live events reset; LevelGroupChangedSignal.
class ABTestEvent : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
    using ABTestGeneric::Toggle;
    void Toggle(bool flag, platform::di::DiContainer& container) override;
};

// "ab_new_cdn" = the flag; ChangeS3ServerSignal where it is declared.
class ABTestNewCDN : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
    using ABTestGeneric::Toggle;
    void Toggle(bool flag, platform::di::DiContainer& container) override;
};

// Only the option.
class ABTestDoubleTripleAd : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
};
class ABTestFPS : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
};
class ABTestTutorials : public ABTestGeneric {
public:
    using ABTestGeneric::ABTestGeneric;
};

// Started enabled for the enabled groups, disabled for the disabled ones,
// not at all for the others (the manager reads the filter).
class ABTestForConcreteGroup : public ABTestGeneric, public IABTestForGroup {
public:
    using ABTestGeneric::ABTestGeneric;
    const std::vector<core::GameLevelGroup>& GetEnabledGroups() const override { return EnabledGroups; }
    const std::vector<core::GameLevelGroup>& GetDisabledGroups() const override { return DisabledGroups; }

    std::vector<core::GameLevelGroup> EnabledGroups;
    std::vector<core::GameLevelGroup> DisabledGroups;
};

// Started with its chance in the enabled countries, disabled elsewhere.
class ABTestForCountry : public ABTestGeneric, public IABTestForCountries {
public:
    using ABTestGeneric::ABTestGeneric;
    const std::vector<std::string>& GetEnabledCountries() const override { return EnabledCountries; }
    const std::vector<std::string>& GetDisabledCountries() const override;

    std::vector<std::string> EnabledCountries;
};

}  // namespace online
