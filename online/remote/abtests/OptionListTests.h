#pragma once
// The concrete A/B/C and multiple-option kinds and their effects (resolved
// from the container when they run, as the two-option kinds do).

#include "online/remote/abtests/ABCTestGeneric.h"
#include "online/remote/abtests/ABTestFilters.h"
#include "online/remote/abtests/MultipleTestGeneric.h"

#include <string>
#include <vector>

namespace online {

// Level group A for option 0, B for 1, C for any other; the group flag;
// LevelGroupChangedSignal.
class ABCTestLevelGroup : public ABCTestGeneric {
public:
    using ABCTestGeneric::ABCTestGeneric;
    using ABCTestGeneric::Toggle;
    void Toggle(int option, platform::di::DiContainer& container) override;
};

// The option modulo 5 (from 0 up) picks the level group A to E; the group
// flag; LevelGroupChangedSignal.
class ABCDETestLevelGroup : public MultipleTestGeneric {
public:
    using MultipleTestGeneric::MultipleTestGeneric;
    using MultipleTestGeneric::Toggle;
    void Toggle(int option, platform::di::DiContainer& container) override;
};

// The option modulo 5 (from 0 up) picks the economy group E1 to E5.
class ABCDETestEconomy : public MultipleTestGeneric {
public:
    using MultipleTestGeneric::MultipleTestGeneric;
    using MultipleTestGeneric::Toggle;
    void Toggle(int option, platform::di::DiContainer& container) override;
};

// Its option never changes after construction.
class ABCDTestExtraTime : public MultipleTestGeneric {
public:
    using MultipleTestGeneric::MultipleTestGeneric;
    using MultipleTestGeneric::Toggle;
    void Toggle(int, platform::di::DiContainer&) override {}
};

// The ad rules' variants; not started in the countries it lists, started
// with its chances elsewhere.
class ABCDETestMoreAds : public MultipleTestGeneric, public IABTestForCountries {
public:
    using MultipleTestGeneric::MultipleTestGeneric;
    const std::vector<std::string>& GetEnabledCountries() const override;
    const std::vector<std::string>& GetDisabledCountries() const override { return DisabledCountries; }

    std::vector<std::string> DisabledCountries;
};

}  // namespace online
